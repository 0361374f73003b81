# shellcheck shell=bash
# Sourced by the scripts that test in a Debian system of another release: making one with
# debootstrap, mounting what it needs from this machine, and running commands inside it.
#     source scripts/lib/chroot.sh
# Runs as root: debootstrap, mount and chroot all need it.

# debian_mirror [APT_DIR]: prints the Debian archive this machine's apt reads (APT_DIR, /etc/apt
# unless given), so a new system comes from the same mirror; prints nothing where there is none,
# for debootstrap's own default. Reads the one-line sources (sources.list, sources.list.d/*.list)
# and the deb822 ones (sources.list.d/*.sources), any of which may be missing; commented lines
# count for nothing. The security archive (debian-security) is not the release's archive.
debian_mirror() {
    local apt="${1:-/etc/apt}" files=() file
    for file in "$apt/sources.list" "$apt"/sources.list.d/*.list "$apt"/sources.list.d/*.sources; do
        [ -f "$file" ] && files+=("$file")
    done
    [ ${#files[@]} -gt 0 ] || return 0
    awk '{ sub(/#.*/, "") }
        { for (i = 1; i <= NF; i++) if ($i ~ /^https?:\/\/[^ ]*\/debian\/?$/) {
            sub(/\/$/, "", $i); print $i; exit } }' "${files[@]}"
}

# make_debian_system SUITE ROOT LOG: makes a minimal Debian system of the suite (bookworm,
# trixie…) in ROOT, anew (what was there goes), from this machine's mirror; debootstrap's output goes to LOG. On failure
# it shows the end of the log and fails, and the half-made system stays for the next try to
# remove.
make_debian_system() {
    local suite="$1" root="$2" log="$3" mirror
    chroot_unmount "$root"
    rm -rf --one-file-system "$root"
    mirror="$(debian_mirror)"
    if ! debootstrap --variant=minbase "$suite" "$root" ${mirror:+"$mirror"} >"$log" 2>&1; then
        tail -n 20 "$log" >&2
        echo "debootstrap could not make a Debian $suite system in $root (log: $log)" >&2
        return 1
    fi
}

# chroot_mount ROOT: mounts /proc, /dev and a fresh /tmp into the system and gives it this
# machine's name servers, for apt inside.
chroot_mount() {
    mount -t proc proc "$1/proc"
    mount --bind /dev "$1/dev"
    mount --bind /dev/pts "$1/dev/pts"
    mount -t tmpfs tmpfs "$1/tmp"
    cp -L /etc/resolv.conf "$1/etc/resolv.conf"
}

# chroot_unmount ROOT: unmounts everything mounted inside the system, the deepest first; also
# what a run that was killed left there, as nothing may stay mounted in a system that is removed.
chroot_unmount() {
    awk -v root="$1/" 'index($2, root) == 1 { print $2 }' /proc/mounts | sort -r |
        while read -r target; do umount "$target" || umount --lazy "$target"; done
}

# in_chroot ROOT COMMAND: runs a shell command in the system as its root, with a clean
# environment.
in_chroot() {
    chroot "$1" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
        /bin/bash -c "$2"
}
