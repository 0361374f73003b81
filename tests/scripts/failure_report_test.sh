#!/usr/bin/env bash
# A script that sources the common library and fails says where: its file, the line and the
# command, also when the failure is inside a function; and a timed step that a condition tests
# fails with its command's status.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
library="$(realpath "$(dirname "$0")/../../scripts/lib/common.sh")"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
cases=0
# expect NAME BODY WANTED: a script of the library's and BODY must fail with WANTED in its
# standard error.
expect() {
    printf '#!/usr/bin/env bash\nset -euo pipefail\nsource %q\n%s\n' "$library" "$2" >"$work/$1"
    cases=$((cases + 1))
    if (cd "$work" && bash "./$1" 2>stderr >/dev/null); then
        echo "FAILED $1: the script passed" >&2
        failures=$((failures + 1))
    elif ! grep -qF -- "$3" "$work/stderr"; then
        echo "FAILED $1: wanted '$3' in:" >&2
        cat "$work/stderr" >&2
        failures=$((failures + 1))
    fi
}

expect top-level 'true
cp /nonexistent/a /nonexistent/b' "./top-level:5: cp /nonexistent/a /nonexistent/b: failed with status 1"
expect in-function 'copy() {
    cp "$1" /nonexistent/b
}
copy /nonexistent/a' "./in-function:5: cp \"\$1\" /nonexistent/b: failed with status 1"
expect pipeline 'false | cat' "./pipeline:4: "
expect timed-step-tested 'timed_step bash -c "exit 3" || { echo "failed with $?" >&2; exit 1; }' \
    "failed with 3"

echo "$((cases - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
