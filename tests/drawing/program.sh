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

# refuses MESSAGE COMMAND...: the command must fail at once, with no box to close, with one line that holds the message.
refuses() {
    local expected=$1 said code
    shift
    said=$(timeout 30 "$@" 2>&1)
    code=$?
    ((code == 1 || code == 2)) || fail "'$*' ended with $code"
    [[ $said == "bellhop: "*"$expected"* && $said != *$'\n'* ]] || fail "'$*' should say '$expected' but said: $said"
}

# The game's message box, if one is up.
box_up() { xwininfo -root -children | grep -F '"Bellhop cannot start":' | awk '{print $1}'; }

# await_box PID: sets `box` to the message box that shows, or to nothing once the process has ended without one.
await_box() {
    for _ in {1..300}; do
        box=$(box_up)
        [[ -n $box ]] || ! kill -0 "$1" 2>/dev/null && return
        sleep 0.1
    done
}

# shows MESSAGE COMMAND...: the command must fail with a last line that holds the message, and show that line in a box
# until the box is closed.
shows() {
    local expected=$1 said
    shift
    rm -f shown
    BELLHOP_SHOWN_MESSAGES=$scratch/shown "$@" >said 2>&1 &
    local asked=$!
    await_box "$asked"
    [[ -n $box ]] && xdotool key --window "$box" Return 2>/dev/null
    timeout 10 tail --pid="$asked" -f /dev/null || kill -KILL "$asked"
    wait "$asked" && fail "'$*' succeeded"
    said=$(tail -n1 said | tr -d '\r')
    [[ $said == "bellhop: "*"$expected"* ]] || fail "'$*' should say '$expected' but said: $(cat said)"
    [[ -n $box && $(cat shown 2>/dev/null) == "Bellhop cannot start: ${said#bellhop: }" ]] ||
        fail "'$*' should show '$said' in a box but showed: $(cat shown 2>/dev/null)"
}

# on_terminal COMMAND...: a command that runs that one with a terminal for its output.
on_terminal() { on_terminal=(script -qec "$(printf '%q ' "$@")" /dev/null); }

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
# Started from a menu there is no terminal, and what stops the start is shown in a box too.
no_egl=(env SDL_VIDEO_X11_FORCE_EGL=1 SDL_VIDEO_EGL_DRIVER=/missing.so)
shows "Cannot start OpenGL ES 3.0: Could not load EGL" "${no_egl[@]}" "$game"
shows "Cannot start OpenGL ES 3.0: no graphics driver could be loaded" env LIBGL_DRIVERS_PATH=/missing "$game"
mkdir faulty && echo '{"server": "nowhere"}' >faulty/settings.json
shows "The address of the server" "$game" --data-dir faulty
mkdir damaged && echo '{"server": ' >damaged/settings.json
shows "damaged/settings.json: not valid JSON" "$game" --data-dir damaged
shows "Cannot write to the data folder" "$game" --data-dir file/saves
shows "Cannot read the data file" ./stray
# A copy that holds the folder but does not listen, such as an older one, cannot come forward.
mkdir taken && exec {held}>taken/lock && flock "$held"
shows "already running" "$game" --data-dir taken
exec {held}>&-
# A request to stop still ends the game while its box is up, and the box with it.
"$game" --data-dir damaged 2>/dev/null &
await_box $!
kill -TERM $! && timeout 5 tail --pid=$! -f /dev/null || fail "SIGTERM did not end the game while its box was up"
for _ in {1..50}; do [[ -z $(box_up) ]] && break || sleep 0.1; done
[[ -z $(box_up) ]] || fail "the box outlived the game"
# On a terminal only a failure of OpenGL, which a terminal's user may not connect with a window that never came.
on_terminal "$game" --data-dir faulty
refuses "The address of the server" "${on_terminal[@]}"
on_terminal "${no_egl[@]}" "$game"
shows "Cannot start OpenGL" "${on_terminal[@]}"

SDL_AUDIODRIVER=dummy start
[[ -d .local/share/bellhop ]] || fail "no data folder under HOME"
eval "$(xdotool getwindowgeometry --shell "$window")"
((HEIGHT <= 720 && WIDTH < HEIGHT)) || fail "a window of ${WIDTH}x$HEIGHT is not a portrait that fits the screen"
[[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon (128 x 128)"* ]] || fail "the window has no icon"
log=.local/share/bellhop/bellhop.log
mapfile -t head < <(head -n4 "$log" | cut -d' ' -f3-)
[[ ${head[0]} == "info Bellhop "[0-9]*": data in $HOME/.local/share/bellhop, shipped files in "*/assets &&
    ${head[1]} == "info Video driver x11, a window of ${WIDTH}x$HEIGHT points and "*" pixels" &&
    ${head[2]} == "info OpenGL: "?*", OpenGL ES 3."* &&
    ${head[3]} == "info Sound driver: dummy" ]] || fail "the log starts with: $(head -n4 "$log")"
first_run=$(head -n1 "$log")
# A second start brings the first one's window forward, even from the taskbar.
xdotool windowunmap --sync "$window"
refuses "already running" "$game" --data-dir .local/share/bellhop
timeout 10 xdotool search --sync --onlyvisible --pid "$running" --all --name '^Bellhop$' >/dev/null ||
    fail "a second start did not bring the window forward"
xdotool windowsize --sync "$window" 900 500 mousemove --window "$window" 450 400 click 1 click 4 key a sleep 1
xdotool windowunmap --sync "$window" sleep 0.2 windowmap --sync "$window" sleep 0.5
ends_on TERM

start
kill -KILL "$running"
wait "$running" 2>/dev/null
[[ $(head -n1 "$log.old") == "$first_run" && $(head -n1 "$log") != "$first_run" ]] || fail "the last run's log was not kept"
# A killed copy leaves no lock behind.
start
ends_on INT

grep -i '\berror\b' game.log && fail "the game logged an error"
exit $((failures > 0))
