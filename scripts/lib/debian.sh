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
