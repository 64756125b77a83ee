// The table of sound effects: index and file below data\sound\.
#include "audio/audio.h"

namespace {
struct Entry {
  int index;
  const char* file;
};
const Entry entries[] = {
    {1, "solitaire/doublesuns.ogg"}, {2, "solitaire/undonoise.ogg"}, {3, "map/newlevel.ogg"},
    {4, "map/levelunlock.ogg"}, {5, "menu/turnup.ogg"}, {6, "menu/turndown.ogg"},
    {7, "map/lineout.ogg"}, {8, "game/coinstart.ogg"}, {9, "game/coinend.ogg"},
    {10, "solitaire/failure.ogg"}, {11, "map/hink1.ogg"}, {12, "loadscreen/lightning1.ogg"},
    {13, "menu/click.ogg"}, {14, "loadscreen/lightning2.ogg"}, {15, "textadventure/cash.ogg"},
    {16, "map/maplock.ogg"}, {17, "solitaire/wildcard_add1.ogg"},
    {18, "solitaire/wildcard_add2.ogg"}, {19, "solitaire/wildcard_add3.ogg"},
    {20, "map/step1.ogg"}, {21, "map/hink2.ogg"}, {22, "solitaire/plantparts.ogg"},
    {23, "map/addline.ogg"}, {24, "map/mapstar.ogg"}, {25, "map/hink3.ogg"},
    {26, "loadscreen/logo.ogg"}, {27, "winandlose/lose.ogg"}, {28, "solitaire/card-stable.ogg"},
    {29, "solitaire/card-column.ogg"}, {30, "match3/stone.ogg"},
    {31, "solitaire/card-takeout.ogg"}, {32, "map/levelselection.ogg"},
    {33, "solitaire/extracardselection.ogg"}, {34, "solitaire/machete.ogg"},
    {35, "solitaire/jungle.ogg"}, {36, "match3/sand.ogg"}, {37, "match3/wood.ogg"},
    {38, "solitaire/cardbarstar.ogg"}, {39, "map/hink4.ogg"}, {40, "solitaire/BFGSlap.ogg"},
    {41, "loadscreen/loading.ogg"}, {42, "match3/bosshit.ogg"},
    {43, "match3/stardisappear.ogg"}, {44, "winandlose/winpoints.ogg"},
    {45, "textadventure/failure.ogg"}, {46, "solitaire/clearedcolumn.ogg"},
    {47, "solitaire/cash.ogg"}, {48, "solitaire/turnallup.ogg"}, {49, "solitaire/longdrive.ogg"},
    {50, "menu/select.ogg"}, {51, "match3/killboss.ogg"}, {52, "winandlose/winstar1.ogg"},
    {53, "winandlose/winstar2.ogg"}, {54, "winandlose/winstar3.ogg"},
    {55, "solitaire/earnplant.ogg"}, {56, "winandlose/winstrike.ogg"}, {57, "match3/bomb.ogg"},
    {58, "match3/bombbuild.ogg"}, {59, "match3/hint.ogg"}, {61, "solitaire/raven1.ogg"},
    {62, "solitaire/raven2.ogg"}, {63, "solitaire/raven3.ogg"}, {64, "solitaire/chain.ogg"},
    {65, "menu/trophywin.ogg"}, {67, "solitaire/cannon.ogg"}, {68, "map/hink5.ogg"},
    {70, "match3/oilappear.ogg"}, {71, "match3/chain.ogg"}, {72, "match3/changemode.ogg"},
    {73, "match3/hammerstart.ogg"}, {74, "match3/smallbomb.ogg"}, {75, "match3/puadd.ogg"},
    {76, "match3/arrowstart.ogg"}, {77, "match3/pubomb.ogg"}, {78, "match3/laserstart.ogg"},
    {79, "solitaire/maxbonus.ogg"}, {80, "sticker/sticker-map-activate.ogg"},
    {81, "sticker/sticker-map-appear.ogg"}, {82, "shop/hint.ogg"}, {83, "shop/cash.ogg"},
    {84, "shop/plenty.ogg"}, {85, "shop/sell.ogg"}, {86, "solitaire/joker.ogg"},
    {87, "solitaire/shotgun1.ogg"}, {88, "solitaire/shotgun2.ogg"},
    {89, "solitaire/killedzombie.ogg"}, {90, "solitaire/bowling1.ogg"},
    {91, "solitaire/bowling2.ogg"}, {92, "solitaire/bowling3.ogg"},
    {93, "solitaire/baseball.ogg"}, {94, "solitaire/points1.ogg"},
    {95, "solitaire/points2.ogg"}, {97, "storyintro/turnpaper.ogg"},
    {98, "storyintro/laypaper.ogg"}, {99, "hiddenobject/hofail.ogg"},
    {100, "hiddenobject/hohint.ogg"}, {101, "hiddenobject/hofinished.ogg"},
    {102, "hiddenobject/holaydown.ogg"}, {103, "match3/m3.ogg"}, {104, "match3/m4.ogg"},
    {105, "match3/m5.ogg"}, {106, "match3/m6.ogg"}, {107, "match3/m7.ogg"},
    {108, "match3/m8.ogg"}, {109, "sticker/sticker-game-appear.ogg"},
    {110, "sticker/sticker-game-presentation.ogg"}, {111, "sticker/sticker-game-flyaway.ogg"},
    {120, "adventure/stick-use.ogg"}, {121, "adventure/stick-pickup.ogg"},
    {122, "adventure/crow.ogg"}, {123, "adventure/finish.ogg"}, {124, "adventure/lockopen.ogg"},
    {125, "adventure/bigboxopen.ogg"}, {126, "adventure/draweropen.ogg"},
    {127, "adventure/key.ogg"}, {128, "adventure/littlebox-hitground.ogg"},
    {129, "adventure/electric.ogg"}, {130, "adventure/firecase.ogg"},
    {131, "adventure/toolbox.ogg"}, {132, "adventure/tool-pickup.ogg"},
    {133, "adventure/repair.ogg"}, {134, "adventure/greenbutton.ogg"},
    {135, "adventure/failure.ogg"}, {136, "adventure/flyer.ogg"},
    {137, "adventure/cablecar.ogg"}, {138, "adventure/doors.ogg"},
    {139, "adventure/doorsclose.ogg"}, {140, "adventure/ccbutton.ogg"},
};
}  // namespace

const char* soundfilename(int index) {
  for (const Entry& e : entries)
    if (e.index == index) return e.file;
  return "";
}
