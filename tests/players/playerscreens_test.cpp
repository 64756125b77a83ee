// The player list, the name entry and deleting profiles, without drawing.
#include "platform/input.h"
#include "playerfixture.h"
#include "text/text.h"
#include "ui/ui.h"

namespace {

// The name checkname should give an empty entry: the trimmed menu text, or "Player" when that
// trims to nothing.
std::string defaultname() {
  std::string t = trimname(menutext(5, 5));
  return t.empty() ? "Player" : t;
}

std::string settingsline(int n) {
  std::string text;
  plat_readfile(userpath + "settings.txt", text);
  size_t at = 0;
  for (int i = 1; i < n; i++) at = text.find('\n', at) + 1;
  return text.substr(at, text.find_first_of("\r\n", at) - at);
}

// Each byte goes in as unsigned char, so a Latin-1 byte such as 0xE9 arrives as 233, not as a
// negative code.
void typetext(const std::string& latin1) {
  for (unsigned char c : latin1) input_char(c);
}

// Runs the name entry for as many frames as characters are waiting.
void typeframes(int n) {
  for (int i = 0; i < n; i++) nameentryinput();
}

}  // namespace

TEST_F(Players, EmptyNameBecomesTheDefaultName) {
  // Both an empty and an all-blank entry must be accepted; the players are reloaded before each
  // pass so the previous pass's result does not linger.
  for (const char* typed : {"", "   "}) {
    loadplayers(9999);
    currentplayer = 1;
    players[1].player_name = typed;
    EXPECT_TRUE(checkname()) << "'" << typed << "'";
    EXPECT_EQ(players[1].player_name, defaultname());
  }
}

// The clash check trims surrounding blanks and tabs, but compares case and inner blanks exactly.
TEST_F(Players, NamesThatDifferOnlyInBlanksAreTaken) {
  harness_profile(1).name("Mara").coins(10).save();
  harness_profile(14).name("Ivo").coins(10).save();
  struct Case { const char* typed; bool free; };
  for (Case c : {Case{" Mara ", false}, Case{"Mara", false}, Case{"\tIvo", false},
                 Case{"mara", true}, Case{"Ma ra", true}, Case{"Mara2", true}}) {
    // Reset for each case, because a clash sets nameduplicate and switches popupid to 398, which
    // would carry into the next case.
    currentplayer = 2;
    nameduplicate = 0;
    popupid = 105;
    players[2].player_name = c.typed;
    EXPECT_EQ(checkname(), c.free) << c.typed;
    EXPECT_EQ(nameduplicate, c.free ? 0 : 1) << c.typed;
    EXPECT_EQ(popupid, c.free ? 105 : 398) << c.typed;
  }
  // A slot does not clash with its own name.
  currentplayer = 1;
  players[1].player_name = "Mara";
  EXPECT_TRUE(checkname());
}

// The ranking puts more coins first and breaks ties by slot: 7 (90), then 3, 5, 12 (50 each), then
// the coinless slots in slot order.
TEST_F(Players, EqualCoinsKeepSlotOrder) {
  players[3].player_coins = 50;
  players[7].player_coins = 90;
  players[5].player_coins = 50;
  players[12].player_coins = 50;
  players[5].player_stars[1] = 3;
  players[5].player_stars[200] = 2;
  // Only stars up to level 200 count, so slot 5's sum is 3 + 2 = 5.
  players[5].player_stars[201] = 3;  // beyond the levels that count
  rankplayers();
  std::vector<int> order(playerorder + 1, playerorder + 16);
  EXPECT_EQ(order, (std::vector<int>{7, 3, 5, 12, 1, 2, 4, 6, 8, 9, 10, 11, 13, 14, 15}));
  EXPECT_EQ(players[5].player_starsum, 5);
}

// newplayer takes the lowest empty slot, makes it active and opens the entry (105); acceptname
// saves it and moves on to the coin plan (504).
TEST_F(Players, EightProfilesDisableNewAndSlotsThirteenOnStayUnused) {
  loadplayers(9999);
  rankplayers();
  // With no profile there is nothing to delete.
  EXPECT_FALSE(deleteplayerenabled());
  for (int n = 1; n <= 8; n++) {
    // The ranking is refreshed before each check, since the check follows the newly named slot.
    rankplayers();
    ASSERT_TRUE(newplayerenabled()) << n;
    int s = newplayer();
    EXPECT_EQ(s, n);
    EXPECT_EQ(currentplayer, n);
    EXPECT_EQ(popupid, 105);
    EXPECT_GE(players[s].player_id, 0);
    EXPECT_LE(players[s].player_id, 100000);
    players[s].player_name = "P" + std::to_string(n);
    acceptname();
    EXPECT_EQ(popupid, 504);
  }
  rankplayers();
  EXPECT_EQ(shownplayers(), 8);
  EXPECT_FALSE(newplayerenabled());
  // Once eight profiles are shown, newplayer refuses with 0 and leaves the active player
  // unchanged.
  EXPECT_EQ(newplayer(), 0);
  EXPECT_EQ(currentplayer, 8);
  // A freed slot is the one a new profile takes.
  players[3].player_name = "";
  rankplayers();
  EXPECT_TRUE(newplayerenabled());
  EXPECT_EQ(newplayer(), 3);
  players[3].player_name = "P3";
  // With slots 1..12 taken (files of older sessions), the play button with nobody selected
  // opens the list instead of using slots 13..15 or overwriting a profile.
  for (int s = 9; s <= 12; s++) harness_profile(s).name("Q" + std::to_string(s)).coins(0).save();
  currentplayer = -1;
  popupid = 0;
  // With every one of slots 1..12 named, no free slot is offered, so the list (103) opens and
  // nobody becomes active.
  createfirstplayer();
  EXPECT_EQ(popupid, 103);
  EXPECT_EQ(currentplayer, -1);
  EXPECT_EQ(entryfromplay, 0);
  for (int s = 13; s <= 15; s++) EXPECT_EQ(players[s].player_name, "") << s;
  for (int s = 1; s <= 12; s++) EXPECT_NE(players[s].player_name, "") << s;
}

// Slot 2 is taken, so the new profile gets slot 1, and previousplayer keeps 2 for a cancel. The
// queue A, n, a, x, backspace, space, 0xE9 yields "Ana \xE9"; the refused characters add nothing.
TEST_F(Players, NameEntryFromTheTypedCharacterQueue) {
  loadplayers(9999);
  harness_profile(2).name("Bo").coins(0).save();
  currentplayer = 2;
  rankplayers();
  int s = newplayer();
  ASSERT_EQ(s, 1);
  EXPECT_EQ(previousplayer, 2);
  typetext("Ana");
  input_char(0x4E2D);  // a character outside ISO 8859-1 is refused
  input_char(27);      // so are control characters
  typetext("x");
  input_char(8);       // backspace
  typetext(" \xE9");   // a Latin-1 letter is kept as its byte
  typeframes(1);
  EXPECT_EQ(players[1].player_name, "A") << "one character a frame";
  typeframes(8);
  EXPECT_EQ(players[1].player_name, "Ana \xE9");
  // Until Enter the file holds only the integer part and no name bytes.
  EXPECT_EQ(file(1).size(), size_t(PLAYER_FILEBYTES)) << "nothing saved before Enter";
  input_char(13);
  typeframes(1);
  EXPECT_EQ(popupid, 504);
  // The name is stored as raw bytes right after the integer part.
  EXPECT_EQ(file(1).substr(PLAYER_FILEBYTES), "Ana \xE9");
  EXPECT_EQ(settingsline(5), "1");
}

TEST_F(Players, TakenNameIsDiscardedAndTheListReturns) {
  loadplayers(9999);
  harness_profile(1).name("Lu").coins(10).save();
  currentplayer = 1;
  rankplayers();
  ASSERT_EQ(newplayer(), 2);
  // Three characters plus Enter fit in four frames; the leading blank is trimmed, so the name
  // clashes with slot 1 and the notice (398) opens.
  typetext(" Lu");
  input_char(13);
  typeframes(4);
  EXPECT_EQ(popupid, 398);
  EXPECT_EQ(nameduplicate, 1);
  input_char(8);  // editing clears the notice
  typeframes(1);
  EXPECT_EQ(nameduplicate, 0);
  // Sets the clashing name directly, since the backspace above shortened it.
  players[2].player_name = "Lu";
  EXPECT_FALSE(checkname());
  // Discarding the new slot returns to the previous player and the list, and leaves the file
  // without a name.
  deleteactiveplayer();  // the notice's button discards the new slot
  EXPECT_EQ(players[2].player_name, "");
  EXPECT_EQ(currentplayer, 1);
  EXPECT_EQ(popupid, 103);
  EXPECT_EQ(file(2).size(), size_t(PLAYER_FILEBYTES));
  EXPECT_EQ(settingsline(5), "1");
}

TEST_F(Players, CancelReturnsToThePreviousPlayerOrToNone) {
  loadplayers(9999);
  harness_profile(1).name("Ed").coins(10).save();
  currentplayer = 1;
  rankplayers();
  ASSERT_EQ(newplayer(), 2);
  typetext("Zoe");
  typeframes(3);
  // Cancel drops the typed name and restores previousplayer, here slot 1, with the list shown
  // again.
  cancelname();
  EXPECT_EQ(players[2].player_name, "");
  EXPECT_EQ(currentplayer, 1);
  EXPECT_EQ(popupid, 103);
  EXPECT_EQ(settingsline(5), "1");

  // From the main menu's play button with nobody selected: cancelling leaves nobody.
  currentplayer = -1;
  popupid = 0;
  // From the play button the entry is marked entryfromplay and takes slot 2, since slot 1 holds
  // Ed.
  createfirstplayer();
  EXPECT_EQ(entryfromplay, 1);
  EXPECT_EQ(currentplayer, 2) << "the first free slot, never a profile that exists";
  EXPECT_EQ(popupid, 105);
  // Cancelling there leaves nobody active and fades the popup out instead of showing the list.
  cancelname();
  EXPECT_EQ(currentplayer, -1);
  EXPECT_EQ(previousplayer, -1);
  EXPECT_EQ(entryfromplay, 0);
  EXPECT_EQ(popupdir, 2) << "the popup fades out";
  EXPECT_EQ(players[1].player_name, "Ed");
  EXPECT_EQ(file(1).substr(PLAYER_FILEBYTES), "Ed");
}

TEST_F(Players, DeletingTheLastProfileLeavesNoActivePlayer) {
  loadplayers(9999);
  harness_profile(3).name("Ann").coins(500).save();
  harness_profile(6).name("Ben").coins(20).save();
  // Stars and coins are saved first, so the delete must clear more than the name.
  players[3].player_stars[4] = 3;
  saveplayer(3);
  currentplayer = 3;
  deleteactiveplayer();
  EXPECT_EQ(players[3].player_name, "");
  EXPECT_EQ(players[3].player_coins, 0);
  EXPECT_EQ(file(3).size(), size_t(PLAYER_FILEBYTES));
  EXPECT_EQ(currentplayer, 6);
  EXPECT_EQ(popupid, 103);
  EXPECT_EQ(settingsline(5), "6");
  // Deleting the last profile leaves -1, both in memory and in the settings.
  deleteactiveplayer();
  EXPECT_EQ(currentplayer, -1);
  EXPECT_EQ(popupdir, 2) << "the popup fades out";
  EXPECT_EQ(settingsline(5), "-1");
  rankplayers();
  EXPECT_FALSE(deleteplayerenabled());
  // The play button then starts a new profile in slot 1.
  createfirstplayer();
  EXPECT_EQ(currentplayer, 1);
  typetext("Cy");
  input_char(13);
  typeframes(3);
  EXPECT_EQ(popupid, 504);
  EXPECT_EQ(entryfromplay, 0);
  // Reloading the players shows the name reached the file.
  loadplayers(0);
  EXPECT_EQ(players[1].player_name, "Cy");
  // Deleting with nobody selected touches no file.
  currentplayer = -1;
  // With nobody active no file changes, but the remaining profile, slot 1, becomes active.
  deleteactiveplayer();
  EXPECT_EQ(currentplayer, 1);
  EXPECT_EQ(players[1].player_name, "Cy");
}

TEST_F(Players, ChoosingARowAndLeavingTheListStoresTheActivePlayer) {
  loadplayers(9999);
  harness_profile(4).name("Dee").coins(10).save();
  currentplayer = -1;
  popupid = 103;
  selectplayer(9);  // an empty slot cannot be chosen
  EXPECT_EQ(currentplayer, -1);
  selectplayer(4);
  leaveplayerlist();
  EXPECT_EQ(currentplayer, 4);
  EXPECT_EQ(popupdir, 2) << "the popup fades out";
  EXPECT_EQ(settingsline(5), "4");
}
