// Calls that name a sound, a popup, an effect kind or a button kind by its number, for the
// source check's own test: each of the first seven must be reported, none of the rest.
inline void numberedids() {
  playsfx(13, 5);
  playsfxvol(thunderlength <= 30 ? 12 : 14, float(halfwidth), 0.7f);
  openpopup(503);
  spawneffect(x, y, 51, rnd(-75, 75) * 0.16f, 0);
  spawneffect(float(mousex), float(int(mousey)), 40100 + c, 0, 0);
  if (button(float(halfwidth), menubuttony[1], 12, 1, menutext(12, 1)) != 3) return;
  if (buttonclicked(cx() - 350, cy() + 380,
                    3, 2, "x"))
    return;
  playsfx(SFX_M3 + (e.a < 5 ? e.a : 5), x);
  spawneffect(x, y, EFFECT_DIRT + UNCHAIN_DIRT1, cosdeg(i * 36.0f) * rnd(1, 7), 0);
  button(x, y, kind, 1, "");
  openpopup(POPUP_ALBUM);
}
