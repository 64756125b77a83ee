// Feeds damaged level files to the level reader and deals what it read. The input is used
// twice: as a level file of its own (mostly too short, so it must be refused), and as damage
// written into a sound file of solitaire layouts (7-byte records: where, then a 32-bit value),
// so that kind codes, angles, coordinates, thresholds and covered counts take any value.
// Every solitaire level of a file that was read is dealt and played to its end three ways:
// by the greedy player, by the greedy player with power-ups in hand, and frame by frame as
// the level screen runs it, with the input choosing the moves, the wildcards and extra cards
// and the cards the powers aim at.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "solitaire/autoplay.h"
#include "solitaire/board.h"
#include "solitaire/levels.h"

namespace {

const int FILEINTS = (LEVEL_FILE_BYTES - 16) / 4;
const int BASELEVELS = 6;

// The sound file the damage goes into: six solitaire levels of columns, peaks and fans
// with specials and obstacles, a match-three level and a room.
const std::string& basefile() {
  static const std::string file = [] {
    clearlevels();
    for (int l = 1; l <= BASELEVELS; l++) {
      leveltype[l] = LEVEL_SOLITAIRE;
      level_cardscovered[l] = l;
      level_star3cards[l] = 2;
      level_star2cards[l] = 5;
      level_star1cards[l] = 9;
      int n = 20 + 6 * l;
      for (int j = 1; j <= n && j <= LEVEL_SLOTS; j++) {
        int column = (j - 1) / (2 + l), k = (j - 1) % (2 + l);
        level_cardx[l][j] = float(40 + (l % 2 ? 100 : 50) * column + (l > 3 ? 5 * k : 0));
        level_cardy[l][j] = float(60 + 12 * k);
        level_cardangle[l][j] = l == 5 ? -40 + 10 * k : 0;
        // Every kind code turns up; the last two levels are thick with specials and obstacles.
        int every = l >= BASELEVELS - 1 ? 3 : 7;
        level_cardkind[l][j] = j % every == 0 ? (j / every + l) % 17 : KIND_CARD;
      }
    }
    leveltype[10] = LEVEL_MATCH3;
    leveltype[11] = LEVEL_ROOM;
    return levelfilebytes();
  }();
  return file;
}

void putint(std::string& file, int at, int32_t v) {
  std::memcpy(&file[16 + 4 * size_t(at)], &v, 4);  // the build machines are little-endian
}

// Damage aimed where it matters most: card slots and level values of the dealt levels,
// level types anywhere, and any integer of the file.
void damage(std::string& file, const uint8_t* data, size_t size) {
  for (size_t i = 0; i + 7 <= size; i += 7) {
    int sel = data[i], index = data[i + 1] | data[i + 2] << 8;
    int32_t value;
    std::memcpy(&value, data + i + 3, 4);
    int level = 1 + index % BASELEVELS, at;
    switch (sel % 4) {
      case 0: at = (level - 1) * LEVEL_RECORD_INTS + index % 208; break;
      case 1: at = (level - 1) * LEVEL_RECORD_INTS + 1408 + index % 12; break;
      case 2:
        at = (index % LEVELS) * LEVEL_RECORD_INTS + 1408 + 4;
        value = value & 1 ? LEVEL_SOLITAIRE : value;
        break;
      default: at = int((uint32_t(sel >> 2) << 16 | uint32_t(index)) % FILEINTS); break;
    }
    putint(file, at, value);
  }
}

void check(bool ok) {
  if (!ok) abort();
}

// The power-ups the input hands the player: wildcards by the bits of one byte, extra
// cards (some of them types without a power) from three more.
void givepowers(Board& b, const uint8_t* data, size_t size) {
  const int types[] = {EXTRA_NONE, EXTRA_ZOMBIESLAP, EXTRA_SHOTGUN, EXTRA_ZOMBIEBLASTER,
                       EXTRA_JOKER, 5, EXTRA_JOKER, EXTRA_ZOMBIEBLASTER};
  int mask = size > 3 ? data[3] : 0xff;
  for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++) b.wildcards[k] = mask >> (k - 2) & 1;
  for (int s = 1; s <= EXTRA_SLOTS; s++)
    b.extraslot[s] = types[(size > size_t(3 + s) ? data[3 + s] : s) % 8];
}

// What must hold of a board at any frame: each pile counts the cards it has on the board
// (or is cleared and paid), the joker's flag follows its timer, the histories stay in range.
void checkboard(const Board& b) {
  int pilecards[BOARD_PILES + 1] = {};
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (onboard(b, s)) {
      check(b.card[s].pile >= 1 && b.card[s].pile <= BOARD_PILES);
      pilecards[b.card[s].pile]++;
    }
  for (int p = 1; p <= BOARD_PILES; p++)
    check(b.pilecount[p] == pilecards[p] || (pilecards[p] == 0 && b.pilecount[p] == -1));
  check(b.undocount >= 0 && b.undocount <= UNDO_ENTRIES);
  check(b.jokeractive == (b.jokertimer > 0 ? 1 : 0));
  check(b.jokertimer >= 0 && b.jokertimer <= JOKER_FRAMES);
  check(b.shotgunshots >= 0 && b.shotgunshots < SHOTGUN_SHOTS);
  check(b.taloncount >= 0 && b.taloncount <= 52);
  check(b.eventcount >= 0 && b.eventcount <= BOARD_EVENTS);
}

// The n-th card (counted round) that may be played now, 0 when none may.
int legalcard(const Board& b, int n) {
  int legal[BOARD_SLOTS], count = 0;
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (legalmove(b, s)) legal[count++] = s;
  return count > 0 ? legal[n % count] : 0;
}

// The level screen's frames without a screen: flights take their frames, cards turn one
// step per frame, the powers tick, and the input's bytes are the player's clicks.
void playframes(Board& b, int level, const uint8_t* data, size_t size) {
  enum { FRAMES = 900, TOBAR = 155, TOSTABLE = 60, EXTRA = 50, NOMOVES = 40 };
  int stuckframes = 0;
  int tobar[WILDCARD_HIGH + 1] = {}, wildframes = 0, extraframes[EXTRA_SLOTS + 1] = {};
  size_t at = 7;
  auto next = [&]() { return size > 0 ? data[at++ % size] : 0; };
  settleboard(b);  // the deal animation is not what is tested here
  for (int frame = 0; frame < FRAMES && b.gamestat == GAME_PLAYING; frame++) {
    updatefree(b);
    checkend(b);
    performdraw(b);
    if (b.stableflip < STABLE_ATREST) b.stableflip++;
    for (int s = 1; s <= BOARD_SLOTS; s++) {
      if (onboard(b, s)) advanceturn(b, s);
      BoardCard& c = b.card[s];
      if (c.taken > 0 && ++c.taken >= FLIGHT_FRAMES) finishflight(b, s);
    }
    for (int k = WILDCARD_LOW; k <= WILDCARD_HIGH; k++)
      if (b.wildtobar[k] && ++tobar[k] > TOBAR) {
        tobar[k] = 0;
        landwildcardinbar(b, k);
      }
    if (b.wildflight && ++wildframes >= TOSTABLE) {
      wildframes = 0;
      landwildcardonstable(b);
    }
    for (int s = 1; s <= EXTRA_SLOTS; s++)
      if (b.extraflight[s] && ++extraframes[s] >= EXTRA) {
        extraframes[s] = 0;
        landextracard(b, s);
      }
    tickpowers(b);
    stuckframes = stuck(b) ? stuckframes + 1 : 0;
    if (stuckframes > NOMOVES) break;  // the player gives up
    const int op = next() % 10, arg = next();
    const int slot = arg % BOARD_SLOTS + 1;
    const bool aiming = b.shotgunstate != SHOTGUN_OFF || b.blastertimer > 0;
    const bool atrest = b.stableflip >= STABLE_ATREST && b.wildflight == 0 && !aiming;
    switch (op) {
      case 0:
        if (atrest) playcard(b, slot);  // any card, mostly one that may not be played
        break;
      case 1: case 2:
        if (atrest) playcard(b, legalcard(b, arg));
        break;
      case 3:
        if (atrest && b.taloncount > 1) requestdraw(b, 0);
        break;
      case 4:
        if (!aiming) choosewildcard(b, arg % 10);
        break;
      case 5:
        if (!aiming) chooseextra(b, arg % 5);
        break;
      case 6:
        if (!slapcard(b, slot) && !shootcard(b, slot)) blastpile(b, slot);
        break;
      default:
        break;  // the player looks at the board
    }
    BoardEvent events[BOARD_EVENTS];
    const int n = takeevents(b, events, BOARD_EVENTS);
    for (int i = 0; i < n; i++) check(events[i].kind > EV_NONE && events[i].kind <= EV_POWERENDED);
    checkboard(b);
  }
  const int left = endautoplay(b, level);
  check(b.gamestat == GAME_END && !poweractive(b) && left >= 0 && left <= b.boarddealt);
  checkboard(b);
}

void playlevels(const uint8_t* data, size_t size) {
  DealParams d;
  d.maplevel = size > 0 ? data[0] % 4 : 1;
  d.maxlevel = size > 1 ? data[1] - 20 : 0;
  d.stickers = size > 2 ? data[2] % 25 : 0;
  uint64_t seed = size;
  for (size_t i = 0; i < size && i < 64; i++) seed = seed * 1099511628211ull ^ data[i];
  for (int l = 1; l <= LEVELS; l++) {
    if (leveltype[l] != LEVEL_SOLITAIRE) continue;
    Board b;
    newboard(b, leveldef(l), d, seed + l);
    std::set<int> numbers;
    for (int s = 1; s <= BOARD_SLOTS; s++)
      if (isordinary(b.card[s].value))
        check(numbers.insert(cardnumber(b.card[s].value, b.card[s].suit)).second);
    check(b.taloncount == 52 - int(numbers.size()));
    for (int i = 1; i < b.taloncount; i++) check(numbers.insert(b.talon[i]).second);
    const Board start = b;
    int left = autoplaygreedy(b, l);
    check(b.gamestat == GAME_END && left >= 0 && left <= b.boarddealt);
    check(b.gameresult == RESULT_WON || b.gameresult == RESULT_LOST);

    Board withpowers = start;
    givepowers(withpowers, data, size);
    left = autoplaywithpowers(withpowers, l);
    check(withpowers.gamestat == GAME_END && !poweractive(withpowers) && left <= b.boarddealt);
    check(withpowers.gameresult == RESULT_WON || withpowers.gameresult == RESULT_LOST);
    checkboard(withpowers);

    // Frame by frame costs more: one of the levels the damage aims at per input.
    if (l == 1 + (size > 7 ? data[7] : 0) % BASELEVELS) {
      Board frames = start;
      givepowers(frames, data, size);
      playframes(frames, l, data, size);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  std::string raw(reinterpret_cast<const char*>(data), size);
  clearlevels();
  bool whole = parselevels(raw, error);
  check(whole == (size >= size_t(LEVEL_FILE_BYTES)) && whole == error.empty());
  if (whole) playlevels(data, size);

  static std::string file;  // reused: a fresh half-megabyte string per run costs more than the run
  file.assign(basefile());
  damage(file, data, size);
  clearlevels();
  check(parselevels(file, error));
  // What the table writes out reads back to the same table. Writing costs as much as all the
  // rest, so one input in eight checks it.
  if (size > 0 && data[0] % 8 == 0) {
    std::string written = levelfilebytes();
    check(parselevels(written, error) && levelfilebytes() == written);
  }
  playlevels(data, size);
  return 0;
}
