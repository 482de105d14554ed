# Sourced by the cross build's scripts: the CPUs test-cross takes, and their needs.
#   name     what scripts/test-cross takes: Debian's name, GNU's for aarch64
#   triplet  GNU's name for the target: the cross compiler is g++-TRIPLET,
#            and qemu finds the target's C library under /usr/TRIPLET
#   libdir   Debian's multiarch folder of the libraries and their headers,
#            /usr/lib/LIBDIR: the triplet but for i386
#   debian   the architecture whose GoogleTest, GMP and MPFR scripts/cross-libs
#            unpacks; "-" for riscv64, which Debian 12 lacks
#   qemu     the emulator: qemu-QEMU, from qemu-user
#   order    byte order; a big-endian CPU needs locales compiled for it
cross_arch_table="\
aarch64  aarch64-linux-gnu      aarch64-linux-gnu      arm64    aarch64  little
armel    arm-linux-gnueabi      arm-linux-gnueabi      armel    arm      little
armhf    arm-linux-gnueabihf    arm-linux-gnueabihf    armhf    arm      little
i386     i686-linux-gnu         i386-linux-gnu         i386     i386     little
ppc64el  powerpc64le-linux-gnu  powerpc64le-linux-gnu  ppc64el  ppc64le  little
riscv64  riscv64-linux-gnu      riscv64-linux-gnu      -        riscv64  little
s390x    s390x-linux-gnu        s390x-linux-gnu        s390x    s390x    big"

# The names, one a line.
cross_arch_names() { awk '{ print $1 }' <<<"$cross_arch_table"; }

# cross_arch_load NAME: sets cross_triplet, cross_libdir, cross_debian_arch
# (empty for none), cross_big_endian (true or false) and cross_cmake_options,
# the settings of cmake/cross-linux-gnu.cmake but the libraries' folder
# (DUOCALC_CROSS_LIBS), for the CPU NAME; fails for a name not in the table.
cross_arch_load() {
  local debian qemu order _
  read -r _ cross_triplet cross_libdir debian qemu order \
    < <(awk -v name="${1:-}" '$1 == name' <<<"$cross_arch_table") || return 1
  cross_debian_arch=${debian#-}
  cross_cmake_options=(-DDUOCALC_CROSS_TRIPLET="$cross_triplet"
    -DDUOCALC_CROSS_LIBDIR="$cross_libdir" -DDUOCALC_CROSS_QEMU="qemu-$qemu")
  if [[ $order == big ]]; then cross_big_endian=true; else cross_big_endian=false; fi
}
