# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix-thread variant: the
# C++ library's std::thread and friends need it). Used by scripts/windows for the
# libraries and for the game alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers come from the mingw sysroot and from the folder our own library
# builds are installed into (scripts/windows exports it); never from the Linux system,
# whose SDL2 config files would otherwise be found first.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
if(DEFINED ENV{VELKARAN_WINDOWS_ONEK})
  list(APPEND CMAKE_FIND_ROOT_PATH $ENV{VELKARAN_WINDOWS_ONEK})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
