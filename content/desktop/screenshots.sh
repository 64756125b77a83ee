#!/bin/bash
# Retakes the screenshots of the AppStream metainfo (marrowdeck.metainfo.xml.in): the game
# itself plays its way to each screen at 1920 x 1080 full screen under Xvfb (Mesa llvmpipe),
# with the input scripts of bench/screens/, and saves the last frame into screenshots/ beside
# this file. The pictures are published under the metainfo's screenshot address.
#
#   content/desktop/screenshots.sh [BUILD]     (or: cmake --build BUILD --target screenshots)
#
# BUILD: the build folder holding marrowdeck and data/ (default: build). Needs xvfb-run.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../bench/screens
build=$(cd "${1:-build}" && pwd)
game=$build/marrowdeck
[ -x "$game" ] || { echo "screenshots.sh: no $game; build the game first" >&2; exit 1; }

# All pictures on one virtual X server of desktop size 1920 x 1080.
if [ -z "${MD_SHOTS_XVFB:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" env MD_SHOTS_XVFB=1 "$0" "$@"
fi

work=$(mktemp -d /tmp/md-screenshots-XXXXXX)
trap 'rm -rf "$work"' EXIT

# name, the script that reaches the screen (virtual 1920 x 1080 pixels, which are the
# window's pixels at full screen), and the frame to keep: after the screen's opening
# animation, with the board, the map or the goods at rest.
shots=(
  "level level.script 1150"
  "map map-reveal.script 1720"
  "shop shop.script 1150"
  "menu menu.script 640"
)
for shot in "${shots[@]}"; do
  read -r name script frame <<< "$shot"
  user=$work/$name
  mkdir -p "$user"
  # Settings file: full screen, mode 1 (1920 x 1080), the rest as a first run.
  printf '%s\r\n' 1 1 200 280 -1 1 1 1 -1 > "$user/settings.txt"
  echo "screenshots.sh: $name (frame $frame)" >&2
  "$game" --script "$scripts/$script" --frames "$frame" --seed 1 --user "$user" \
    --screenshot "$work/$name.png" > "$work/out.txt" 2>&1 ||
    { cat "$work/out.txt" >&2; exit 1; }
  [ -s "$work/$name.png" ] || { echo "screenshots.sh: no picture of $name" >&2; exit 1; }
  mv "$work/$name.png" "$here/screenshots/$name.png"
done
echo "screenshots.sh: $(ls "$here/screenshots" | wc -l) pictures in $here/screenshots" >&2
