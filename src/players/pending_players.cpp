// Values of the solitaire level run that saving a player reads. Weak placeholders: the
// solitaire game defines the real ones and they replace these at link time.
#define PENDING __attribute__((weak))

PENDING int gamestat = 0;    // 1 dealing, 2 playing, 3 game end
PENDING int levelscore = 0;  // score of the running level
PENDING int levelcoins = 0;  // coins of the running level
