#!/bin/bash
# Frame times of every screen in bench/screens.txt, measured with the game's --timedemo under
# Xvfb (Mesa llvmpipe) at 1920 x 1080 full screen and in the 1200 x 674 window, and headless
# (the CPU side alone). Each figure is also given as a ratio to the bare frame (the menu's
# background picture alone, --timedemo-bare) measured in the same round at the same size, so
# that the table says what a screen costs beyond the cheapest possible frame, whatever else
# the machine is doing.
#
#   bench/screens.sh [-b BUILD] [-r ROUNDS] [-s SIZES] [-o TABLE.md]
#
# BUILD: the build folder holding marrowdeck and data/ (default: build). ROUNDS: how often
# every measurement is repeated; the table gives the median over the rounds (default: 1).
# SIZES: some of "1920x1080 1200x674 headless" (default: all three).
# The Markdown table goes to standard output and to TABLE.md (default: BUILD/screens.md).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=build
rounds=1
sizes="1920x1080 1200x674 headless"
out=
while getopts "b:r:s:o:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    r) rounds=$OPTARG ;;
    s) sizes=$OPTARG ;;
    o) out=$OPTARG ;;
    *) sed -n '9p' "$0" >&2; exit 2 ;;  # the usage line above
  esac
done
build=$(cd "$build" && pwd)
out=${out:-$build/screens.md}
game=$build/marrowdeck
[ -x "$game" ] || { echo "screens.sh: no $game; build the game first" >&2; exit 1; }

# Every window measurement runs on one Xvfb server of desktop size 1920 x 1080.
if [ -z "${MD_SCREENS_XVFB:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" env MD_SCREENS_XVFB=1 "$0" "$@"
fi

work=$(mktemp -d /tmp/md-screens-XXXXXX)
trap 'rm -rf "$work"' EXIT

# The script with its pointer positions turned from virtual 1920 x 1080 pixels into pixels
# of a window of W x H, as the game scales them back (core/display.cpp, tests/harness).
convert() {  # script W H
  awk -v w="$2" -v h="$3" -f "$here/windowscript.awk" "$1"
}

# One measurement; prints "median p95 logic drawlist present frames opaque blended peakkb"
# (present, opaque and blended "-" headless).
measure() {  # size name script [--timedemo-bare | extra game arguments]
  local size=$1 name=$2 script=$3
  shift 3
  local extra=("$@")
  local user=$work/user-$size-$name-$RANDOM
  mkdir -p "$user"
  local full=1 args=() w=1920 h=1080 expect="fullscreen size=1920x1080"
  case $size in
    1920x1080) ;;
    1200x674) full=0 w=1200 h=674 expect="window size=1200x674" ;;
    headless) args=(--headless) expect="headless size=1920x1080" ;;
    *) echo "screens.sh: no size $size" >&2; exit 2 ;;
  esac
  # Settings file: full screen or window, mode 1 (1920 x 1080), the rest as a first run.
  printf '%s\r\n' "$full" 1 200 280 -1 1 1 1 -1 > "$user/settings.txt"
  convert "$here/screens/$script" "$w" "$h" > "$work/script.txt"
  local log=$work/out.txt
  if ! "$game" "${args[@]}" --timedemo "$work/script.txt" "${extra[@]}" --user "$user" --seed 1 \
      > "$log" 2> "$work/err.txt"; then
    echo "screens.sh: $name at $size failed:" >&2
    cat "$work/err.txt" >&2
    exit 1
  fi
  grep -q "display=$expect" "$log" || {
    echo "screens.sh: $name at $size did not run as $expect:" >&2
    grep timedemo "$log" >&2
    exit 1
  }
  tr ' ' '\n' < "$log" | awk -F= '
    { v[$1] = $2 }
    END { print v["median_ms"], v["p95_ms"], v["logic_ms"], v["drawlist_ms"],
                (("present_ms" in v) ? v["present_ms"] : "-"), v["frames"],
                (("fill_opaque" in v) ? v["fill_opaque"] : "-"),
                (("fill_blended" in v) ? v["fill_blended"] : "-"), v["peak_rss_kb"] }'
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
results=$work/results.txt
: > "$results"
mapfile -t screens < <(grep -v '^#' "$here/screens.txt" | awk 'NF >= 2')
for ((r = 1; r <= rounds; r++)); do
  for size in $sizes; do
    for entry in "bare menu.script" "${screens[@]}"; do
      read -r name script extra <<< "$entry"
      echo "round $r, $size: $name" >&2
      [ "$name" = bare ] && extra=--timedemo-bare
      # shellcheck disable=SC2086  # the extra arguments are words
      figures=$(measure "$size" "$name" "$script" $extra)
      echo "$r $size $name $figures" >> "$results"
    done
  done
done
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# Medians over the rounds; the ratio is taken within each round, then its median.
{
  renderer=$(glxinfo -B 2>/dev/null | sed -n 's/^OpenGL renderer string: //p' || true)
  echo "Xvfb 1920 x 1080 with ${renderer:-Mesa (llvmpipe)}, $(nproc) cores, load average"
  echo "$load_before before and $load_after after; $rounds round(s) of $(awk 'NR == 1 { print $9 }' "$results")"
  echo "frames a screen. Milliseconds a frame: median and 95th percentile of whole frames;"
  echo "logic and draw list (CPU time of the game thread) and present are means. Fill: pixels"
  echo "filled a frame in screens, opaque + blended (means). Peak: the process's peak resident memory."
  echo
  echo "| Screen | Size | Median ms | p95 ms | × bare | Logic ms | Draw list ms | Present ms | Fill | Peak MB |"
  echo "|---|---|---|---|---|---|---|---|---|---|"
  awk '
    function median(list,   n, a, i, j, t) {
      n = split(list, a, " ")
      for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; j--) {
        t = a[j]; a[j] = a[j - 1]; a[j - 1] = t
      }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { key = $2 " " $3; if (!(key in seen)) { seen[key] = 1; order[++count] = key }
      med[key] = med[key] " " $4; p95[key] = p95[key] " " $5; logic[key] = logic[key] " " $6
      draw[key] = draw[key] " " $7; pres[key] = pres[key] " " $8
      opq[key] = opq[key] " " $10; bld[key] = bld[key] " " $11; peak[key] = peak[key] " " $12
      bare[$1 " " $2] = $3 == "bare" ? $4 : bare[$1 " " $2]
      ratio[key] = ratio[key] " " ($4 / bare[$1 " " $2]) }
    END {
      for (i = 1; i <= count; i++) {
        split(order[i], k, " ")
        present = pres[order[i]] ~ /-/ ? "–" : sprintf("%.2f", median(pres[order[i]]))
        fill = opq[order[i]] ~ /-/ ? "–" : sprintf("%.2f + %.2f", median(opq[order[i]]),
                                                    median(bld[order[i]]))
        # Headless frames take microseconds: more places.
        whole = k[1] == "headless" ? "%.4f" : "%.2f"
        printf "| %s | %s | " whole " | " whole " | %.2f | %.4f | %.4f | %s | %s | %.0f |\n",
               k[2], k[1], median(med[order[i]]), median(p95[order[i]]),
               median(ratio[order[i]]), median(logic[order[i]]), median(draw[order[i]]),
               present, fill, median(peak[order[i]]) / 1024
      }
    }' "$results"
} | tee "$out"
