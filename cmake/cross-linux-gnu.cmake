# Builds for another Linux CPU with Debian's cross compiler and runs what it
# builds (tests, test discovery) under qemu-user. Set on the command line:
#   DUOCALC_CROSS_TRIPLET  the target as GNU names it, such as
#                          arm-linux-gnueabihf: the compiler is TRIPLET-g++
#   DUOCALC_CROSS_LIBDIR   Debian's multiarch name for it, under which its
#                          libraries sit: the triplet, but i386-linux-gnu for
#                          i686-linux-gnu
#   DUOCALC_CROSS_QEMU     qemu-user's program for it, such as qemu-arm
#   DUOCALC_CROSS_LIBS     a directory laid out like / with that CPU's static
#                          GoogleTest, GMP and MPFR (scripts/cross-libs fills it)
# scripts/cross-arch.sh has these names for each CPU, and scripts/test-cross
# shows the whole command.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DUOCALC_CROSS_TRIPLET DUOCALC_CROSS_LIBDIR
                                         DUOCALC_CROSS_QEMU DUOCALC_CROSS_LIBS)
if(NOT DUOCALC_CROSS_TRIPLET OR NOT DUOCALC_CROSS_LIBDIR OR NOT DUOCALC_CROSS_QEMU
   OR NOT DUOCALC_CROSS_LIBS)
  message(FATAL_ERROR "Set DUOCALC_CROSS_TRIPLET, DUOCALC_CROSS_LIBDIR, DUOCALC_CROSS_QEMU"
                      " and DUOCALC_CROSS_LIBS (see scripts/test-cross)")
endif()

set(triplet ${DUOCALC_CROSS_TRIPLET})
set(libdir ${DUOCALC_CROSS_LIBDIR})
set(CMAKE_SYSTEM_NAME Linux)
# The CPU part of the triplet: i686 for i386, which the x86-only tests look for.
string(REGEX REPLACE "-.*" "" CMAKE_SYSTEM_PROCESSOR ${triplet})
set(CMAKE_LIBRARY_ARCHITECTURE ${libdir})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)
# The C library and libstdc++ are linked dynamically from the cross
# compiler's own sysroot, where -L lets qemu find them.
set(CMAKE_CROSSCOMPILING_EMULATOR ${DUOCALC_CROSS_QEMU} -L /usr/${triplet})

# Look for the target's libraries only among the target's files; programs
# such as pkg-config are the build machine's.
set(CMAKE_FIND_ROOT_PATH ${DUOCALC_CROSS_LIBS} /usr/${triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${DUOCALC_CROSS_LIBS})
set(ENV{PKG_CONFIG_LIBDIR} ${DUOCALC_CROSS_LIBS}/usr/lib/${libdir}/pkgconfig)

# gmp.h sits in the multiarch include directory, which mpfr.h expects the
# compiler to search by itself.
foreach(language C CXX)
  set(CMAKE_${language}_STANDARD_INCLUDE_DIRECTORIES
      ${DUOCALC_CROSS_LIBS}/usr/include/${libdir} ${DUOCALC_CROSS_LIBS}/usr/include)
endforeach()
set(CMAKE_EXE_LINKER_FLAGS_INIT -L${DUOCALC_CROSS_LIBS}/usr/lib/${libdir})
