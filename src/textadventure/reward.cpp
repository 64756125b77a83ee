// The reward display that follows the closing button of a path with a rewarding choice:
// turning rays, the emblem shrinking into place with a flare, and what was won or lost.
#include <algorithm>
#include <cmath>

#include "audio/audio.h"
#include "core/core.h"
#include "core/images.h"
#include "text/text.h"
#include "textadventure/episodeimages.h"
#include "textadventure/textadventure.h"
#include "ui/ui.h"

void showreward(float p) {
  float cx = float(halfwidth), cy = float(halfheight);
  float previous = plat_getalpha(), base = previous * p;
  RewardLook look = episoderewardlook(episode);
  int g = look.good ? 1 : 0;
  float fade = rewardframes > REWARD_SKIPTO ? std::max(0.0f, (REWARD_FRAMES - rewardframes) * 0.05f)
                                            : 1.0f;
  int rf = ++rewardframes;
  float a = base * fade;

  // Rays turning to and fro, drawn twice, the second time mirrored.
  float angle = 30 * sindeg(2.0f * framecount), size = std::min(1.0f, 0.02f * rf);
  setalphaclamped(std::min(1.0f, 0.05f * rf) * a);
  drawimgrotscaled(episodeshineimage[g], cx, cy, angle, size, size, 0);
  drawimgrotscaled(episodeshineimage[g], cx, cy, -angle, -size, size, 0);

  float grow = std::min(1.0f, 0.04f * rf);
  setalphaclamped(grow * a);
  drawimgrotscaled(episoderesultimage[g], cx, cy, 0, 2 - grow, 2 - grow, 0);

  if (rf <= REWARD_FLAREFRAMES) {
    setalphaclamped(sindeg(2.0f * rf) * a);
    drawimgframerotscaled(episodeflareimage[g], cx, cy, (rf / 2) % 32, 32, 0, 2, 2);
  }

  if (look.line > 0) {
    setalphaclamped(std::max(0.0f, std::min(1.0f, 0.04f * (rf - 50))) * a);
    drawtext(adventuretext(episode, look.line) + ":", cx + 140, cy - 60, 1, 1);
    drawtext(adventuretext(episode, look.line + 1), cx + 140, cy + 10, 1, 9);
  }
  // Skips to the fade-out (once: pressed again during the fade-out it would start it anew).
  if (buttonclicked(cx, cy + 200, BUTTON_TEXT, 2, adventuretext(0, 2)) &&
      rewardframes < REWARD_SKIPTO)
    rewardframes = REWARD_SKIPTO;
  plat_setalpha(previous);

  if (rf == 2) playsfx(look.good ? SFX_TEXTADVENTURE_CASH : SFX_TEXTADVENTURE_FAILURE, cx);
  if (rewardframes > REWARD_FRAMES) rewardshow = 0;
}
