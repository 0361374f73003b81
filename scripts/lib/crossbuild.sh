# shellcheck shell=bash
# Sourced by the scripts that cross-build the game's Debian package for ARM in a Debian system
# of their own (scripts/lib/chroot.sh), as a distribution's build machines do.
#     source scripts/lib/crossbuild.sh

# CROSS_PROFILES: a cross build's build profiles; its tests would need an ARM machine.
CROSS_PROFILES=cross,nocheck

# cross_prepare ARCH: the shell command that adds ARCH to a system's dpkg and reads the archive's
# lists again, for a system (or its apt cache) that is to build for ARCH.
cross_prepare() {
    echo "dpkg --add-architecture $1 && apt-get update -qq && export DEBIAN_FRONTEND=noninteractive"
}

# cross_build_in_system ROOT FOLDER ARCH: in the mounted system ROOT, whose FOLDER holds the
# source tree nightcone-VERSION, installs the cross compiler for ARCH and the Build-Depends of a
# cross build (the build machine's for the native stage, ARCH's for the game), and builds the
# package for ARCH with dpkg-buildpackage -a; the packages come out beside the tree.
cross_build_in_system() {
    local root="$1" folder="$2" arch="$3"
    in_chroot "$root" "$(cross_prepare "$arch") &&
        apt-get install -y -qq --no-install-recommends crossbuild-essential-$arch &&
        cd $folder/nightcone-* &&
        apt-get build-dep -y -qq --no-install-recommends -a $arch -P $CROSS_PROFILES ./ &&
        DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -a $arch -P$CROSS_PROFILES -j$(nproc)"
}

# cross_emulator ARCH: the qemu-user that runs ARCH's programs here.
cross_emulator() {
    case "$1" in
    arm64) echo qemu-aarch64 ;;
    armhf) echo qemu-arm ;;
    esac
}
