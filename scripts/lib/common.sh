# shellcheck shell=bash
# Sourced by the scripts: what several of them do, in one place.
#     source "$(dirname "$0")/lib/common.sh"

# A command that fails a script says where: the script, the line and the command. Functions and
# subshells report theirs too (errtrace), so a failure deep inside shows where it was.
report_failure() {
    local status=$?
    echo "${BASH_SOURCE[1]:-$0}:${BASH_LINENO[0]}: $BASH_COMMAND: failed with status $status" >&2
}
set -o errtrace
trap report_failure ERR

# The headless environment, as the tests play the game: SDL's dummy video and audio drivers,
# no window and no sound card.
headless_environment=(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy)

# run_headless PROGRAM [ARGUMENT...]: runs the program in the headless environment.
run_headless() {
    env "${headless_environment[@]}" "$@"
}

# ctest_headless BUILD_DIR: runs every test of the build headless, one a core.
ctest_headless() {
    (cd "$1" && run_headless ctest --output-on-failure -j"$(nproc)")
}

# native_assets [TARGET...]: brings the native build in build/ up to date as far as the generated
# assets (and the targets given), which the web and ARM builds take from there.
native_assets() {
    cmake -S . -B build -DNIGHTCONE_WERROR=ON >/dev/null
    cmake --build build --target assets "$@" -j"$(nproc)"
}

# arm_emulator BUILD_DIR: the qemu-user that the ARM build in BUILD_DIR found.
arm_emulator() {
    sed -n 's/^NIGHTCONE_ARM_EMULATOR:FILEPATH=//p' "$1/CMakeCache.txt"
}

# is_sdl12_compat LIBRARY: whether the SDL 1.2 library is sdl12-compat, which is told by its own
# name inside it; SDL 2 beside it proves nothing, since SDL_mixer's sound fonts bring it in beside
# the classic library too.
is_sdl12_compat() {
    grep -q SDL12COMPAT "$1"
}

# sdl12_compat_dir MULTIARCH: prints the folder of sdl12-compat for the architecture (its
# multiarch triple), whose library LD_LIBRARY_PATH picks before the classic one; fails, saying
# so, where it is not installed.
sdl12_compat_dir() {
    local dir="/usr/lib/$1/sdl12-compat"
    if [ ! -e "$dir/libSDL-1.2.so.0" ]; then
        echo "sdl12-compat for $1 is not installed: $dir/libSDL-1.2.so.0 is missing" >&2
        return 1
    fi
    echo "$dir"
}

# gtest_shards SHARDS LOG_DIR PROGRAM...: runs the GoogleTest program in SHARDS shards (its
# sharding), as many at once as there are cores, each shard's output in LOG_DIR/shardN.log.
# Fails when a shard fails, and LOG_DIR/failed names those shards' logs. Starting a test program
# costs much under an emulator or the sanitizers, which a process per test would pay a thousand
# times.
gtest_shards() {
    local shards="$1" logs="$2"
    shift 2
    mkdir -p "$logs"
    rm -f "$logs"/shard*.log "$logs/failed"
    seq 0 $((shards - 1)) | xargs -P "$(nproc)" -I{} bash -c \
        'GTEST_TOTAL_SHARDS=$1 GTEST_SHARD_INDEX=$2 "${@:4}" --gtest_brief=1 >"$3/shard$2.log" 2>&1 ||
            echo "$3/shard$2.log" >>"$3/failed"' _ "$shards" {} "$logs" "$@"
    [ ! -e "$logs/failed" ]
}

# timed_step COMMAND...: runs the command, then says how long it took. Its status is the
# command's, also where a condition tests it (if ! timed_step ...), which stops no script.
timed_step() {
    local started=$SECONDS status
    "$@"
    status=$?
    echo "== $* took $((SECONDS - started))s"
    return $status
}

# xvfb_start SCREEN LOG: starts an X server of the script's own (Xvfb, SCREEN as
# WIDTHxHEIGHTxDEPTH) on a display it picks itself, and waits until it takes clients. Sets
# xvfb_display (":N") and xvfb_pid; xvfb_stop ends it. It keeps running between its clients
# (-noreset), as SDL connects twice to open a window.
xvfb_start() {
    local display_file
    display_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset 3>"$display_file" >"$2" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    xvfb_display=":$(head -n1 "$display_file")"
    rm -f "$display_file"
    if [ "$xvfb_display" = ":" ]; then
        cat "$2" >&2
        echo "Xvfb did not start" >&2
        return 1
    fi
}

# xvfb_stop: ends the X server xvfb_start started, if it runs.
xvfb_stop() {
    [ -n "${xvfb_pid:-}" ] || return 0
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    return 0
}

# smoke_play COMMAND...: the game (an ARM one after its emulator), started with Space on the
# intro, plays 100 frames headless in the current folder and must create level 0; its script and
# output stay there as smoke-play.*.
smoke_play() {
    echo "1 key space" >smoke-play.txt
    if ! run_headless "$@" --fast --frames 100 --script smoke-play.txt >smoke-play.log 2>&1 ||
        ! grep -q "GAME ENGINE: CREATE LEVEL" smoke-play.log; then
        cat smoke-play.log >&2
        echo "$* did not start level 0 in 100 frames headless" >&2
        return 1
    fi
}
