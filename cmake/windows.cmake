# The game as a Windows program: a GUI executable (no console window opens with it) with
# its icon and version information, needing no DLL beyond SDL's three.

# The icon is made from the same drawing as the Linux menu's, at the sizes Explorer shows.
find_program(VELKARAN_CONVERT convert REQUIRED)
set(velkaran_simge ${CMAKE_CURRENT_BINARY_DIR}/velkaran.ico)
add_custom_command(OUTPUT ${velkaran_simge}
                   COMMAND ${VELKARAN_CONVERT} -background none ${CMAKE_CURRENT_SOURCE_DIR}/dist/velkaran.svg
                           -define icon:auto-resize=256,48,32,16 ${velkaran_simge}
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/dist/velkaran.svg)
set(VELKARAN_ACIKLAMA "Velkaran")
set(VELKARAN_DOSYA velkaran.exe)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/dist/windows/velkaran.rc.in velkaran.rc @ONLY)
# Per-monitor DPI awareness, the UTF-8 code page, long paths and the Windows versions the
# game knows, read by Windows before the program starts.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/dist/windows/velkaran.manifest velkaran.manifest @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/velkaran.rc PROPERTIES OBJECT_DEPENDS
                            "${velkaran_simge};${CMAKE_CURRENT_BINARY_DIR}/velkaran.manifest")
target_sources(velkaran PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/velkaran.rc)

set_target_properties(velkaran PROPERTIES WIN32_EXECUTABLE ON)
# Without a console of its own, the program borrows its starter's for --help and --version.
target_sources(velkaran PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src/konsol_windows.cpp)
# SDL2main's WinMain reads the wide command line and hands main() its arguments in UTF-8:
# a recording's path with Turkish letters arrives whole whatever the ANSI code page.
target_link_libraries(velkaran PRIVATE SDL2::SDL2main)
# libgcc, libstdc++ and winpthread go into the exe, as SDL does, so the player needs no DLL
# beyond Windows' own. Stripped as it is linked, and with no link time in its header: two
# builds of one commit are the same bytes (strip would stamp the time of its own run).
set(velkaran_baglama -static -s -Wl,--no-insert-timestamp)
target_link_options(velkaran PRIVATE ${velkaran_baglama})
# The file names the compiler keeps (__FILE__) start at the tree, not at this machine's folders.
foreach(hedef ortak ses gfx knight enemies level quiz app)
  target_compile_options(velkaran_${hedef} PRIVATE -ffile-prefix-map=${CMAKE_CURRENT_SOURCE_DIR}=velkaran
                         -ffile-prefix-map=${CMAKE_CURRENT_BINARY_DIR}=velkaran)
endforeach()

# velkaran.com: the twin that cmd and PowerShell wait for (src/konsol_baslatici_windows.cpp).
set(VELKARAN_ACIKLAMA "Velkaran (komut satırı)")
set(VELKARAN_DOSYA velkaran.com)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/dist/windows/velkaran.rc.in velkaran_konsol.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/velkaran_konsol.rc PROPERTIES OBJECT_DEPENDS
                            "${velkaran_simge};${CMAKE_CURRENT_BINARY_DIR}/velkaran.manifest")
add_executable(velkaran_konsol src/konsol_baslatici_windows.cpp ${CMAKE_CURRENT_BINARY_DIR}/velkaran_konsol.rc)
set_target_properties(velkaran_konsol PROPERTIES OUTPUT_NAME velkaran SUFFIX .com)
target_link_options(velkaran_konsol PRIVATE ${velkaran_baglama})
# The frame clock's fallback raises the system tick.
target_link_libraries(velkaran_app PUBLIC winmm)

# The frame clock's pacing under Windows, measured by scripts/windows-olcum beside the
# Linux build's. A console program, so that it can print; the header folder stands in
# for getrusage, which mingw lacks.
add_executable(kare_periyodu EXCLUDE_FROM_ALL bench/kare_periyodu.cpp)
target_include_directories(kare_periyodu PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows/olcum)
target_link_libraries(kare_periyodu PRIVATE velkaran_app SDL2::SDL2main)
target_link_options(kare_periyodu PRIVATE -static)
