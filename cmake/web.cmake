# The browser build (emcmake; scripts/web): the game as velkaran.js, velkaran.wasm and
# velkaran.data (the font), beside the page dist/web/index.html.
#
# The game's steps run from the browser's callbacks (src/app/platform/web/dongu.cpp); main
# hands the game over and returns to the browser, and nothing waits.
set(VELKARAN_WEB_FONT "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf" CACHE FILEPATH
    "FreeSansBold, packed into the page's data file")
if(NOT EXISTS "${VELKARAN_WEB_FONT}")
  message(FATAL_ERROR "FreeSansBold yok: ${VELKARAN_WEB_FONT} (Debian paketi fonts-freefont-ttf)")
endif()

# The $ of these names does not survive make and the shell; emcc reads them from a file.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/ses_islevleri.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

set(velkaran_web_baglama
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  # The game's end (ESC on the title) reaches the page as Module.onExit.
  -sEXIT_RUNTIME=1
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=FS
  # The page's calls into the game (src/app/platform/web/sayfa.cpp and tarayici.cpp).
  -sEXPORTED_FUNCTIONS=_main,_velkaran_yeniden_ciz,_velkaran_tam_ekranda,_velkaran_tus,_velkaran_sahne,_velkaran_uyan,_velkaran_olcek,_velkaran_devam_dokunmasi
  -lidbfs.js
  # The settings' folder, read from the browser's storage before main starts.
  --pre-js "${CMAKE_CURRENT_SOURCE_DIR}/src/app/platform/web/ayar_klasoru.js"
  # SDL opens its audio context before any click; these let it resume at the first one.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_BINARY_DIR}/ses_islevleri.json
  --preload-file "${VELKARAN_WEB_FONT}@/velkaran/FreeSansBold.ttf"
)
target_link_options(velkaran PRIVATE ${velkaran_web_baglama})
set_target_properties(velkaran PROPERTIES SUFFIX ".js")
set_property(TARGET velkaran APPEND PROPERTY LINK_DEPENDS "${VELKARAN_WEB_FONT}"
  "${CMAKE_CURRENT_SOURCE_DIR}/src/app/platform/web/ayar_klasoru.js")

# The level benchmark, run in node beside the native one (scripts/web-olcum): the font is
# embedded (node has no page to fetch a data file from), and the processor-time clocks the
# benchmark reads come from node.
if(TARGET seviye_bench)
  target_link_options(seviye_bench PRIVATE -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sENVIRONMENT=node
    -sEXIT_RUNTIME=1 --embed-file "${VELKARAN_WEB_FONT}@/velkaran/FreeSansBold.ttf"
    --js-library "${CMAKE_CURRENT_SOURCE_DIR}/bench/islemci_saati_web.js")
  set_property(TARGET seviye_bench APPEND PROPERTY LINK_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/bench/islemci_saati_web.js")
  set_target_properties(seviye_bench PROPERTIES SUFFIX ".js")
endif()

# The presenter compares each picture with the last one row by row: folded as SIMD it reads
# a 1200 x 600 picture in a fraction of a millisecond (FreeType is built with it already, so
# the page asks nothing more of the browser).
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/src/app/platform/web/sunum.cpp PROPERTIES COMPILE_OPTIONS -msimd128)
