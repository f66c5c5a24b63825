#!/usr/bin/env bash
# Measures a finished build on the current display. Usage: run.sh BUILD_FOLDER [OPTIONS FOR bench-game]
set -euo pipefail
bench=$(cd "$(dirname "$0")" && pwd)
cd "$1"

export SDL_RENDER_VSYNC=0 ALSOFT_DRIVERS=null
printf 'level 13\nshot backdrop.png\n' | ./duskmoor-drive --size 1600x960 >/dev/null
./bench-script > bench-script.txt

# Prints the seconds to the first picture of each of several launches.
launches() {
  local start
  for _ in {1..7}; do
    start=$(date +%s.%N)
    "$@" --benchmark_filter='^(start|frame/iter)' --benchmark_format=json |
      jq --argjson start "$start" '(.context.firstPicture | tonumber) - $start'
  done | jq -s .
}

# The machine's speed drifts over a run, so the bare window is timed before, between and after the game's runs, and
# its middle figure is the one kept.
bare() { ./bench-bare backdrop.png --benchmark_format=json >> bench-bare.json; }
rm -f bench-bare.json
bare
launches="{\"bare\": $(launches ./bench-bare backdrop.png), \"game\": $(launches ./bench-game)}"
bare
rm -f bench-frames.txt
./bench-game --benchmark_format=json --frames bench-frames.txt "${@:2}" < bench-script.txt > bench-game.json
bare
ticks=$(./bench-ticks --benchmark_format=json < bench-script.txt)
# The same game again, in which each frame counts at the lesser of its two times.
./bench-game --benchmark_format=json --benchmark_filter='^(start|wholeGame)' --frames bench-frames.txt \
  "${@:2}" < bench-script.txt > bench-again.json

jq -rn -f "$bench/report.jq" \
  --argjson launches "$launches" \
  --argjson bare "$(jq -s 'sort_by(.benchmarks[] | select(.name | startswith("frame")) | .real_time) | .[1]' bench-bare.json)" \
  --argjson game "$(cat bench-game.json)" \
  --argjson again "$(cat bench-again.json)" \
  --argjson ticks "$ticks" \
  --argjson movies "$(cat Launcher.movie Duskmoor.movie | wc -c)"
echo "A whole game was played twice. Every level's figures are in $1/bench-game.json and bench-again.json."
