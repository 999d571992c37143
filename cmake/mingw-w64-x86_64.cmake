# Cross-building the Windows game (x86_64) from Linux with Debian's MinGW-w64:
#   cmake --preset windows    (or -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake)
# The posix-threads compilers, by name: the default x86_64-w64-mingw32-g++ is the
# win32-threads one, which lacks std::mutex and cannot build GoogleTest.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(THOUGHTSMITH_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${THOUGHTSMITH_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${THOUGHTSMITH_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${THOUGHTSMITH_MINGW}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${THOUGHTSMITH_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime, libgcc and winpthread linked in: the .exe needs only KERNEL32.dll
# and msvcrt.dll, so it runs from the unzipped folder with nothing installed.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Programs the build makes (the tests, the test discovery) run under Wine. The wrapper
# keeps address randomisation off for Wine's processes, which spares a rare failed start.
find_program(THOUGHTSMITH_WINE NAMES wine wine64)
find_program(THOUGHTSMITH_SETARCH setarch)
if(THOUGHTSMITH_WINE AND THOUGHTSMITH_SETARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${THOUGHTSMITH_SETARCH};-R;${THOUGHTSMITH_WINE})
elseif(THOUGHTSMITH_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${THOUGHTSMITH_WINE})
endif()

# GCC 12 at -O3 (Release) warns of overlapping copies inside std::string's operator+ that
# cannot happen (GCC bug 105329); the tests' string building sets it off.
set(CMAKE_CXX_FLAGS_INIT -Wno-restrict)
