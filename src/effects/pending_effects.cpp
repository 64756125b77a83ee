// Values and pictures of other subsystems that the effects read. Weak placeholders: the
// subsystem that owns each one defines the real one, which replaces these at link time.
#include "effects/effects.h"

#define PENDING __attribute__((weak))

PENDING float boardalpha = 1;
PENDING float extrabary = 1080;
PENDING float mapscroll = 0;
PENDING int coinsperhit = 5;
PENDING int stickerflying = 0;
PENDING int levelcoins = 0;
PENDING Image m3itemimage[21];
PENDING Image bombexplosionimage;
PENDING Image mapimplosionimage;
PENDING Image stickereffectimage;
PENDING Image stickerimage[21];
PENDING float orderbubblex[23][17];
PENDING float orderbubbley[23][17];
