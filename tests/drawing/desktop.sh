#!/usr/bin/env bash
# Plays the real game by the keyboard in a window manager's window, and checks the window's place across runs.
set -uo pipefail
game=$1
scratch=$(mktemp -d)
failures=0
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_DATA_HOME
export HOME=$scratch XDG_RUNTIME_DIR=$scratch SDL_AUDIODRIVER=none
place=$scratch/.local/share/bellhop/window.json

fail() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}

mkfifo display
Xvfb -displayfd 3 -noreset -screen 0 1920x1080x24 3>display 2>/dev/null &
read -r number <display
export DISPLAY=:$number
openbox --sm-disable >/dev/null 2>&1 &
timeout 10 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; do sleep 0.1; done' ||
    fail "no window manager"

# Starts the game, waits for its window and gives it the keyboard.
start() {
    "$game" "$@" >>game.log 2>&1 &
    running=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$running" --all --name "^Bellhop$") || {
        fail "no window"
        exit 1
    }
    sleep 3
    xdotool windowactivate --sync "$window"
}

geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "${WIDTH}x$HEIGHT+$X+$Y"
}

# logged TEXT COUNT: the log holds that line this often.
logged() {
    local said
    said=$(grep -c -- "$1" game.log)
    ((said == $2)) || fail "'$1' logged $said times, not $2"
}

# ends WHY: the game must end by itself soon, and well.
ends() {
    timeout 20 tail --pid="$running" -f /dev/null || fail "the game did not end on $1"
    wait "$running" || fail "exit code $? on $1"
}

start
first=$(geometry)
xdotool key Escape sleep 1
logged "asks before it quits" 1
# Escape closes the question as its cross would; only then can it ask again.
xdotool key Escape sleep 1 key Escape sleep 1
logged "asks before it quits" 2
xdotool key Escape sleep 1 key Return sleep 1
kill -0 "$running" 2>/dev/null || fail "Enter on a closed question quit"
logged "chose to quit" 0

xdotool key F11 sleep 1
[[ $(geometry) == 1920x1080+0+0 ]] || fail "F11 made the window $(geometry)"
xdotool key F11 sleep 1
[[ $(geometry) == "$first" ]] || fail "F11 again brought back $(geometry), not $first"
xdotool key alt+Return sleep 1
[[ $(geometry) == 1920x1080+0+0 ]] || fail "Alt+Enter made the window $(geometry)"
xdotool key alt+Return sleep 1

xdotool windowsize --sync "$window" 200 200 sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH >= 376 && HEIGHT >= 668)) || fail "the window shrank to ${WIDTH}x$HEIGHT, where text is unreadable"
xdotool windowsize --sync "$window" 620 880 windowmove --sync "$window" 240 60 sleep 1
moved=$(geometry)
[[ -s $place ]] || fail "the window's place was not written on change"
xdotool key Escape sleep 1 key Return
ends "Escape and Enter"
logged "chose to quit" 1

start
[[ $(geometry) == "$moved" ]] || fail "the window came back at $(geometry), not $moved"
xdotool key F11 sleep 1
kill -TERM "$running"
wait "$running" || fail "exit code $? on TERM"
start
[[ $(geometry) == 1920x1080+0+0 ]] || fail "the window came back at $(geometry), not on the whole screen"
xdotool key F11 sleep 1
[[ $(geometry) == "$moved" ]] || fail "leaving the full screen gave $(geometry), not $moved"
kill -TERM "$running"
wait "$running"

echo '{"x": 4000, "y": 3000, "width": 620, "height": 880, "fullscreen": false}' >"$place"
start
eval "$(xdotool getwindowgeometry --shell "$window")"
((X >= 0 && Y >= 0 && X + WIDTH <= 1920 && Y + HEIGHT <= 1080)) || fail "a place off the screen was kept: $(geometry)"
((WIDTH == 620 && HEIGHT == 880)) || fail "a place off the screen lost its size too: $(geometry)"
logged "off every screen" 1
kill -TERM "$running"
wait "$running"

grep -i '\berror\b' game.log && fail "the game logged an error"
exit $((failures > 0))
