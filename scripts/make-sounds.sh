#!/usr/bin/env bash
# Remakes the files in assets/sounds (all, or those named) and measures the result.
set -euo pipefail
cd "$(dirname "$0")/../tools/sounds"

packages=(
  python3-numpy python3-scipy python3-soundfile python3-mido python3-yaml
  festival festvox-us-slt-hts praat fluidsynth fluid-soundfont-gm vorbis-tools
  pocketsphinx pocketsphinx-en-us
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ $status == installed ]] || missing+=("$package")
done
if ((${#missing[@]})); then
  apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi

# Debian's own Python is the one that sees the packages above.
export PYTHONDONTWRITEBYTECODE=1 OPENBLAS_NUM_THREADS=1
/usr/bin/python3 make.py "$@"
/usr/bin/python3 check.py
