# Cross-compiles the 32-bit Windows program with mingw-w64 on Linux.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(VESMO_MINGW_PREFIX i686-w64-mingw32)
# The posix thread model gives the whole C++ standard library; it links statically.
set(CMAKE_C_COMPILER ${VESMO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VESMO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VESMO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VESMO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wide entry points (wWinMain, wmain) and wide system headers, and no DLL of
# the compiler's own beside the exe.
set(CMAKE_CXX_FLAGS_INIT "-municode")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-municode -static -static-libgcc -static-libstdc++")
# CMake's own test programs have a plain main(), which -municode cannot link.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
