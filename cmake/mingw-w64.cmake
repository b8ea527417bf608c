# Cross-builds the toolkit-free core, quorvel-eval and their tests for 64-bit Windows with Debian's
# mingw-w64 (the posix thread model, for std::thread), to run under Wine:
#   cmake -S . -B build-windows -G Ninja --toolchain cmake/mingw-w64.cmake -DQUORVEL_GUI=OFF
#       -DQUORVEL_UPDATE=OFF -DQUORVEL_BENCH=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(quorvel_mingw x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${quorvel_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quorvel_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${quorvel_mingw}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${quorvel_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs run under Wine, also when CTest lists the tests of a test program.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

# The C++ run-time and the thread library go into each program, so that it runs without the
# compiler's DLLs beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
