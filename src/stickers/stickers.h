// Stickers and the album. Levels hide a sticker under a card now and then; found, it waits
// as new (the map counts it) until the album (popup 508, opened from the map's bottom bar)
// is open, and then flies into its place. A row of five placed stickers pays its reward once.
// A sticker's life and the rows' payment are in the rules library (stickers/stickerrules.h).
#pragma once

#include "platform/platform.h"
#include "stickers/stickerrules.h"

enum {
  ALBUM_ROWSPARKS = 10,
  STICKERHELP_FADE = 10,       // frames of the help overlay's fade in or out
  ALBUM_ROW0 = 85,             // row k's centre is at y = ALBUM_ROW0 + ALBUM_ROWSTEP * k
  ALBUM_ROWSTEP = 160
};

extern int stickerflying;        // 1 while a sticker award runs over the level
extern Image stickerimage[21];   // the 20 sticker pictures
extern Image stickerhookimage, stickertilerimage, stickerarrowimage, stickertutimage;
extern int newstickers;          // stickers found and not yet in the album (the map's counter)
extern int stickerhelpstate;     // the album's help: 0 none, 1 showing, 2 closing
extern int stickerhelpfade;      // 0..10

void resetstickers();
void loadstickergraphics();   // the album's pictures and the 20 stickers, once at start
void resetstickerhelp();      // the map does this when it is entered
void countnewstickers();      // sets newstickers for the current player
void showalbum();             // popup 508
void drawstickerhelp();       // the help overlay, at the end of the album's frame
void openstickerhelp();
// The album's row k (1..4) in screen pixels: its y, and sticker column c's x.
float albumrowy(int k);
float albumstickerx(int c);
