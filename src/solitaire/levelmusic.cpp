// The music of the level screen, by the kind of map point.
#include "audio/audio.h"
#include "solitaire/solitaire.h"

void choosemusic() {
  int type = curlevel >= 0 && curlevel <= 200 ? leveltype[curlevel] : 0;
  if (type == 1 || type == 2) playmusic("ingame" + std::to_string(curlevel % 5 + 1) + ".ogg", 1);
  else if (type == 4) playmusic("story.ogg", 1);
  else if (type == 3) playmusic("adventure.ogg", 1);
}
