# The game as a Windows program: a GUI executable (no console window opens with it) with
# its icon and version information, needing no DLL beyond SDL's three.

# The icon is made from the same drawing as the Linux menu's, at the sizes Explorer shows.
find_program(VELKARAN_CONVERT convert REQUIRED)
set(velkaran_simge ${CMAKE_CURRENT_BINARY_DIR}/velkaran.ico)
add_custom_command(OUTPUT ${velkaran_simge}
                   COMMAND ${VELKARAN_CONVERT} -background none ${CMAKE_CURRENT_SOURCE_DIR}/dist/velkaran.svg
                           -define icon:auto-resize=256,48,32,16 ${velkaran_simge}
                   DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/dist/velkaran.svg)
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
# libgcc, libstdc++ and winpthread go into the exe, so the player needs no compiler's DLLs.
target_link_options(velkaran PRIVATE -static)
# The frame clock's fallback raises the system tick.
target_link_libraries(velkaran_app PUBLIC winmm)

# The frame clock's pacing under Windows, measured by scripts/windows-olcum beside the
# Linux build's. A console program, so that it can print; the header folder stands in
# for getrusage, which mingw lacks.
add_executable(kare_periyodu EXCLUDE_FROM_ALL bench/kare_periyodu.cpp)
target_include_directories(kare_periyodu PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests/windows/olcum)
target_link_libraries(kare_periyodu PRIVATE velkaran_app SDL2::SDL2main)
target_link_options(kare_periyodu PRIVATE -static)
