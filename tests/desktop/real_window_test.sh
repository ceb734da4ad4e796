#!/usr/bin/env bash
# Plays the built program in real X windows, as a person would: on its own
# X server it clicks "Começar a jogar", types both names into the real
# prompts, plays a whole match with "Lançar dados" and dismisses the
# end-of-match messages, checks on screenshots that the chips and the dice
# show, then ends with "Acabar Jogo" and "Sair" and expects exit status 0.
# Then opens the lab with --laboratorio, runs a simulation by keyboard and
# waits for its plot; last, plays with the lab beside the game
# (--com-laboratorio) and ends both with "Sair".
#
# Usage: real_window_test.sh PROGRAM [FAILURE_SHOT_DIR]
# Without a window manager every window opens at 0,0 without a frame, so
# positions in the windows are their controls' own (15 twips to a pixel).
set -euo pipefail

program=$1
shot_dir=${2:-}
work=$(mktemp -d)
xvfb_pid=
app_pid=

cleanup() {
    if [[ -n $app_pid ]] && kill -0 "$app_pid" 2>/dev/null; then
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
    fi
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' TERM INT # a timeout still cleans up

fail() {
    echo "FAIL: $*" >&2
    # What the program itself said, a sanitizer's report among it.
    if [[ -s $work/program.log ]]; then
        echo "--- program output:" >&2
        cat "$work/program.log" >&2
    fi
    if [[ -n $shot_dir && -n ${DISPLAY:-} ]]; then
        import -window root "$shot_dir/real_window_failure.png" 2>/dev/null &&
            echo "screen at the failure: $shot_dir/real_window_failure.png" >&2
    fi
    exit 1
}

# Polls a command until it succeeds, every tenth of a second, for at most
# the given seconds.
poll() {
    local seconds=$1 what=$2
    shift 2
    local tries=$((seconds * 10))
    until "$@"; do
        tries=$((tries - 1))
        ((tries > 0)) || fail "timed out after ${seconds}s waiting for $what"
        sleep 0.1
    done
}

# --- an X server of our own, on a display it picks itself ------------------
# It never resets: by default an X server starts over each time its last
# client leaves (the check below, each xdotool call), and a program that
# connects in the middle of that is refused, which a busy machine makes
# likely.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
poll 15 "Xvfb to start" test -s "$work/display"
export DISPLAY=":$(head -n 1 "$work/display")"
poll 10 "the X server to answer" xdpyinfo >/dev/null 2>&1
# Should the program still not open the display, its log says Qt's reason.
export QT_LOGGING_RULES='qt.qpa.xcb.debug=true'
# The lab keeps the class's groups in the user's settings: the program reads
# and writes this test's own, never those of whoever runs it.
export XDG_CONFIG_HOME="$work/config"

# --- finding windows, clicking and looking -----------------------------------
# No xdotool call may hang the test.
xdo() { timeout 5 xdotool "$@"; }

# The first visible window whose title matches the pattern and is none of
# the ids given after it; empty when there is none.
find_window() {
    local pattern=$1 id skip
    shift
    for id in $(xdo search --onlyvisible --name "$pattern" 2>/dev/null); do
        skip=
        for other in "$@"; do [[ $id == "$other" ]] && skip=1; done
        [[ -z $skip ]] && { echo "$id"; return; }
    done
}

found=
window_appears() { found=$(find_window "$@"); [[ -n $found ]]; }
# Waits for a window and leaves its id in $found.
wait_window() {
    local what=$1
    shift
    poll 15 "$what" window_appears "$@"
}
window_gone() { ! xdo search --onlyvisible --name "$1" 2>/dev/null | grep -qx "$2"; }

# Window position and size: sets X, Y, WIDTH, HEIGHT.
geometry() {
    eval "$(xdo getwindowgeometry --shell "$1")"
}

click() { # window x y, relative to the window
    xdo mousemove --window "$1" "$2" "$3" click 1
}

focus_is() { [[ $(xdo getwindowfocus 2>/dev/null) == "$1" ]]; }
focus() {
    xdo windowfocus "$1" 2>/dev/null || true
    poll 5 "the keyboard focus on window $1" focus_is "$1"
}

shoot() { import -window root "$work/shot.png"; }

# #RRGGBB of a pixel of the last shot, at window-relative x y.
pixel() {
    geometry "$1"
    convert "$work/shot.png" -crop "1x1+$((X + $2))+$((Y + $3))" -depth 8 txt:- |
        grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr a-f A-F
}

# Share of dark pixels (0 to 1) of a window-relative box of the last shot.
dark_share() {
    geometry "$1"
    convert "$work/shot.png" -crop "${4}x${5}+$((X + $2))+$((Y + $3))" +repage \
        -colorspace Gray -threshold 50% -negate -format '%[fx:mean]' info:
}
# Pixels of one colour in the last shot, or in the part of it that the
# options after the colour (a crop) keep.
colour_pixels() {
    local colour=$1
    shift
    convert "$work/shot.png" "$@" -fill black +opaque "$colour" -fill white -opaque "$colour" \
        -colorspace Gray -format '%[fx:int(mean*w*h)]' info:
}
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# --- the title window ----------------------------------------------------------
QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
app_pid=$!

wait_window "the title window" '^Tarvelo$'
title=$found
geometry "$title"
[[ $WIDTH == 616 && $HEIGHT == 461 ]] || fail "title window is ${WIDTH}x${HEIGHT}, not 616x461"
click "$title" 144 328 # "Começar a jogar"

# --- the two name prompts --------------------------------------------------
wait_window "the first name prompt" '^Tarvelo$' "$title"
prompt1=$found
focus "$prompt1"
xdo type --delay 20 'Ana'
xdo key Return
wait_window "the second name prompt" '^Tarvelo$' "$title" "$prompt1"
prompt2=$found
focus "$prompt2"
xdo type --delay 20 'Rui'
xdo key Return

# --- the board -------------------------------------------------------------------
board_appears() {
    local id
    for id in $(xdo search --onlyvisible --name '^Tarvelo$' 2>/dev/null); do
        geometry "$id"
        [[ $WIDTH == 683 && $HEIGHT == 587 ]] && { found=$id; return 0; }
    done
    return 1
}
poll 15 "the board" board_appears
board=$found
poll 5 "the title window to hide" window_gone '^Tarvelo$' "$title"

# Window-relative places on the board, in pixels.
pile_last=(585 416)  # the right edge of pile chip 30, the first to go
pile_first=(488 288) # the left edge of pile chip 1, the last to go
grid1_first=(130 400) # the left edge of the first player's slot 0
grid2_first=(290 400) # the left edge of the second player's slot 0
navy='#000040'
blue='#0000FF'

shoot
[[ $(pixel "$board" "${pile_last[@]}") == "$blue" ]] || fail "the pile is not full at the start"
[[ $(pixel "$board" "${grid1_first[@]}") == "$navy" ]] || fail "the first grid is not empty"
[[ $(pixel "$board" "${grid2_first[@]}") == "$navy" ]] || fail "the second grid is not empty"
more_than "$(dark_share "$board" 190 62 60 60)" 0.005 && fail "die box 1 is not empty"
more_than "$(dark_share "$board" 120 264 129 41)" 0.01 || fail "the first name does not show"
more_than "$(dark_share "$board" 280 264 129 41)" 0.01 || fail "the second name does not show"

# --- one whole match ---------------------------------------------------------
message_box() { window_appears '^Tarvelo$' "$board"; }
# Pixels of the pile's blue chips in the last shot: each throw takes one or
# two of them away.
pile_blue() {
    geometry "$board"
    colour_pixels "$blue" -crop "120x160+$((X + 478))+$((Y + 272))" +repage
}
# A throw either leaves the board showing a smaller pile, waiting for the
# next click, or opens the end-of-match message.
throw_drawn() { message_box || { shoot; (($(pile_blue) < blue_before)); }; }
throws=0
until message_box; do
    ((throws < 40)) || fail "no end-of-match message after $throws throws"
    shoot
    blue_before=$(pile_blue)
    click "$board" 72 40 # "Lançar dados"
    throws=$((throws + 1))
    poll 10 "throw $throws to be drawn" throw_drawn
    if ((throws == 1)); then
        first_throw_seen() {
            shoot
            [[ $(pixel "$board" "${pile_last[@]}") == "$navy" ]]
        }
        poll 10 "pile chip 30 to leave the pile" first_throw_seen
        more_than "$(dark_share "$board" 190 62 60 60)" 0.01 || fail "no die face in die box 1"
        more_than "$(dark_share "$board" 358 62 60 60)" 0.01 || fail "no die face in die box 2"
        [[ $(pixel "$board" "${grid1_first[@]}") == "$blue" ||
            $(pixel "$board" "${grid2_first[@]}") == "$blue" ]] ||
            fail "the first throw's chip did not appear in a grid"
    fi
done
end_message=$found
echo "match over after $throws throws"

focus "$end_message"
xdo key Return
poll 5 "the end message to close" window_gone '^Tarvelo$' "$end_message"
wait_window "the winner message" '^Tarvelo$' "$board" "$end_message"
winner_message=$found
focus "$winner_message"
xdo key Return
poll 5 "the winner message to close" window_gone '^Tarvelo$' "$winner_message"

shoot
[[ $(pixel "$board" "${pile_first[@]}") == "$navy" ]] || fail "the pile is not empty after the match"
[[ $(pixel "$board" "${grid1_first[@]}") == "$blue" ||
    $(pixel "$board" "${grid2_first[@]}") == "$blue" ]] || fail "no chip in either grid"

# --- the keyboard: the focus waits on the next step ----------------------------
focus "$board"
xdo key Return # "Começar de novo", where the focus went once the match was over
new_match_seen() {
    shoot
    [[ $(pixel "$board" "${pile_last[@]}") == "$blue" ]]
}
poll 10 "Enter on the focused button to start a new match" new_match_seen
xdo key Return # "Lançar dados", where the focus went for the new match
poll 10 "Enter on the focused button to throw the dice" first_throw_seen

# --- the results and the end -------------------------------------------------------
click "$board" 72 168 # "Acabar Jogo"
wait_window "the results window" '^Form3$'
results=$found
poll 5 "the board to hide" window_gone '^Tarvelo$' "$board"
geometry "$results"
[[ $WIDTH == 574 && $HEIGHT == 393 ]] || fail "results window is ${WIDTH}x${HEIGHT}, not 574x393"
click "$results" 468 328 # "Sair"

program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# Waits for the program to end and fails unless its status is 0.
expect_ended_well() {
    local what=$1 status=0
    poll 10 "$what to end" program_ended
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 0)) || fail "$what ended with status $status"
}
expect_ended_well "the program"
echo "PASS: $throws throws, ended with status 0"

# --- the lab's window ----------------------------------------------------------------
# By keyboard alone: the focus starts in the number of matches, Enter runs
# them, and the plot comes into sight beside its tables.
QT_QPA_PLATFORM=xcb "$program" --laboratorio >"$work/program.log" 2>&1 &
app_pid=$!
wait_window "the lab's window" '^O jogo é justo\?$'
lab=$found
focus "$lab"
# Pixels of the histogram's bars (#8FA8EA) in a shot of the whole screen.
bar_pixels() { colour_pixels '#8FA8EA'; }
shoot
(($(bar_pixels) == 0)) || fail "the lab shows a histogram before any run"
xdo key ctrl+a
xdo type --delay 20 '100000'
xdo key Return
plot_seen() { shoot; (($(bar_pixels) > 2000)); }
poll 20 "the lab's plot after a run of 100000 matches" plot_seen
[[ -n $shot_dir ]] && cp "$work/shot.png" "$shot_dir/lab_window.png"

# The session's end closes it like the game, with status 0.
kill -TERM "$app_pid"
expect_ended_well "the lab"
echo "PASS: the lab ran 100000 matches and drew its plot, ended with status 0"

# --- the lab beside the game -------------------------------------------------------
# The game as always, with the lab at the screen's right edge behind its
# title window, and "Sair" on the title closes both.
QT_QPA_PLATFORM=xcb "$program" --com-laboratorio >"$work/program.log" 2>&1 &
app_pid=$!
wait_window "the lab beside the game" '^O jogo é justo\?$'
wait_window "the title window beside the lab" '^Tarvelo$'
title=$found
title_in_front() { shoot; [[ $(pixel "$title" 500 440) == "$navy" ]]; }
poll 5 "the title window in front of the lab" title_in_front
click "$title" 453 328 # "Sair"
expect_ended_well "the game with the lab beside it"
echo "PASS: the lab opened beside the game, behind its title; \"Sair\" ended both with status 0"
