# Cross-compiles for Windows. The preset sets MINGW_ARCH to x86_64 or i686.
set(CMAKE_SYSTEM_NAME Windows)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES MINGW_ARCH)
set(CMAKE_SYSTEM_PROCESSOR ${MINGW_ARCH})

# The win32 thread model keeps a pthreads emulation out of the DLL.
set(CMAKE_C_COMPILER ${MINGW_ARCH}-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER ${MINGW_ARCH}-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER ${MINGW_ARCH}-w64-mingw32-windres)
set(CMAKE_MC_COMPILER ${MINGW_ARCH}-w64-mingw32-windmc)

if(MINGW_ARCH STREQUAL "i686")
  # SSE2 so that doubles round as on x64; a host program promises only four bytes of stack alignment.
  set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse -mstackrealign")
endif()
