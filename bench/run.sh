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

launches="{\"bare\": $(launches ./bench-bare backdrop.png), \"game\": $(launches ./bench-game)}"
rm -f bench-frames.txt
./bench-game --benchmark_format=json --frames bench-frames.txt "${@:2}" < bench-script.txt > bench-game.json
ticks=$(./bench-ticks --benchmark_format=json < bench-script.txt)
# The same game again, in which each frame counts at the lesser of its two times, to find the busiest scene.
./bench-game --benchmark_format=json --benchmark_filter='^(start|wholeGame)' --frames bench-frames.txt \
  "${@:2}" < bench-script.txt > bench-again.json

# The machine's speed drifts, so the busiest scene and the bare window are timed in turn, three times over, and the
# pair whose ratio is the middle one is kept.
rm -f bench-bare.json bench-scene.json
for _ in 1 2 3; do
  ./bench-bare backdrop.png --benchmark_format=json >> bench-bare.json
  ./bench-game --benchmark_format=json --scene bench-frames.txt < bench-script.txt >> bench-scene.json
done
pair=$(jq -n --slurpfile bare bench-bare.json --slurpfile scene bench-scene.json '
  def frame: .benchmarks[0] | to_entries[] | select(.key | startswith("frame/")) | .value;
  [range(3) | {bare: $bare[.], scene: $scene[.]}] | sort_by((.scene | frame) / .bare.benchmarks[0].real_time) | .[1]')

jq -rn -f "$bench/report.jq" \
  --argjson launches "$launches" \
  --argjson bare "$(jq .bare <<< "$pair")" \
  --argjson scene "$(jq .scene <<< "$pair")" \
  --argjson game "$(cat bench-game.json)" \
  --argjson ticks "$ticks" \
  --argjson movies "$(cat Launcher.movie Duskmoor.movie | wc -c)"
echo "A whole game was played twice. Every level's figures are in $1/bench-game.json and bench-again.json, those of"
echo "the busiest scene drawn alone in bench-scene.json, and those of the bare window in bench-bare.json."
