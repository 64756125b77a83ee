// The sticker album on the real game: stickers found in a level, the map's counter, the
// flight into the album, the rows' rewards and the help.
#include "solitaire/solitaire.h"
#include "stickers/albumfixture.h"

using namespace albumtest;

class Album : public ::testing::Test {};

namespace {
int effectsoftype(int type) {
  int count = 0;
  for (int i = 1; i <= EFFECT_SLOTS; i++) count += effect_type[i] == type;
  return count;
}
bool counterdrawn(int count) {
  for (const DrawRecord& d : harness_draws())
    if (d.text && d.str == "+" + std::to_string(count)) return true;
  return false;
}
}  // namespace

TEST_F(Album, AStickerFoundInALevelCountsOnTheMapAndFliesInOnlyWhenTheAlbumIsOpen) {
  int states[21] = {};
  for (int n = 1; n <= STICKERS; n++) states[n] = n == 7 ? STICKER_NONE : STICKER_PLACED;
  mapwithstickers(states, 1);
  EXPECT_TRUE(drawsof("stickercounter.png").empty()) << "nothing new yet";

  // In a level the card that hid the sticker was taken: the only sticker still missing is
  // the player's in that frame, and shows itself in the middle of the screen and flies off.
  maplevel = 8;
  starttransition(SCREEN_LEVEL);
  harness_until(inlevel, 300);
  ASSERT_TRUE(inlevel());
  boardevent(solitaireboard, EV_STICKERFOUND, 1);
  harness_frames(1);
  EXPECT_EQ(players[1].player_sticker[7], STICKER_NEW);
  harness_frames(60);
  EXPECT_FALSE(drawsof("sticker2-2.png").empty()) << "sticker 7 is row 2, column 2";
  harness_frames(120);

  entermap();
  harness_frames(1);
  countnewstickers();
  EXPECT_EQ(newstickers, 1);
  EXPECT_TRUE(counterdrawn(1));
  EXPECT_TRUE(drawnnear("stickercounter.png", float(halfwidth + 420), float(screenheight - 80)));
  harness_frames(300);
  EXPECT_EQ(players[1].player_sticker[7], STICKER_NEW) << "no flight while the album is shut";

  openalbum();
  harness_until([] { return players[1].player_sticker[7] >= STICKER_FLYING; }, 400);
  ASSERT_GE(players[1].player_sticker[7], STICKER_FLYING);
  EXPECT_EQ(effectsoftype(EFFECT_STICKERTOALBUM + 7), 1);
  harness_frames(1);  // the bar was drawn before the album sent it off
  EXPECT_FALSE(counterdrawn(1));
  // It flies to its place: row 2, column 2.
  for (int i = 1; i <= EFFECT_SLOTS; i++)
    if (effect_type[i] == EFFECT_STICKERTOALBUM + 7) {
      EXPECT_FLOAT_EQ(effect_vx[i], albumstickerx(2));
      EXPECT_FLOAT_EQ(effect_vy[i], albumrowy(2));
    }
  harness_until([] { return players[1].player_sticker[7] == STICKER_PLACED; }, 200);
  EXPECT_EQ(players[1].player_sticker[7], STICKER_PLACED);
}

TEST_F(Album, ARowPaysOnceAndOnlyWithAllFiveInPlace) {
  int states[21] = {};
  for (int n = 1; n <= 5; n++) states[n] = STICKER_PLACED;     // row 1 full
  for (int n = 6; n <= 9; n++) states[n] = STICKER_PLACED;     // row 2: one on its way
  states[10] = STICKER_NEW;
  mapwithstickers(states, 1);
  players[1].player_coins = 100;
  int reward1 = std::stoi(pricetext(2, 1)), reward2 = std::stoi(pricetext(2, 2));
  ASSERT_GT(reward1, 0);
  openalbum();
  harness_frames(1);
  ASSERT_NE(rowbutton(1), nullptr);
  EXPECT_EQ(rowbutton(1)->group, 2);
  EXPECT_EQ(rowbutton(2)->group, 1) << "a sticker of row 2 is not placed yet";
  EXPECT_EQ(rowbutton(3)->group, 1);
  EXPECT_EQ(rowbutton(1)->label, "    " + pricetext(2, 1));
  // Placed stickers in full colour, the others as dark silhouettes.
  EXPECT_TRUE(drawnnear("sticker1-3.png", albumstickerx(3), albumrowy(1)));
  for (const DrawRecord& d : drawsof("sticker3-1.png")) EXPECT_LT(d.r, 80);
  for (const DrawRecord& d : drawsof("sticker1-1.png")) EXPECT_GT(d.r, 200);

  // Clicks as fast as a hand can make them.
  const ButtonReport* b = rowbutton(1);
  harness_move(int(b->x), int(b->y));
  for (int i = 0; i < 6; i++) {
    harness_script("down 1");
    harness_frames(1);
    harness_script("up 1");
    harness_frames(1);
  }
  EXPECT_EQ(players[1].player_coins, 100 + reward1);
  EXPECT_EQ(players[1].player_stickerpage[1], 1);
  EXPECT_EQ(rowbutton(1)->group, -1);
  EXPECT_TRUE(drawnnear("hook.png", float(halfwidth + 530), albumrowy(1)));
  EXPECT_GT(effectsoftype(EFFECT_GLOWSPARK), 0);

  // Row 2 pays once its last sticker has landed.
  harness_until([] { return players[1].player_sticker[10] == STICKER_PLACED; }, 600);
  harness_frames(1);
  EXPECT_EQ(rowbutton(2)->group, 2);
  press(int(rowbutton(2)->x), int(rowbutton(2)->y));
  EXPECT_EQ(players[1].player_coins, 100 + reward1 + reward2);

  // Closing the album saves the profile.
  ASSERT_TRUE(clickbutton(gametext(15, 2)));
  harness_until(albumclosed, 40);
  players[1].player_coins = 0;
  players[1].player_stickerpage[1] = players[1].player_stickerpage[2] = 0;
  loadplayers(0);
  EXPECT_EQ(players[1].player_coins, 100 + reward1 + reward2);
  EXPECT_EQ(players[1].player_stickerpage[1], 1);
  EXPECT_EQ(players[1].player_stickerpage[2], 1);
  EXPECT_EQ(players[1].player_sticker[10], STICKER_PLACED);

  // Opened again, the paid rows stay paid.
  openalbum();
  harness_frames(1);
  EXPECT_EQ(rowbutton(1)->group, -1);
  EXPECT_EQ(rowbutton(2)->group, -1);
}

TEST_F(Album, TheHelpOpensByItselfOncePerProfile) {
  int states[21] = {};
  mapwithstickers(states, 0);
  openalbum();
  EXPECT_EQ(stickerhelpstate, 1);
  EXPECT_EQ(players[1].player_stickerhelp, 1);
  harness_frames(12);
  EXPECT_EQ(stickerhelpfade, STICKERHELP_FADE);
  EXPECT_TRUE(drawnnear("tut.png", float(halfwidth), float(halfheight)));
  // Under the help the album's buttons do nothing; Escape closes the help, not the album.
  ASSERT_TRUE(clickbutton(gametext(15, 2)));
  EXPECT_TRUE(albumopen());
  harness_key("escape");
  harness_frames(12);
  EXPECT_EQ(stickerhelpfade, 0);
  EXPECT_TRUE(albumopen());

  ASSERT_TRUE(clickbutton(gametext(15, 2)));
  harness_until(albumclosed, 40);
  openalbum();
  harness_frames(5);
  EXPECT_EQ(stickerhelpfade, 0) << "shown once is enough";
  // The help button brings it back, and its own button closes it.
  ASSERT_TRUE(clickbutton(gametext(15, 3)));
  harness_frames(12);
  EXPECT_EQ(stickerhelpfade, STICKERHELP_FADE);
  ASSERT_TRUE(clickbutton(gametext(15, 6)));
  harness_frames(12);
  EXPECT_EQ(stickerhelpfade, 0);
  ASSERT_TRUE(clickbutton(gametext(15, 2)));
  harness_until(albumclosed, 40);

  // The flag is in the profile's file; another profile sees the help on its first visit.
  players[1].player_stickerhelp = 0;
  loadplayers(0);
  EXPECT_EQ(players[1].player_stickerhelp, 1);
  resetplayer(2);
  currentplayer = 2;
  players[2].player_name = "Bo";
  openalbum();
  EXPECT_EQ(stickerhelpstate, 1);
  EXPECT_EQ(players[2].player_stickerhelp, 1);
}

TEST_F(Album, NewStickersWaitUnderTheHelpAndTheChecklistMakesRoomForTheAlbum) {
  int states[21] = {};
  for (int n = 1; n <= STICKERS; n++) states[n] = STICKER_NEW;
  mapwithstickers(states, 0);
  harness_frames(150);
  ASSERT_FALSE(drawsof("paper.png").empty());
  const float shown = drawsof("paper.png").back().y;
  EXPECT_GT(shown, 0.f) << "the checklist hangs on the map";

  openalbum();
  ASSERT_EQ(stickerhelpstate, 1);
  harness_frames(300);
  EXPECT_EQ(countnew(players[1].player_sticker), STICKERS) << "the help covers the album: nothing flies yet";
  // The checklist's paper (450 pixels high) is out of sight above the album.
  ASSERT_FALSE(drawsof("paper.png").empty());
  EXPECT_LT(drawsof("paper.png").back().y, -225.f);

  ASSERT_TRUE(clickbutton(gametext(15, 6)));
  harness_until([] { return players[1].player_sticker[3] >= STICKER_FLYING; }, 400);
  EXPECT_GE(players[1].player_sticker[3], STICKER_FLYING);

  ASSERT_TRUE(clickbutton(gametext(15, 2)));
  harness_until(albumclosed, 40);
  harness_frames(100);
  EXPECT_NEAR(drawsof("paper.png").back().y, shown, 2.f) << "back in its place on the map";
}
