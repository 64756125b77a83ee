#!/bin/bash
# The review sheet of the art pass: the game plays its way to every screen as a player would,
# under Xvfb (Mesa llvmpipe), once at 1920 x 1080 full screen and once in the 1200 x 674
# window, and composesheet lays each pair out as a row of the sheet (both shrunk by the same
# factor, so that the window reads as small as it is beside the full screen).
#
#   tools/reviewsheet/reviewsheet.sh [BUILD] [OUT] [NAME ...]
#
# BUILD: the build folder holding marrowdeck, data/ and this folder's two programs
# (tools/reviewsheet/composesheet and reviewprofile; default: build). OUT: where the sheet goes (default: BUILD/review): OUT/sheet-1.png, sheet-2.png ...,
# and every single shot as OUT/shots/NAME-full.png and NAME-window.png. NAMEs: retake only
# these shots (the sheet is laid out again from all shots found in OUT/shots).
# The two sizes are taken side by side, two game processes at a time. Every shot boots the
# game and plays through its loading screen under software rendering: the whole run costs
# about a quarter of an hour of processor time, so retake single shots by NAME while working.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bench=$here/../../bench/screens
build=$(cd "${1:-build}" && pwd)
out=${2:-$build/review}
shift $(( $# < 2 ? $# : 2 ))
only=("$@")
game=$build/marrowdeck
compose=$build/tools/reviewsheet/composesheet
profiletool=$build/tools/reviewsheet/reviewprofile
for tool in "$game" "$compose" "$profiletool"; do
  [ -x "$tool" ] || { echo "reviewsheet.sh: no $tool; build it first" >&2; exit 1; }
done

if [ -z "${MD_REVIEW_XVFB:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" env MD_REVIEW_XVFB=1 "$0" "$build" "$out" "$@"
fi

mkdir -p "$out/shots"
out=$(cd "$out" && pwd)
work=$(mktemp -d /tmp/md-review-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The shots, in the order a new player meets the screens:
#   name | frame kept | input script | profile | game arguments | title on the sheet
# Scripts named bench/... are the frame benchmark's (bench/screens/), the others are in
# scripts/ beside this file. Profile "-": a first run (no players); a number: a saved player
# at that map point (reviewprofile), ":S" stickers placed in the album.
shots=(
  "menu|640|bench/menu.script|-||Main menu"
  "players|640|bench/players.script|-||Player list, no players yet"
  "nameentry|640|bench/nameentry.script|-||Name entry"
  "coinplan|598|bench/intro.script|-||Coin plan choice of a new game"
  "options|640|bench/options.script|-||Options popup"
  "intro1|920|bench/intro.script|-||Story intro, first picture"
  "intro2|1700|bench/intro.script|-||Story intro, the zombie scene"
  "level1|1150|bench/level.script|-||Level 1 (solitaire), the board after the deal"
  "level1play|1209|levelplay.script|-||Level 1, a card on its way to the stable"
  "level2help|760|skip.script|-|--level 2|Level 2 opens its help popup"
  "level1win|1330|bench/map-reveal.script|-||Level 1 won (F3): the result screen"
  "mapnew|1720|bench/map-reveal.script|-||Map of a new player: point 2 revealed"
  "shop|1150|bench/shop.script|-||Shop of map point 4"
  "match3l6|760|skip.script|-|--level 6|Match-three level 6 at its start"
  "room8|760|skip.script|-|--level 8|Room of map point 8"
  "level47|900|skip.script|-|--level 47|Level 47 (solitaire, middle of the game)"
  "level52win|1330|devskip.script|-|--level 52|Level 52 won (F3): the result screen"
  "room48|760|skip.script|-|--level 48|Room of map point 48"
  "episode|1000|mapplay.script|30||Episode of map point 30: the story page"
  "maplate|950|tomap.script|96||Map of a player at point 96"
  "album|1050|album.script|60:13||Sticker album with 13 stickers"
  "match3l95|880|bench/match3.script|-|--level 95|Match-three level 95 mid-play (a swap)"
  "level97|900|skip.script|-|--level 97|Level 97 (solitaire, late)"
  "level100win|1330|devskip.script|-|--level 100|Level 100 won (F3): the result screen"
  "outro|1300|mapplay.script|101||Outro: the ship and the smoke"
)

# The script with its pointer positions turned from virtual 1920 x 1080 pixels into pixels
# of a window of W x H, as the game scales them back (as bench/screens.sh does).
convert() {  # script W H
  awk -v w="$2" -v h="$3" -f "$here/../../bench/windowscript.awk" "$1"
}

scriptfile() {
  case $1 in
    bench/*) echo "$bench/${1#bench/}" ;;
    *) echo "$here/scripts/$1" ;;
  esac
}

# One shot at one size: a fresh user folder with its settings file (full screen or window,
# mode 1 = 1920 x 1080, the active player, the rest as a first run) and the profile.
shoot() {  # size name frame script profile args...
  local size=$1 name=$2 frame=$3 script=$4 profile=$5
  shift 5
  local user=$work/$name-$size full=1 w=1920 h=1080 current=-1
  [ "$size" = window ] && full=0 w=1200 h=674
  mkdir -p "$user"
  if [ "$profile" != - ]; then
    # shellcheck disable=SC2086
    "$profiletool" "$user" ${profile%%:*} $( [[ $profile == *:* ]] && echo "${profile#*:}")
    current=1
  fi
  printf '%s\r\n' "$full" 1 200 280 "$current" 1 1 1 -1 > "$user/settings.txt"
  # --timedemo runs the frames without the 50 Hz wait (the same game logic per frame) but
  # ends one frame after the script's last line: an idle line keeps it going to the frame.
  { convert "$(scriptfile "$script")" "$w" "$h"; echo "$frame idle"; } > "$user.script"
  if ! "$game" --timedemo "$user.script" --frames "$frame" --seed 1 --user "$user" "$@" \
      --screenshot "$out/shots/$name-$size.png" > "$user.log" 2>&1 ||
      [ ! -s "$out/shots/$name-$size.png" ]; then
    echo "reviewsheet.sh: $name ($size) failed:" >&2
    tail -5 "$user.log" >&2
    return 1
  fi
}

wanted() {
  [ ${#only[@]} -eq 0 ] && return 0
  local n
  for n in "${only[@]}"; do [ "$n" = "$1" ] && return 0; done
  return 1
}

failed=0
list=$work/list.txt
: > "$list"
for shot in "${shots[@]}"; do
  IFS='|' read -r name frame script profile args title <<< "$shot"
  if wanted "$name"; then
    echo "reviewsheet.sh: $name (frame $frame)" >&2
    rm -f "$out/shots/$name-full.png" "$out/shots/$name-window.png"
    # shellcheck disable=SC2086
    shoot full "$name" "$frame" "$script" "$profile" $args & full=$!
    # shellcheck disable=SC2086
    shoot window "$name" "$frame" "$script" "$profile" $args || failed=1
    wait "$full" || failed=1
  fi
  printf '%s\t%s\t%s\n' "$title" "$out/shots/$name-full.png" "$out/shots/$name-window.png" >> "$list"
done

rm -f "$out"/sheet-*.png
"$compose" "$list" "$out/sheet" 0.5 6 || failed=1
echo "reviewsheet.sh: $(ls "$out"/sheet-*.png | wc -l) pages in $out" >&2
exit $failed
