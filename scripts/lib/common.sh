# shellcheck shell=bash
# Sourced by the scripts: what several of them do, in one place.
#     source "$(dirname "$0")/lib/common.sh"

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

# timed_step COMMAND...: runs the command, then says how long it took.
timed_step() {
    local started=$SECONDS
    "$@"
    echo "== $* took $((SECONDS - started))s"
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
