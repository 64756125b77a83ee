// The music of the level screen, by the kind of map point. A card or match-three level's
// piece rises from silence; the adventure and story pieces go on at the level the music has.
#include "audio/audio.h"
#include "solitaire/solitaire.h"

void choosemusic() {
  int type = curlevel >= 0 && curlevel <= 200 ? leveltype[curlevel] : 0;
  if (type == LEVEL_SOLITAIRE || type == LEVEL_MATCH3) {
    musiclevel = 0;
    playmusic("ingame" + std::to_string(curlevel % 5 + 1) + ".ogg", 1);
  } else if (type == LEVEL_EPISODE) {
    playmusic("story.ogg", 1);
  } else if (type == LEVEL_ROOM) {
    playmusic("adventure.ogg", 1);
  }
}
