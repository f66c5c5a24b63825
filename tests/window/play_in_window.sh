#!/usr/bin/env bash
# Installs the game, plays it in a real window by real clicks, and compares the screen with what duskmoor-drive
# shows after the same steps. Usage: xvfb-run -a play_in_window.sh BUILD_FOLDER
set -euo pipefail

build=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# The window is 1.25 times the stage, and fills the screen.
size=1000x600
export SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

coproc drive { "$build/duskmoor-drive" --size $size; }
ask() {
  echo "$1" >&"${drive[1]}"
  read -r answer <&"${drive[0]}"
  [[ $answer != *'"error"'* ]] || fail "$1: $answer"
}

# rehearse BUTTON SCREEN: has the headless game tap the button, and keeps its pixel and a picture of what follows.
declare -A pixel
rehearse() {
  ask "clip $1"
  pixel[$1]=$(jq -r '.clip.spot | map(. * 1.25 | round) | join(" ")' <<<"$answer")
  local spot
  spot=$(jq -r '.clip.spot | join(" ")' <<<"$answer")
  ask "down $spot"
  ask "up $spot"
  ask "tick 100"
  ask "shot $2.png"
}

# Small and blurred, so that it does not matter where the animations are.
shows() {
  local difference
  import -silent -window root -resize 40x24 seen.png
  difference=$(convert "$1.png" -resize 40x24 seen.png -metric RMSE -compare -format '%[distortion]' info:)
  jq -en "$difference < 0.05" >/dev/null
}

# reach SCREEN [COMMAND...]: repeats the command until the window shows the screen.
reach() {
  local deadline=$((SECONDS + 60))
  until shows "$1"; do
    kill -0 "$game" || fail "the game ended before the $1 screen"
    ((SECONDS < deadline)) || fail "the window never showed the $1 screen"
    "${@:2}"
    sleep 0.3
  done
  echo "reached the $1 screen"
}

click() {
  # shellcheck disable=SC2086
  xdotool mousemove ${pixel[$1]} click 1
}

# The next screen may have a button in the same place.
click_on() {
  if shows "$1"; then click "$2"; fi
}

ask "tick 200"
ask "shot launcher.png"
rehearse start2 welcome
rehearse BtnPlay hallway

cmake --install "$build" --prefix "$work/prefix" >/dev/null
prefix/bin/duskmoor --size $size 2>errors &
game=$!

reach launcher
! shows welcome || fail "the comparison cannot tell the launcher from the welcome screen"
reach welcome click_on launcher start2
! shows hallway || fail "the comparison cannot tell the welcome screen from the hallway"
reach hallway click_on welcome BtnPlay
xdotool key Escape
reach welcome

kill -TERM "$game"
wait "$game" || fail "the game did not end cleanly"
game=
! grep '^duskmoor:' errors || fail "the game complained"
