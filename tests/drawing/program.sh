#!/usr/bin/env bash
# Starts the real game on a virtual display and checks how it starts, refuses to start and ends.
set -uo pipefail
game=$1
scratch=$(mktemp -d)
failures=0
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME
export HOME=$scratch XDG_RUNTIME_DIR=$scratch SDL_AUDIODRIVER=none

fail() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}

# refuses MESSAGE COMMAND...: the command must fail with one line that holds the message.
refuses() {
    local expected=$1 said
    shift
    said=$(timeout 30 "$@" 2>&1) && fail "'$*' succeeded"
    [[ $said == "bellhop: "*"$expected"* && $said != *$'\n'* ]] || fail "'$*' should say '$expected' but said: $said"
}

# Starts the game and waits for its window.
start() {
    "$game" "$@" >>game.log 2>&1 &
    running=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$running" --all --name '^Bellhop$') || fail "no window"
}

# ends_on SIGNAL
ends_on() {
    kill "-$1" "$running" || fail "the game ended by itself"
    wait "$running" || fail "exit code $? on $1"
}

[[ $("$game" --version) == "Bellhop "[0-9]* ]] || fail "--version"
[[ $("$game" --help) == *--data-dir* ]] || fail "--help"
refuses "--fly" "$game" --fly
refuses "expected http" "$game" --server nowhere
refuses "Cannot reach a display" "$game"
touch file
refuses "Cannot write to the data folder" "$game" --data-dir file/saves
cp "$game" stray
refuses "Cannot read the data file" ./stray

mkfifo display
Xvfb -displayfd 3 -noreset -screen 0 1280x720x24 3>display 2>/dev/null &
read -r number <display
export DISPLAY=:$number
refuses "Cannot start OpenGL" env SDL_VIDEO_X11_FORCE_EGL=1 SDL_VIDEO_EGL_DRIVER=/missing.so "$game"
mkdir faulty && echo '{"server": "nowhere"}' >faulty/settings.json
refuses "The address of the server" "$game" --data-dir faulty

start
[[ -d .local/share/bellhop ]] || fail "no data folder under HOME"
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 720 && WIDTH < HEIGHT)) || fail "a window of ${WIDTH}x$HEIGHT is not a portrait that fits the screen"
refuses "already running" "$game" --data-dir .local/share/bellhop
xdotool windowsize --sync "$window" 900 500 mousemove --window "$window" 450 400 click 1 click 4 key a sleep 1
xdotool windowunmap --sync "$window" sleep 0.2 windowmap --sync "$window" sleep 0.5
ends_on TERM

start
kill -KILL "$running"
wait "$running" 2>/dev/null
# A killed copy leaves no lock behind.
start
ends_on INT

grep -i '\berror\b' game.log && fail "the game logged an error"
exit $((failures > 0))
