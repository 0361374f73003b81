# shellcheck shell=bash
# Sourced by the scripts that build the game's Debian packages through debian/.
#     source scripts/lib/debian.sh

# debian_source_tree FROM DIR: copies the tree FROM as git sees it (committed and changed files,
# none it ignores) into DIR/nightcone-VERSION, a folder of its own as dpkg-buildpackage wants,
# and prints that folder.
debian_source_tree() {
    local version tree
    version="$(dpkg-parsechangelog -l "$1/debian/changelog" -S Version)"
    tree="$2/nightcone-$version"
    rm -rf "$tree"
    mkdir -p "$tree"
    git -C "$1" ls-files -z --cached --others --exclude-standard |
        (cd "$1" && tar --null -cf - -T - 2>/dev/null) | tar -xf - -C "$tree"
    echo "$tree"
}

# debian_build OUT: builds the source package, the .deb and the .changes of this tree into OUT
# (the build itself in OUT/src, its log in OUT/build.log). DEB_BUILD_OPTIONS passes through.
debian_build() {
    local out="$1" tree
    rm -rf "$out/src"
    find "$out" -maxdepth 1 -type f -name 'nightcone*_*' -delete
    tree="$(debian_source_tree . "$out/src")"
    if ! (cd "$tree" && dpkg-buildpackage -us -uc -j"$(nproc)") >"$out/build.log" 2>&1; then
        tail -n 30 "$out/build.log" >&2
        echo "dpkg-buildpackage failed; its log is $out/build.log" >&2
        return 1
    fi
    find "$out/src" -maxdepth 1 -type f -exec mv -t "$out" {} +
}

# lint CHANGES: lintian on the source package, the .changes and every .deb it names; fails on any
# error or warning, and shows the info tags that remain.
lint() {
    if ! lintian --fail-on error,warning --info "$1"; then
        echo "lintian reports errors or warnings on $1" >&2
        return 1
    fi
    echo "Lintian: no errors and no warnings"
}

# check_package DEB [EMULATOR]: what a player gets from the package: its listing holds the game,
# its assets, the menu entry, the icons, the manual page and the AppStream metadata, with the
# font a link to the system's; appstreamcli and desktop-file-validate pass the metadata and the
# menu entry; and the game, unpacked into a temporary folder and started in a folder that holds
# another assets/, starts level 0 headless from its own, and reads the other with --assets (an
# ARM one under its EMULATOR). A subshell, so its folder goes however it ends.
check_package() (
    deb="$1"
    shift
    fail() {
        echo "Package check failed: $*" >&2
        exit 1
    }
    contents="$(dpkg-deb --contents "$deb")"
    for path in ./usr/games/nightcone \
        ./usr/share/nightcone/assets/bg/intro.bmp \
        ./usr/share/nightcone/assets/sfx/music_title.mp3 \
        ./usr/share/applications/nightcone.desktop \
        ./usr/share/icons/hicolor/32x32/apps/nightcone.png \
        ./usr/share/icons/hicolor/64x64/apps/nightcone.png \
        ./usr/share/icons/hicolor/128x128/apps/nightcone.png \
        ./usr/share/man/man6/nightcone.6.gz \
        ./usr/share/metainfo/org.example.nightcone.metainfo.xml \
        ./usr/share/doc/nightcone/copyright; do
        grep -q " $path\$" <<<"$contents" || fail "$path is not in the package"
    done
    grep -qE " ./usr/share/nightcone/assets/font/shlop.ttf -> .*/fonts/opentype/bebas-neue/" \
        <<<"$contents" || fail "the font is not a link to the system's"
    echo "Contents: the game, its assets, the menu entry, the icons, the manual page, the AppStream"
    echo "metadata, and the font as a link to the system's"
    dpkg-deb --field "$deb" Depends

    unpacked="$(mktemp -d)"
    trap 'rm -rf "$unpacked"' EXIT
    dpkg-deb -x "$deb" "$unpacked"
    # The font the package depends on, where the installed package's link finds it.
    mkdir -p "$unpacked/usr/share/fonts/opentype"
    ln -s /usr/share/fonts/opentype/bebas-neue "$unpacked/usr/share/fonts/opentype/bebas-neue"
    appstreamcli validate --pedantic --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml >&2 ||
        fail "appstreamcli finds faults in the AppStream metadata"
    desktop-file-validate "$unpacked/usr/share/applications/nightcone.desktop" ||
        fail "desktop-file-validate finds faults in the menu entry"
    echo "AppStream metadata and menu entry: valid"
    # Started with Space on the intro in a folder that holds a stranger's assets/ (an intro that
    # is no picture), the game creates level 0 from its own unpacked assets; --assets names the
    # stranger's, whose intro it then cannot show (status 252).
    stranger="$unpacked/stranger"
    mkdir -p "$stranger/assets/bg"
    echo "no picture" >"$stranger/assets/bg/intro.bmp"
    (cd "$stranger" && smoke_play "$@" "$unpacked/usr/games/nightcone") ||
        fail "the unpacked game did not start level 0 from its own assets"
    status=0
    (cd "$stranger" && run_headless "$@" "$unpacked/usr/games/nightcone" --assets . --fast \
        --frames 5 >/dev/null 2>&1) || status=$?
    [ "$status" -eq 252 ] || fail "the unpacked game with --assets ended with status $status"
    echo "Unpacked into a temporary folder and started in a folder that holds another assets/, the"
    echo "game ran 100 frames headless on its own assets and started level 0; --assets chose the other"
)
