// The stickers' state and pictures, and the map's count of new stickers.
#include <string>

#include "core/core.h"
#include "core/images.h"
#include "map/map.h"
#include "players/players.h"
#include "stickers/stickers.h"

int stickerflying = 0;
Image stickerimage[21];
Image stickerhookimage, stickertilerimage, stickerarrowimage, stickertutimage;
int newstickers = 0;
int stickerhelpstate = 0, stickerhelpfade = 0;

void resetstickers() {
  stickerflying = 0;
  newstickers = 0;
  resetstickerhelp();
  for (Image& i : stickerimage) i = Image();
  stickerhookimage = stickertilerimage = stickerarrowimage = stickertutimage = Image();
}

void loadstickergraphics() {
  writelog("i", "loadstickerstuff()");
  stickerhookimage = loadimg("data\\/sticker/hook.png");
  stickertilerimage = loadanimimg("data\\/sticker/tiler.png", 242, 54, 4);
  stickerarrowimage = loadanimimg("data\\/sticker/arrow.png", 205, 54, 4);
  for (int n = 1; n <= STICKERS; n++)
    stickerimage[n] = loadimg("data\\/sticker/sticker" + std::to_string(stickerrow(n)) + "-" +
                              std::to_string(stickercolumn(n)) + ".png");
}

void resetstickerhelp() { stickerhelpstate = stickerhelpfade = 0; }

void countnewstickers() { newstickers = countnew(players[mapplayer()].player_sticker); }

// The rows keep clear of the frame's title plate above and of the ribbon under the last row.
float albumrowy(int k) { return float(ALBUM_ROWSTEP * k + ALBUM_ROW0); }
float albumstickerx(int c) { return float(halfwidth - 630 + 160 * c); }
