#!/usr/bin/env bash
# Where the game cannot start it says why and fails. Usage: refuse_to_start.sh BUILD_FOLDER
set -euo pipefail

# refuses STATUS MESSAGE COMMAND...
refuses() {
  local output status=0
  output=$(timeout 30 "${@:3}" 2>&1) || status=$?
  if [[ $status != "$1" || $output != *"$2"* ]]; then
    echo "FAILED: ${*:3} ended with $status and said: $output" >&2
    exit 1
  fi
}

alone=$(mktemp -d)
trap 'rm -rf "$alone"' EXIT
mkdir "$alone/bin"
cp "$1/duskmoor" "$alone/bin"

refuses 2 "unknown option '--loud'" "$1/duskmoor" --loud
refuses 1 "cannot open the display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "$1/duskmoor"
refuses 1 "Launcher.movie is missing" env SDL_VIDEODRIVER=offscreen "$alone/bin/duskmoor"
