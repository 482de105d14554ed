# Builds for another Linux CPU with Debian's cross compiler and runs what it
# builds (tests, test discovery) under qemu-user. Set on the command line:
#   DUOCALC_CROSS_ARCH  the CPU as GNU names it: aarch64, riscv64, s390x
#   DUOCALC_CROSS_LIBS  a directory laid out like / with that CPU's static
#                       GoogleTest, GMP and MPFR (scripts/cross-libs fills it)
# scripts/test-cross shows the whole command.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DUOCALC_CROSS_ARCH DUOCALC_CROSS_LIBS)
if(NOT DUOCALC_CROSS_ARCH OR NOT DUOCALC_CROSS_LIBS)
  message(FATAL_ERROR "Set DUOCALC_CROSS_ARCH and DUOCALC_CROSS_LIBS (see scripts/test-cross)")
endif()

set(triplet ${DUOCALC_CROSS_ARCH}-linux-gnu)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${DUOCALC_CROSS_ARCH})
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
# The C library and libstdc++ are linked dynamically from the cross
# compiler's own sysroot, where -L lets qemu find them.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${DUOCALC_CROSS_ARCH} -L /usr/${triplet})

# Look for the target's libraries only among the target's files; programs
# such as pkg-config are the build machine's.
set(CMAKE_FIND_ROOT_PATH ${DUOCALC_CROSS_LIBS} /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${DUOCALC_CROSS_LIBS})
set(ENV{PKG_CONFIG_LIBDIR} ${DUOCALC_CROSS_LIBS}/usr/lib/${triplet}/pkgconfig)

# gmp.h sits in the multiarch include directory, which mpfr.h expects the
# compiler to search by itself.
foreach(language C CXX)
  set(CMAKE_${language}_STANDARD_INCLUDE_DIRECTORIES
      ${DUOCALC_CROSS_LIBS}/usr/include/${triplet} ${DUOCALC_CROSS_LIBS}/usr/include)
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT -L${DUOCALC_CROSS_LIBS}/usr/lib/${triplet})
