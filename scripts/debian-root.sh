# Sourced by the scripts that test in a fresh minimal Debian root, as root
# (through sudo if need be). make_debian_root RELEASE memory|disk makes one in
# "$root" from DUOCALC_DEBIAN_MIRROR (Debian's archive by default), "disk" for
# roots too big for memory; "root_started" is its start in SECONDS. On every
# exit the root goes, with what runs and is mounted in it. in_root COMMAND...
# runs COMMAND there as on a fresh system; "${root_command[@]}" too, giving "$!".
if [[ $(id -u) -ne 0 ]]; then exec sudo "$0" "$@"; fi
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

mirror=${DUOCALC_DEBIAN_MIRROR:-http://deb.debian.org/debian}
root=

# The root and everything mounted in it, the innermost first: the mounts made
# here and any that an interrupted debootstrap or a script in the root left.
mounts_in_root() {
  awk -v root="$root" '$2 == root || index($2, root "/") == 1 {print $2}' /proc/mounts | tac
}
remove_debian_root() {
  [[ -n $root ]] || return 0
  # Anything else still running in the fresh root, or in a root made inside
  # it, was started by this run.
  local proc process_root point
  for proc in /proc/[0-9]*; do
    process_root=$(readlink "$proc/root" 2>/dev/null) || continue
    if [[ $process_root == "$root" || $process_root == "$root"/* ]]; then
      kill -KILL "${proc#/proc/}" 2>/dev/null || true
    fi
  done
  for point in $(mounts_in_root); do umount "$point" || umount -l "$point" || true; done
  if [[ -n $(mounts_in_root) ]]; then
    fail_later "still mounted under $root, left in place"
    return 1
  fi
  rm -rf --one-file-system "$root"
}
clean_ups+=(remove_debian_root)

root_command=()
in_root() { "${root_command[@]}" "$@"; }

machine_release() { (. /etc/os-release && echo "${VERSION_CODENAME:-}"); }

make_debian_root() {
  local release=$1 place=$2
  "$(dirname "${BASH_SOURCE[0]}")/install-deps" root
  root_started=$SECONDS
  case $place in
    memory)
      root=$(mktemp -d /tmp/duocalc-root.XXXXXX)
      mount -t tmpfs -o size=2G,mode=755 duocalc-root "$root"
      ;;
    disk)
      root=$(mktemp -d /var/tmp/duocalc-root.XXXXXX)
      chmod 755 "$root" # the root's own users (apt's downloader) must get in
      ;;
    *) fail "make_debian_root: no place '$place'" ;;
  esac
  root_command=(chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root)
  # A cache on the machine spares the next root of the release fetching again:
  # for the machine's own release its apt cache, so that a root made in a root
  # (scripts/test-in-root) shares the outer root's.
  local cache=/var/cache/duocalc-roots/$release
  [[ $release == "$(machine_release)" ]] && cache=/var/cache/apt/archives
  mkdir -p "$cache"
  echo "debootstrap $release from $mirror"
  quietly debootstrap --cache-dir="$cache" --variant=minbase "$release" "$root" "$mirror"
  mount --bind "$cache" "$root/var/cache/apt/archives"
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  # The host's devices, but what is mounted under them here stays here.
  mount --bind --make-private /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs -o mode=1777 duocalc-shm "$root/dev/shm"
  mount -t tmpfs -o mode=1777 duocalc-tmp "$root/tmp"
  # No services start in the root, and its package installs need not wait
  # for the disk: the root is thrown away after the run.
  printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
  echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/duocalc-unsafe-io"
  echo "root ready after $((SECONDS - root_started)) s"
}
