# Cross-building the Windows executable with Debian's MinGW-w64 (the POSIX
# thread model, so that std::mutex and std::thread work as on Linux).
# The game's own build and the dependency script's builds of GLFW, raylib and
# GoogleTest all use this file, so that every part is made by the same compiler.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Libraries and headers only from MinGW's own tree and the cross-built
# dependencies; programs (cmake, ninja, the shell) from the build machine.
get_filename_component(TAMSEL_WINDOWS_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../.deps/prefix-windows" ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 "${TAMSEL_WINDOWS_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
