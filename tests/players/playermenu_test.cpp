// The player popups as a player meets them over the main menu, with the real main loop:
// pointer clicks on the buttons drawn, characters typed into the platform's queue, Escape.
// After every step the player files and the active player in the settings file must agree
// with what the screen shows.
#include "harness/presses.h"
#include "harness/profiles.h"
#include "harness/screens.h"
#include "players/playerlayout.h"
#include "players/players.h"
#include "text/text.h"
#include "ui/uifixture.h"

using namespace uitest;

namespace {

// The name kept in the file of slot p: "" for a new profile.
std::string savedname(int p) {
  std::string bytes = harness_readfile(playerfilename(p));
  if (bytes.size() < size_t(PLAYER_FILEBYTES)) return "<short file>";
  return bytes.substr(PLAYER_FILEBYTES);
}

void typeframes(const std::string& latin1) {
  for (unsigned char c : latin1) harness_script("char " + std::to_string(c));
  harness_frames(int(latin1.size()) + 1);  // the entry takes one character a frame
}

void click(const std::string& label) {
  ASSERT_TRUE(clickbutton(label)) << "no button '" << label << "' in the last frame";
  harness_frames(1);
}

const ButtonReport* closecross() { return harness_buttonofkind(18); }

// The virtual y of the list row that shows slot s, 0 when it is not shown.
int rowy(int s) {
  int j = 0;
  for (int k = 1; k <= LIST_ROWS; k++) {
    int p = playerorder[k];
    if (p < 1 || p > maxplayers || players[p].player_name.empty()) continue;
    j++;
    if (p == s) return halfheight - 302 + 71 * j;
  }
  return 0;
}

int tiles() { return int(drawsof("ui/tilersmall").size()); }


}  // namespace

class PlayerMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness_bootmenu()) << "the game did not reach the main menu";
    ensurepictures();
    harness_frames(60);  // the menu's buttons slide into place
  }
  static void openlist() {
    click(menutext(12, 3));
    harness_frames(16);
    ASSERT_EQ(popupid, 103);
    ASSERT_EQ(popupanim, 16);
  }
  // The coin plan that follows a new profile belongs to the story's start; the test leaves it
  // the way a finished choice would, back at the menu.
  static void leavecoinplan() {
    ASSERT_EQ(popupid, 504);
    closepopup();
    harness_frames(17);
    ASSERT_EQ(popupid, 0);
  }
};

TEST_F(PlayerMenu, CreateCancelDuplicateAndDeleteKeepFilesAndSettingsInStep) {
  ASSERT_EQ(currentplayer, -1) << "a first run has no profile";

  // Play with no profile: the name entry for slot 1.
  click(menutext(12, 1));
  EXPECT_EQ(popupid, 105);
  EXPECT_EQ(entryfromplay, 1);
  EXPECT_EQ(currentplayer, 1);
  typeframes("Mara");
  EXPECT_EQ(players[1].player_name, "Mara");
  EXPECT_EQ(savedname(1), "") << "nothing is saved before the name is accepted";
  click(menutext(5, 3));
  EXPECT_EQ(popupid, 504) << "a new profile goes on to the coin plan";
  EXPECT_EQ(savedname(1), "Mara");
  EXPECT_EQ(settingsline(5), "1");
  leavecoinplan();

  // The list shows the one profile; a second one is begun and cancelled with the cross.
  openlist();
  EXPECT_EQ(tiles(), 2) << "one row, two halves";
  click(menutext(4, 4));
  EXPECT_EQ(popupid, 105);
  EXPECT_EQ(popupanim, 16) << "the entry opens at once";
  EXPECT_EQ(currentplayer, 2);
  typeframes("Zed");
  const ButtonReport* cross = closecross();
  ASSERT_TRUE(cross);
  harness_click(int(cross->x), int(cross->y));
  harness_frames(1);
  EXPECT_EQ(popupid, 103);
  EXPECT_EQ(popupanim, 16);
  EXPECT_EQ(currentplayer, 1);
  EXPECT_EQ(players[2].player_name, "");
  EXPECT_EQ(savedname(2), "");
  EXPECT_EQ(settingsline(5), "1");

  // A name taken by another profile (blanks around it do not count), confirmed with Enter:
  // the notice, and its button discards the new slot.
  harness_frames(1);
  click(menutext(4, 4));
  typeframes(" Mara ");
  harness_script("char 13");
  harness_frames(2);
  EXPECT_EQ(popupid, 398);
  EXPECT_EQ(nameduplicate, 1);
  harness_frames(16);
  click(menutext(6, 4));
  EXPECT_EQ(popupid, 103);
  EXPECT_EQ(currentplayer, 1);
  EXPECT_EQ(players[2].player_name, "");
  EXPECT_EQ(savedname(2), "");
  EXPECT_EQ(savedname(1), "Mara");
  EXPECT_EQ(settingsline(5), "1");

  // A second profile, accepted with OK.
  harness_frames(1);
  click(menutext(4, 4));
  typeframes("Ivo");
  click(menutext(5, 3));
  EXPECT_EQ(savedname(2), "Ivo");
  EXPECT_EQ(settingsline(5), "2");
  leavecoinplan();

  // Choose Mara in the list and delete her: Ivo becomes the active player.
  openlist();
  EXPECT_EQ(tiles(), 4);
  ASSERT_NE(rowy(1), 0);
  harness_click(halfwidth - 200, rowy(1));
  harness_frames(1);
  EXPECT_EQ(currentplayer, 1);
  click(menutext(4, 5));
  EXPECT_EQ(popupid, 106);
  EXPECT_EQ(popupanim, 16);
  click(menutext(6, 4));
  EXPECT_EQ(popupid, 103);
  EXPECT_EQ(currentplayer, 2);
  EXPECT_EQ(players[1].player_name, "");
  EXPECT_EQ(harness_readfile(playerfilename(1)).size(), size_t(PLAYER_FILEBYTES));
  EXPECT_EQ(settingsline(5), "2");
  harness_frames(1);
  EXPECT_EQ(tiles(), 2);

  // Back stores the choice and closes the list.
  click(menutext(4, 6));
  harness_frames(17);
  EXPECT_EQ(popupid, 0);
  EXPECT_EQ(settingsline(5), "2");

  // Deleting the last profile leaves nobody and closes the popup; play then begins slot 1.
  openlist();
  click(menutext(4, 5));
  click(menutext(6, 4));
  EXPECT_EQ(currentplayer, -1);
  EXPECT_EQ(popupdir, 2) << "the popup fades out";
  EXPECT_EQ(settingsline(5), "-1");
  EXPECT_EQ(savedname(2), "");
  harness_frames(17);
  EXPECT_EQ(popupid, 0);
  for (int p = 1; p <= maxplayers; p++) EXPECT_EQ(savedname(p), "") << p;
  click(menutext(12, 1));
  EXPECT_EQ(popupid, 105);
  EXPECT_EQ(currentplayer, 1);
}

TEST_F(PlayerMenu, EightProfilesDisableNew) {
  for (int s = 1; s <= 8; s++)
    harness_profile(s).name("P" + std::to_string(s)).coins(10 * s).save();
  currentplayer = 3;
  openlist();
  EXPECT_EQ(tiles(), 16);
  const ButtonReport* add = harness_button(menutext(4, 4));
  ASSERT_TRUE(add);
  EXPECT_EQ(add->group, -1);
  click(menutext(4, 4));
  EXPECT_EQ(popupid, 103) << "a disabled button takes no click";
  EXPECT_EQ(currentplayer, 3);
  for (int s = 9; s <= maxplayers; s++) EXPECT_EQ(savedname(s), "") << s;

  // With one deleted, a new profile takes the freed slot.
  click(menutext(4, 5));
  click(menutext(6, 4));
  EXPECT_EQ(savedname(3), "");
  harness_frames(1);
  EXPECT_EQ(tiles(), 14);
  ASSERT_EQ(harness_button(menutext(4, 4))->group, 2);
  click(menutext(4, 4));
  EXPECT_EQ(popupid, 105);
  EXPECT_EQ(currentplayer, 3);
}

TEST_F(PlayerMenu, RowsShowTheActiveAndTheHoveredPlayer) {
  harness_profile(1).name("Ada").coins(5).save();
  harness_profile(2).name("Bo").coins(50).save();
  harness_profile(3).name("Cy").coins(20).save();
  currentplayer = 1;
  click(menutext(12, 3));
  ASSERT_EQ(popupid, 103);
  EXPECT_EQ(playerorder[1], 2) << "most coins first";
  // A click on a row while the list still fades in does nothing.
  harness_click(halfwidth - 200, rowy(3));
  harness_frames(1);
  ASSERT_LT(popupanim, 16);
  EXPECT_EQ(currentplayer, 1);

  harness_frames(16);
  harness_move(halfwidth + 300, rowy(3));
  harness_frames(1);
  struct Row { int slot; const char* image; float alpha; };
  for (Row r : {Row{1, "tilersmalllight", 0.8f}, Row{3, "tilersmalllight", 1.0f},
                Row{2, "tilersmall.png", 0.8f}}) {
    int n = 0;
    for (const DrawRecord& d : drawsof("ui/tilersmall"))
      if (d.y == rowy(r.slot)) {
        n++;
        EXPECT_NE(d.image.find(r.image), std::string::npos) << r.slot << " " << d.image;
        EXPECT_NEAR(d.alpha, r.alpha, 0.01) << r.slot;
        EXPECT_EQ(d.sx, d.x < halfwidth ? 1 : -1) << "the right half is mirrored";
      }
    EXPECT_EQ(n, 2) << r.slot;
  }
  // Outside the band of 390 pixels either side the row is not hovered.
  harness_move(halfwidth + 391, rowy(3));
  harness_frames(1);
  for (const DrawRecord& d : drawsof("ui/tilersmall")) {
    if (d.y != rowy(3)) continue;
    EXPECT_NE(d.image.find("tilersmall.png"), std::string::npos);
  }
  harness_click(halfwidth + 300, rowy(3));
  harness_frames(1);
  EXPECT_EQ(currentplayer, 3);
}

TEST_F(PlayerMenu, EscapeLeavesEachPopupTheWayItsCrossDoes) {
  harness_profile(1).name("Ada").coins(5).save();
  currentplayer = 1;
  openlist();

  // The name entry returns to the list; Escape still held does not close the list too.
  click(menutext(4, 4));
  ASSERT_EQ(popupid, 105);
  typeframes("Eve");
  harness_keydown("escape");
  harness_frames(10);
  EXPECT_EQ(popupid, 103);
  EXPECT_EQ(popupdir, 1);
  EXPECT_EQ(currentplayer, 1);
  EXPECT_EQ(players[2].player_name, "");
  harness_keyup("escape");
  harness_frames(2);

  // The delete confirmation returns to the list and deletes nothing.
  click(menutext(4, 5));
  ASSERT_EQ(popupid, 106);
  harness_key("escape");
  harness_frames(2);
  EXPECT_EQ(popupid, 103);
  EXPECT_EQ(savedname(1), "Ada");

  // A fresh press closes the list and stores the active player.
  currentplayer = -1;
  harness_click(halfwidth - 200, rowy(1));
  harness_frames(30);  // a press counts once in 30 frames
  harness_key("escape");
  EXPECT_EQ(popupdir, 2);
  EXPECT_EQ(settingsline(5), "1");
  harness_frames(17);
  EXPECT_EQ(popupid, 0);

  // From the play button with nobody active: Escape leaves nobody active, and holding it
  // through the fade-out brings no popup back.
  for (int p = 1; p <= maxplayers; p++) resetplayer(p);
  currentplayer = -1;
  click(menutext(12, 1));
  ASSERT_EQ(popupid, 105);
  typeframes("Lu");
  harness_keydown("escape");
  harness_frames(40);
  harness_keyup("escape");
  EXPECT_EQ(popupid, 0);
  EXPECT_EQ(currentplayer, -1);
  EXPECT_EQ(entryfromplay, 0);
  EXPECT_EQ(players[1].player_name, "");
}

// With no profile the list is not an empty frame: it says how to begin, naming the button
// that does it, in the rows' font (slot 9, white); one profile replaces the hint by its row.
TEST_F(PlayerMenu, EmptyListSaysHowToBegin) {
  const std::string hint = menutext(4, 3);
  ASSERT_NE(hint.find(menutext(4, 4)), std::string::npos) << "the hint names the New button";
  std::string lines[2];
  int n = wraptextlines(hint, 800, 9, lines, 2);
  ASSERT_GE(n, 1);
  auto hintdraws = [&] {
    std::vector<DrawRecord> found;
    for (const DrawRecord& d : harness_draws())
      if (d.text && d.str == lines[0] && d.r > 0) found.push_back(d);  // not its shadow
    return found;
  };

  openlist();
  EXPECT_EQ(tiles(), 0);
  std::vector<DrawRecord> drawn = hintdraws();
  ASSERT_EQ(drawn.size(), 1u) << "the hint's first line, once";
  EXPECT_NEAR(drawn[0].x + textwidthfont(lines[0], 9) / 2.0f, halfwidth, 1.0f) << "centred";
  // Between the title and the buttons, inside the band of the eight rows.
  EXPECT_GT(drawn[0].y, halfheight - 231);
  EXPECT_LT(drawn[0].y, halfheight + 266);
  EXPECT_EQ(drawn[0].r, 255);
  EXPECT_EQ(drawn[0].b, 255);
  EXPECT_GT(drawn[0].alpha, 0.99f);

  // Leave the list, make one profile and open it again: a row, no hint.
  harness_key("escape");
  harness_frames(20);
  ASSERT_EQ(popupid, 0);
  harness_profile(1).name("Ada").coins(5).save();
  currentplayer = 1;
  harness_frames(30);  // the next Escape press counts again
  openlist();
  EXPECT_EQ(tiles(), 2);
  EXPECT_TRUE(hintdraws().empty());
}
