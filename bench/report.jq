# The table that scripts/bench.sh prints. $bare and $game are the programs' results, $scene the game's busiest scene
# drawn alone, $ticks those of the game without a window, $launches their times to the first picture in seconds, and
# $movies the size of the movie files in bytes.

def median: sort | .[length / 2 | floor];
def peak: .benchmarks | map(select(.name | startswith("enter") | not).peakMiB) | max;
def worst($kind): .benchmarks | map(select(.name | startswith($kind))) | max_by(.real_time);
def worstInPlay($benchmark; $kind):
  .benchmarks[] | select(.name | startswith($benchmark)) | to_entries | map(select(.key | startswith($kind))) | max_by(.value);
def place: " (\(.key | split("/")[1]))";
def level: " (level \(.name | split("/")[1]))";

def left($width): (. + " " * $width)[:$width];
def right($width): (" " * $width + .)[-$width:];
def figure: if . == null then "" else . * 10 | round / 10 | tostring end | right(10);
def row($what; $bare; $game; $limit):
  ($what | left(42)) + ($bare | figure) + ($game | figure) + ($limit | figure) + (if $limit != null and $game > $limit then "  over" else "" end);

($launches.bare | median * 1000) as $bareLaunch
| ($bare | worst("frame").real_time) as $bareFrame
| ("" | left(42)) + (["bare", "game", "at most"] | map(right(10)) | add),
  row("launch to first picture, ms"; $bareLaunch; $launches.game | median * 1000; $bareLaunch * 1.5),
  ($scene | worstInPlay("scene"; "frame") | row("busiest scene, ms a frame" + place; $bareFrame; .value; $bareFrame * 2.5)),
  row("peak memory over a whole game, MiB"; $bare | peak; $game | peak; ($bare | peak) + 70),
  row("start click to welcome screen, ms"; null; $game | worst("start").real_time; 300),
  ($game | worst("enter") | row("entering a room, ms" + level; null; .real_time; 100)),
  ($ticks | worstInPlay("ticks"; "tick") | row("a tick without drawing, µs" + place; null; .value * 1000; 50)),
  ($game | worstInPlay("wholeGame"; "tick") | row("a tick between frames, µs" + place; null; .value * 1000; null)),
  row("both movie files, MiB"; null; $movies / 1048576; 25)
