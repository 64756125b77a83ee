// Whole levels through the real main loop: a simple player clicks the cards and the talon
// where they are drawn until the level ends, presses the result screen's buttons by their
// labels, and the save file must hold what the result gave. A level left in the middle
// through the level menu must come back with the same board.
#include "levelplayer.h"

using namespace leveltest;

namespace {

// An empty fixture: every test boots its own level through bootlevel, so nothing is set up or torn
// down here.
class Playthrough : public ::testing::Test {};

// Plays until a card from the board lies on the stable; returns its slot (0: none could).
int playacard() {
  // At most 60 moves are made. A move taken while no slot was playable changes the board without a
  // card to report, so the scan runs again on the new board.
  for (int i = 0; i < 60; i++) {
    const Board& b = solitaireboard;
    int fits = 0;
    // Slots run from 1 to BOARD_SLOTS, and the scan stops at the lowest playable one, so fits is
    // that slot or 0.
    for (int s = 1; s <= BOARD_SLOTS && !fits; s++)
      if (b.card[s].playable) fits = s;
    playmove();  // the first card that fits, when there is one
    if (fits) {
      // Waits for ready so that the card has landed before the caller reads the board. The undo
      // tests read undorank right after this returns.
      harness_until(ready, 100);
      return fits;
    }
  }
  // Reached only when 60 moves passed without a playable card at the time of any of them.
  return 0;
}

TEST_F(Playthrough, WonLevelGoesToTheMapWithItsStarsAndCoinsSaved) {
  RecordingScope recording;
  Boot boot;
  boot.level = 9;
  boot.record = recordfile("win");
  // With recording on, the frames file is written empty before the boot, so the run's frames start
  // from an empty file.
  if (!boot.record.empty()) harness_writefile(recordfolder() + "/win.frames", "");
  bootlevel(boot);
  ASSERT_TRUE(ready()) << "the level did not start";
  notemoment("win", "play");
  // Players are indexed from 1, and the later checks index players by this number.
  int p = currentplayer;
  ASSERT_GE(p, 1);
  // Taken before any move, so the final check can add exactly what the level paid.
  int coinsbefore = players[p].player_coins;
  int played = 0;
  // Ends when the game leaves GAME_PLAYING, when playmove makes no move, or after 200 board cards.
  // Played counts only moves that lowered cardsremaining, so a talon draw leaves it unchanged.
  while (solitaireboard.gamestat == GAME_PLAYING && played < 200) {
    int before = cardsremaining;
    if (!playmove()) break;
    played += cardsremaining < before;
  }
  // A positive leveldone means the level has ended. The result is read only after that.
  harness_until([] { return leveldone > 0; }, 400);
  ASSERT_EQ(gameresult, RESULT_WON) << "at most 12 cards can be left, and 12 still win";
  int stars = wonstars;
  EXPECT_GE(stars, 1);
  // The result's values and buttons are checked only once leveldone has passed 760.
  harness_until([] { return leveldone > 760; }, 1000);
  notemoment("win", "result");
  // Truncated toward zero: 41 coins times 1.25 gives 51.25, and levelpaid is 51.
  int levelpaid = int(levelcoins * winmultiplier);
  EXPECT_GT(levelcoins, 0) << "every card played pays";
  // The star pay is added to the level's pay. For example, levelpaid 51 with 2 stars at 5 coins a
  // star gives 61.
  int paid = levelpaid + stars * starcoins(players[p].player_coinplan);
  // Checked before any button is pressed, so the coins must already hold the win.
  EXPECT_EQ(players[p].player_coins, coinsbefore + paid) << "the win is booked when it is decided";
  ASSERT_TRUE(clickbutton(gametext(8, 5)));
  harness_until([] { return screenstate == SCREEN_MAP; }, 200);
  EXPECT_EQ(screenstate, SCREEN_MAP);

  // After readsaved(p) the checks read players[16], not players[p], and compare it with values
  // taken from the live game.
  readsaved(p);
  EXPECT_EQ(players[16].player_stars[9], stars);
  EXPECT_EQ(players[16].player_coins, coinsbefore + paid);
  EXPECT_EQ(players[16].adload, 0) << "a finished level is not resumed";
  EXPECT_EQ(players[16].player_levelcoins, 0);
  EXPECT_EQ(players[16].beststreak, 0);
}

TEST_F(Playthrough, LostLevelGoesToTheMapWithNothingGained) {
  RecordingScope recording;
  Boot boot;
  boot.level = 8;
  // The level file comes from the ravenlevel(8) fixture, so this level cannot be won.
  boot.levelfile = fixturelevelfile([] { ravenlevel(8); });
  boot.record = recordfile("lose");
  if (!boot.record.empty()) harness_writefile(recordfolder() + "/lose.frames", "");
  bootlevel(boot);
  ASSERT_TRUE(ready());
  int p = currentplayer;
  int coinsbefore = players[p].player_coins;
  playtoend();
  ASSERT_EQ(gameresult, RESULT_LOST) << "the card under the raven is always left";
  EXPECT_EQ(wonstars, 0);
  // The lost result is waited for only until leveldone passes 200, not the 760 of a win.
  harness_until([] { return leveldone > 200; }, 400);
  notemoment("lose", "result");
  ASSERT_TRUE(clickbutton(gametext(8, 5)));
  harness_until([] { return screenstate == SCREEN_MAP; }, 200);
  EXPECT_EQ(screenstate, SCREEN_MAP);
  // The map is reached through losereset(), as the log shows.
  EXPECT_TRUE(harness_logcontains("losereset()"));

  readsaved(p);
  EXPECT_EQ(players[16].player_stars[8], 0);
  // The cards played in the level paid nothing into the save.
  EXPECT_EQ(players[16].player_coins, coinsbefore) << "a lost level pays nothing";
  EXPECT_EQ(players[16].adload, 0);
  EXPECT_EQ(players[16].player_levelcoins, 0);
}

TEST_F(Playthrough, LeavingInTheMiddleOfAnUndoSavesItAsDone) {
  Boot boot;
  boot.level = 13;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  int p = currentplayer;
  // Exactly one undo, so the press spends the last one and the save must show none left.
  players[p].player_undos = 1;
  int slot = playacard();
  ASSERT_GT(slot, 0);
  // The newest undo entry sits at index undocount, and it holds the played card's rank. It is read
  // before the undo starts.
  int rank = solitaireboard.undorank[solitaireboard.undocount];
  int entries = solitaireboard.undocount, left = cardsremaining;
  // Starts the undo at the point the undo tests press. Escape follows at once, so the menu opens
  // while the undo still runs.
  press(halfwidth + 240, screenheight - 50);
  harness_key("escape");
  harness_frames(18);
  ASSERT_EQ(popupid, POPUP_INGAME);
  // The map button of the in-game menu, pressed before the undo has had time to finish.
  ASSERT_TRUE(clickbutton(menutext(13, 3)));  // to the map while the undo runs
  harness_until([] { return screenstate == SCREEN_MAP; }, 200);
  readsaved(p);
  EXPECT_EQ(players[16].adload, 1);
  // Although the undo was cut short by leaving, the save holds the undo's finished board: the card
  // back in its slot and one entry fewer.
  EXPECT_EQ(players[16].board.card_value[slot], rank) << "the card is saved back on the board";
  EXPECT_EQ(players[16].board.undo_count, entries - 1);
  EXPECT_EQ(players[16].player_undos, 0);

  // The second boot reads the save that the first session just wrote, from the same user folder.
  boot.userdir = harness_userdir();
  bootlevel(boot);
  ASSERT_TRUE(ready());
  EXPECT_EQ(solitaireboard.card[slot].value, rank);
  // The resumed board has the played card back, one more than after the play.
  EXPECT_EQ(cardsremaining, left + 1);
}

// What the player sees of a board: where each card lies, what it is, how it shows.
struct Seen {
  // Eight numbers per board slot in a fixed order, followed by the talon's cards.
  std::vector<int> cards;
  int taloncount, stablecard, stablerank, undocount, beststreak;
  bool operator==(const Seen& o) const {
    return cards == o.cards && taloncount == o.taloncount && stablecard == o.stablecard &&
           stablerank == o.stablerank && undocount == o.undocount && beststreak == o.beststreak;
  }
};
Seen seen() {
  const Board& b = solitaireboard;
  Seen s{{}, b.taloncount, b.stablecard, b.stablerank, b.undocount, b.beststreak};
  for (int i = 1; i <= BOARD_SLOTS; i++) {
    const BoardCard& c = b.card[i];
    // The fixed order lets snapshots compare slot by slot. For example, slot 3's faceup is at
    // index (3-1)*8+5 = 21.
    for (int v : {c.value, c.suit, c.homex, c.homey, c.angle, c.faceup, c.obstacle, c.pile})
      s.cards.push_back(v);
  }
  // Talon cards 1 to taloncount are appended, so a talon of a different length also changes the
  // vector's size.
  for (int i = 1; i <= b.taloncount; i++) s.cards.push_back(b.talon[i]);
  return s;
}

TEST_F(Playthrough, LevelLeftThroughTheLevelMenuComesBackWithTheSameBoard) {
  Boot boot;
  boot.level = 11;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  for (int i = 0; i < 8; i++) playmove();
  harness_until(ready, 300);
  // Proves that the eight moves removed cards, so the resumed board differs from a fresh deal.
  ASSERT_GT(levelcoins, 0) << "some cards were played";
  Seen before = seen();
  // Taken before leaving, so they can be compared with the resumed session.
  int coins = levelcoins, score = levelscore, p = currentplayer;
  std::string user = harness_userdir();

  harness_key("escape");
  harness_frames(20);
  ASSERT_EQ(popupid, POPUP_INGAME);
  ASSERT_TRUE(clickbutton(menutext(13, 3)));  // to the map
  harness_until([] { return screenstate == SCREEN_MAP; }, 200);
  readsaved(p);
  EXPECT_EQ(players[16].adload, 1) << "the level is kept to be resumed";
  EXPECT_EQ(players[16].player_levelcoins, coins);

  // The next session starts the same map point: the board is the one left.
  boot.userdir = user;
  // Same level and the same user folder, so the save left by the first session is loaded.
  bootlevel(boot);
  ASSERT_TRUE(ready());
  EXPECT_EQ(currentplayer, p);
  EXPECT_TRUE(seen() == before) << "the resumed board differs from the one left";
  EXPECT_EQ(levelcoins, coins);
  EXPECT_EQ(levelscore, score);
  // Once resumed, the saved flag is cleared, so a later boot deals anew.
  EXPECT_EQ(players[p].adload, 0) << "resumed: the record's copy is no longer a level to resume";
  int talon = solitaireboard.taloncount, left = cardsremaining;
  ASSERT_TRUE(playmove()) << "the resumed level takes moves";
  harness_until(ready, 100);
  // A move either takes a board card or draws from the talon, and either one shows that the board
  // takes input.
  EXPECT_TRUE(cardsremaining < left || solitaireboard.taloncount < talon);
}

TEST_F(Playthrough, AnUndoBringsThePlayedCardBackToItsPlace) {
  Boot boot;
  boot.level = 13;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  int p = currentplayer;
  // Two undos, so the single press can be checked as charging exactly one, right away and before
  // the undo ends.
  players[p].player_undos = 2;
  int slot = playacard();
  ASSERT_GT(slot, 0) << "no card could be played";
  int rank = solitaireboard.undorank[solitaireboard.undocount];
  int talon = solitaireboard.taloncount, remaining = cardsremaining;
  press(halfwidth + 240, screenheight - 50);
  EXPECT_EQ(players[p].player_undos, 1);
  // The undo is given 110 frames to finish before the board is read.
  harness_frames(110);
  EXPECT_EQ(solitaireboard.card[slot].value, rank) << "the card is back on the board";
  EXPECT_EQ(cardsremaining, remaining + 1);
  // The undone move was a board card, so the talon is untouched.
  EXPECT_EQ(solitaireboard.taloncount, talon);
  EXPECT_EQ(players[p].player_undoused, 1);
}

}  // namespace

namespace {

// True if any draw record's image name contains part anywhere in it.
bool anydraw(const std::string& part) {
  for (const DrawRecord& d : harness_draws())
    if (d.image.find(part) != std::string::npos) return true;
  return false;
}

// Plays the raven level until no move is left (the card under the raven stays).
void playuntilstuck() {
  // The loop has an empty body: playmove does the work and stops the loop once no move is made.
  while (solitaireboard.gamestat == GAME_PLAYING && playmove()) {
  }
}

TEST(NoMoreMoves, AWildcardInHandOpensThePanelAndTheGiveUpButtonEndsTheGame) {
  Boot boot;
  boot.level = 8;
  boot.levelfile = fixturelevelfile([] { ravenlevel(8); });
  boot.record = recordfile("nomoves");
  RecordingScope scope;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  int p = currentplayer;
  // Set on the board directly. This one wildcard is what turns being stuck into the panel instead
  // of an end.
  solitaireboard.wildcards[5] = 1;  // the player brought wildcard 5 into the level
  playuntilstuck();
  harness_until([] { return popupid == POPUP_NOMOVES; }, 100);
  ASSERT_EQ(popupid, POPUP_NOMOVES) << "a wildcard could still help: the player is asked";
  // With the panel open the game is not over yet.
  EXPECT_EQ(solitaireboard.gamestat, GAME_PLAYING);
  harness_frames(16);
  notemoment("nomoves", "panel");
  ASSERT_TRUE(clickbutton(gametext(13, 3)));  // keep looking
  harness_frames(20);
  EXPECT_EQ(popupid, 0);
  harness_frames(30);
  // Still stuck, but after 30 more frames the panel has not reopened.
  EXPECT_EQ(popupid, 0) << "the panel does not come back in this level";
  EXPECT_EQ(solitaireboard.gamestat, GAME_PLAYING);
  ASSERT_TRUE(clickbutton(gametext(13, 2)));  // the give-up button beside the stable
  // Checked with no frames in between: the give-up ends the game in the click itself.
  EXPECT_EQ(solitaireboard.gamestat, GAME_END);
  harness_until([] { return leveldone > 0; }, 100);
  EXPECT_EQ(gameresult, RESULT_LOST);
  // The unused wildcard is still the player's after the loss.
  EXPECT_EQ(players[p].player_powerup[5], 1) << "giving up keeps the wildcard";
}

TEST(NoMoreMoves, WithNothingInHandTheGameEndsByItself) {
  Boot boot;
  boot.level = 8;
  boot.levelfile = fixturelevelfile([] { ravenlevel(8); });
  bootlevel(boot);
  ASSERT_TRUE(ready());
  playuntilstuck();
  harness_until([] { return solitaireboard.gamestat != GAME_PLAYING; }, 100);
  EXPECT_EQ(solitaireboard.gamestat, GAME_END);
  EXPECT_EQ(popupid, 0);
  // The global count and the board's count agree once the game has ended.
  EXPECT_EQ(cardsremaining, solitaireboard.cardsremaining);
  EXPECT_GE(cardsremaining, 1);
}

TEST(LevelBoard, ACardThatDoesNotFitShowsTheInvalidSignAndStays) {
  Boot boot;
  boot.level = 7;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  const Board& b = solitaireboard;
  int slot = 0;
  // The first slot a player can click whose card is not a legal move on the stable.
  for (int s = 1; s <= BOARD_SLOTS && !slot; s++)
    if (cardclickable(b, s) && !legalmove(b, s)) slot = s;
  ASSERT_GT(slot, 0) << "every free card fits the first stable card";
  int stable = b.stablecard, left = cardsremaining;
  press(cardx(slot), cardy(slot));
  // Five frames for the invalid sign to be drawn.
  harness_frames(5);
  EXPECT_TRUE(anydraw("invalid-sign"));
  EXPECT_EQ(b.stablecard, stable);
  EXPECT_EQ(cardsremaining, left);
  // A nonzero value means the card still lies in its slot.
  EXPECT_GT(b.card[slot].value, 0);
}

TEST(LevelBoard, TheRestartPopupDealsTheLevelAnew) {
  Boot boot;
  boot.level = 7;
  bootlevel(boot);
  ASSERT_TRUE(ready());
  for (int i = 0; i < 4; i++) playmove();
  harness_until(ready, 200);
  int talon = solitaireboard.taloncount, left = cardsremaining;
  ASSERT_TRUE(talon < 40 || left < 12) << "the player made moves";
  harness_key("escape");
  harness_frames(20);
  // Restart opens POPUP_RESTART, and menutext(15, 4) on it confirms.
  ASSERT_TRUE(clickbutton(menutext(13, 9)));  // restart
  harness_frames(20);
  ASSERT_EQ(popupid, POPUP_RESTART);
  ASSERT_TRUE(clickbutton(menutext(15, 4)));
  harness_until(ready, 600);
  ASSERT_TRUE(ready());
  EXPECT_EQ(cardsremaining, 12) << "a new deal, not the board left";
  EXPECT_EQ(levelcoins, 0);
  // Of 52 cards, 12 are on the board and 1 on the stable, which leaves 39 in the talon.
  EXPECT_EQ(solitaireboard.taloncount, 52 - 12 - 1);
}

}  // namespace
