#!/usr/bin/env bash
# The Debian archive the new systems come from is found in apt's sources as a machine keeps
# them: one-line, deb822, both, commented or none at all (then debootstrap's own default).
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$(dirname "$0")/../../scripts/lib/chroot.sh"

deb822='Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb822.example/debian
Suites: bookworm bookworm-updates
Components: main'
security822='Types: deb
URIs: http://deb822.example/debian-security
Suites: bookworm-security'
oneline='# deb http://commented.example/debian bookworm main
deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] https://oneline.example/debian/ bookworm main'
other='deb https://packages.example/apt stable main'

failures=0
cases=0
# expect NAME MIRROR [FILE CONTENT]...: apt's folder holds just these files; the lookup must
# print the mirror, or nothing where MIRROR is empty.
expect() {
    local name="$1" wanted="$2" apt found
    shift 2
    apt="$(mktemp -d)"
    mkdir -p "$apt/sources.list.d"
    while [ $# -gt 0 ]; do
        printf '%s\n' "$2" >"$apt/$1"
        shift 2
    done
    found="$(debian_mirror "$apt")"
    rm -rf "$apt"
    cases=$((cases + 1))
    if [ "$found" != "$wanted" ]; then
        echo "FAILED $name: found '$found', wanted '$wanted'" >&2
        failures=$((failures + 1))
    fi
}

expect "no sources at all" ""
expect "one-line sources.list" https://oneline.example/debian sources.list "$oneline"
expect "one-line .list file" https://oneline.example/debian sources.list.d/debian.list "$oneline"
expect "deb822 only" http://deb822.example/debian sources.list.d/debian.sources "$deb822"
expect "deb822, security archive first" http://deb822.example/debian \
    sources.list.d/a-security.sources "$security822" sources.list.d/debian.sources "$deb822"
expect "both: sources.list is read first" https://oneline.example/debian \
    sources.list "$oneline" sources.list.d/debian.sources "$deb822"
expect "all commented" "" sources.list "# deb http://commented.example/debian bookworm main"
expect "empty sources.list beside deb822" http://deb822.example/debian \
    sources.list "" sources.list.d/debian.sources "$deb822"
expect "only another archive" "" sources.list.d/other.list "$other"
expect "disabled file names are not read" "" sources.list.d/debian.sources.disabled "$deb822"

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
