# An input script with its pointer positions turned from virtual 1920 x 1080 pixels into
# pixels of a window of w x h, as the game scales them back (core/display.cpp): for each
# position the window pixel that maps back onto exactly that virtual pixel.
#   awk -v w=1200 -v h=674 -f bench/windowscript.awk SCRIPT
function towindow(v, s,   real, r) {
  real = int(v * s)
  for (r = real - 1; r <= real + 2; r++) if (int(r / s) == v) return r
  return real
}
BEGIN { sx = int(w * 1000 / 1920) * 0.001; sy = int(h * 1000 / 1080) * 0.001 }
$2 == "move" { print $1, "move", towindow($3, sx), towindow($4, sy); next }
{ print }
