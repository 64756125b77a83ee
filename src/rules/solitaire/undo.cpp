// The undo history: each card played and each talon draw can be taken back, one at a time,
// in the steps of the undo animation.
#include <cstring>

#include "solitaire/boardrules.h"

void pushundo(Board& b, int card, int slot, int kind, int first) {
  if (b.undocount < 0 || b.undocount >= UNDO_ENTRIES) return;  // no deal fills the history
  int i = ++b.undocount;
  // Every field of the entry is written, so that nothing of an entry undone before lingers.
  b.undocard[i] = card;
  b.undokind[i] = kind;
  b.undorank[i] = kind == UNDO_PLAY || kind == UNDO_DRAW ? cardrank(card) : 0;
  b.undoslot[i] = kind == UNDO_PLAY ? slot : 0;
  b.undofirst[i] = kind == UNDO_DRAW ? first : 0;
}

bool undoallowed(const Board& b) {
  if (b.undocount < 1 || b.undocount > UNDO_ENTRIES || b.undoing) return false;
  return b.undofirst[b.undocount] == 0 && b.stablecard < 101 && b.gamestat == GAME_PLAYING;
}

bool beginundo(Board& b) {
  if (!undoallowed(b)) return false;
  b.undoing = 1;
  return true;
}

int undolastkind(const Board& b) {
  return b.undocount >= 1 && b.undocount <= UNDO_ENTRIES ? b.undokind[b.undocount] : 0;
}

void undorevertstable(Board& b) {
  int i = b.undocount;
  if (i < 1 || i > UNDO_ENTRIES) return;
  if (i >= 2) {
    b.stablecard = b.undocard[i - 1];
    b.stablerank = b.undorank[i - 1];
  } else {
    b.stablecard = b.stablerank = 0;  // the only entry: the stable is empty again
  }
  b.stableshown = b.stablecard;
}

void undoreturncard(Board& b) {
  int i = b.undocount;
  if (i < 1 || i > UNDO_ENTRIES) return;
  if (b.undokind[i] == UNDO_PLAY && validslot(b.undoslot[i])) {
    BoardCard& c = b.card[b.undoslot[i]];
    c.value = b.undorank[i];
    c.taken = 0;
    // A pile that was cleared (and paid) has this card again, not a card and a half.
    if (validpile(c.pile)) {
      int& count = b.pilecount[c.pile];
      count = (count < 0 ? 0 : count) + 1;
    }
  } else if (b.undokind[i] == UNDO_DRAW) {
    if (b.taloncount < 52) b.taloncount++;
    if (validnumber(b.undocard[i])) b.deckused[b.undocard[i]] = 0;
  }
}

void undofinish(Board& b) {
  int i = b.undocount;
  if (i < 1 || i > UNDO_ENTRIES) return;
  b.undocard[i] = b.undoslot[i] = b.undokind[i] = b.undorank[i] = b.undofirst[i] = 0;
  b.undocount--;
  b.undoing = 0;
}
