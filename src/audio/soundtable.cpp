// The table of sound effects: index and file below data\sound\.
#include "audio/audio.h"

namespace {
struct Entry {
  Sfx index;
  const char* file;
};
const Entry entries[] = {
    {SFX_DOUBLESUNS, "solitaire/doublesuns.ogg"}, {SFX_UNDONOISE, "solitaire/undonoise.ogg"},
    {SFX_NEWLEVEL, "map/newlevel.ogg"}, {SFX_LEVELUNLOCK, "map/levelunlock.ogg"},
    {SFX_TURNUP, "menu/turnup.ogg"}, {SFX_TURNDOWN, "menu/turndown.ogg"},
    {SFX_LINEOUT, "map/lineout.ogg"}, {SFX_COINSTART, "game/coinstart.ogg"},
    {SFX_COINEND, "game/coinend.ogg"}, {SFX_SOLITAIRE_FAILURE, "solitaire/failure.ogg"},
    {SFX_HINK1, "map/hink1.ogg"}, {SFX_LIGHTNING1, "loadscreen/lightning1.ogg"},
    {SFX_CLICK, "menu/click.ogg"}, {SFX_LIGHTNING2, "loadscreen/lightning2.ogg"},
    {SFX_TEXTADVENTURE_CASH, "textadventure/cash.ogg"}, {SFX_MAPLOCK, "map/maplock.ogg"},
    {SFX_WILDCARD_ADD1, "solitaire/wildcard_add1.ogg"},
    {SFX_WILDCARD_ADD2, "solitaire/wildcard_add2.ogg"},
    {SFX_WILDCARD_ADD3, "solitaire/wildcard_add3.ogg"}, {SFX_STEP1, "map/step1.ogg"},
    {SFX_HINK2, "map/hink2.ogg"}, {SFX_PLANTPARTS, "solitaire/plantparts.ogg"},
    {SFX_ADDLINE, "map/addline.ogg"}, {SFX_MAPSTAR, "map/mapstar.ogg"},
    {SFX_HINK3, "map/hink3.ogg"}, {SFX_LOGO, "loadscreen/logo.ogg"},
    {SFX_LOSE, "winandlose/lose.ogg"}, {SFX_CARD_STABLE, "solitaire/card-stable.ogg"},
    {SFX_CARD_COLUMN, "solitaire/card-column.ogg"}, {SFX_STONE, "match3/stone.ogg"},
    {SFX_CARD_TAKEOUT, "solitaire/card-takeout.ogg"},
    {SFX_LEVELSELECTION, "map/levelselection.ogg"},
    {SFX_EXTRACARDSELECTION, "solitaire/extracardselection.ogg"},
    {SFX_MACHETE, "solitaire/machete.ogg"}, {SFX_JUNGLE, "solitaire/jungle.ogg"},
    {SFX_SAND, "match3/sand.ogg"}, {SFX_WOOD, "match3/wood.ogg"},
    {SFX_CARDBARSTAR, "solitaire/cardbarstar.ogg"}, {SFX_HINK4, "map/hink4.ogg"},
    {SFX_BFGSLAP, "solitaire/BFGSlap.ogg"}, {SFX_LOADING, "loadscreen/loading.ogg"},
    {SFX_BOSSHIT, "match3/bosshit.ogg"}, {SFX_STARDISAPPEAR, "match3/stardisappear.ogg"},
    {SFX_WINPOINTS, "winandlose/winpoints.ogg"},
    {SFX_TEXTADVENTURE_FAILURE, "textadventure/failure.ogg"},
    {SFX_CLEAREDCOLUMN, "solitaire/clearedcolumn.ogg"},
    {SFX_SOLITAIRE_CASH, "solitaire/cash.ogg"}, {SFX_TURNALLUP, "solitaire/turnallup.ogg"},
    {SFX_LONGDRIVE, "solitaire/longdrive.ogg"}, {SFX_SELECT, "menu/select.ogg"},
    {SFX_KILLBOSS, "match3/killboss.ogg"}, {SFX_WINSTAR1, "winandlose/winstar1.ogg"},
    {SFX_WINSTAR2, "winandlose/winstar2.ogg"}, {SFX_WINSTAR3, "winandlose/winstar3.ogg"},
    {SFX_EARNPLANT, "solitaire/earnplant.ogg"}, {SFX_WINSTRIKE, "winandlose/winstrike.ogg"},
    {SFX_BOMB, "match3/bomb.ogg"}, {SFX_BOMBBUILD, "match3/bombbuild.ogg"},
    {SFX_MATCH3_HINT, "match3/hint.ogg"}, {SFX_RAVEN1, "solitaire/raven1.ogg"},
    {SFX_RAVEN2, "solitaire/raven2.ogg"}, {SFX_RAVEN3, "solitaire/raven3.ogg"},
    {SFX_SOLITAIRE_CHAIN, "solitaire/chain.ogg"}, {SFX_TROPHYWIN, "menu/trophywin.ogg"},
    {SFX_CANNON, "solitaire/cannon.ogg"}, {SFX_HINK5, "map/hink5.ogg"},
    {SFX_OILAPPEAR, "match3/oilappear.ogg"}, {SFX_MATCH3_CHAIN, "match3/chain.ogg"},
    {SFX_CHANGEMODE, "match3/changemode.ogg"}, {SFX_HAMMERSTART, "match3/hammerstart.ogg"},
    {SFX_SMALLBOMB, "match3/smallbomb.ogg"}, {SFX_PUADD, "match3/puadd.ogg"},
    {SFX_ARROWSTART, "match3/arrowstart.ogg"}, {SFX_PUBOMB, "match3/pubomb.ogg"},
    {SFX_LASERSTART, "match3/laserstart.ogg"}, {SFX_MAXBONUS, "solitaire/maxbonus.ogg"},
    {SFX_STICKER_MAP_ACTIVATE, "sticker/sticker-map-activate.ogg"},
    {SFX_STICKER_MAP_APPEAR, "sticker/sticker-map-appear.ogg"}, {SFX_SHOP_HINT, "shop/hint.ogg"},
    {SFX_SHOP_CASH, "shop/cash.ogg"}, {SFX_PLENTY, "shop/plenty.ogg"},
    {SFX_SELL, "shop/sell.ogg"}, {SFX_JOKER, "solitaire/joker.ogg"},
    {SFX_SHOTGUN1, "solitaire/shotgun1.ogg"}, {SFX_SHOTGUN2, "solitaire/shotgun2.ogg"},
    {SFX_KILLEDZOMBIE, "solitaire/killedzombie.ogg"}, {SFX_BOWLING1, "solitaire/bowling1.ogg"},
    {SFX_BOWLING2, "solitaire/bowling2.ogg"}, {SFX_BOWLING3, "solitaire/bowling3.ogg"},
    {SFX_BASEBALL, "solitaire/baseball.ogg"}, {SFX_POINTS1, "solitaire/points1.ogg"},
    {SFX_POINTS2, "solitaire/points2.ogg"}, {SFX_TURNPAPER, "storyintro/turnpaper.ogg"},
    {SFX_LAYPAPER, "storyintro/laypaper.ogg"}, {SFX_HOFAIL, "hiddenobject/hofail.ogg"},
    {SFX_HOHINT, "hiddenobject/hohint.ogg"}, {SFX_HOFINISHED, "hiddenobject/hofinished.ogg"},
    {SFX_HOLAYDOWN, "hiddenobject/holaydown.ogg"}, {SFX_M3, "match3/m3.ogg"},
    {SFX_M4, "match3/m4.ogg"}, {SFX_M5, "match3/m5.ogg"}, {SFX_M6, "match3/m6.ogg"},
    {SFX_M7, "match3/m7.ogg"}, {SFX_M8, "match3/m8.ogg"},
    {SFX_STICKER_GAME_APPEAR, "sticker/sticker-game-appear.ogg"},
    {SFX_STICKER_GAME_PRESENTATION, "sticker/sticker-game-presentation.ogg"},
    {SFX_STICKER_GAME_FLYAWAY, "sticker/sticker-game-flyaway.ogg"},
    {SFX_STICK_USE, "adventure/stick-use.ogg"}, {SFX_STICK_PICKUP, "adventure/stick-pickup.ogg"},
    {SFX_CROW, "adventure/crow.ogg"}, {SFX_FINISH, "adventure/finish.ogg"},
    {SFX_LOCKOPEN, "adventure/lockopen.ogg"}, {SFX_BIGBOXOPEN, "adventure/bigboxopen.ogg"},
    {SFX_DRAWEROPEN, "adventure/draweropen.ogg"}, {SFX_KEY, "adventure/key.ogg"},
    {SFX_LITTLEBOX_HITGROUND, "adventure/littlebox-hitground.ogg"},
    {SFX_ELECTRIC, "adventure/electric.ogg"}, {SFX_FIRECASE, "adventure/firecase.ogg"},
    {SFX_TOOLBOX, "adventure/toolbox.ogg"}, {SFX_TOOL_PICKUP, "adventure/tool-pickup.ogg"},
    {SFX_REPAIR, "adventure/repair.ogg"}, {SFX_GREENBUTTON, "adventure/greenbutton.ogg"},
    {SFX_ADVENTURE_FAILURE, "adventure/failure.ogg"}, {SFX_FLYER, "adventure/flyer.ogg"},
    {SFX_CABLECAR, "adventure/cablecar.ogg"}, {SFX_DOORS, "adventure/doors.ogg"},
    {SFX_DOORSCLOSE, "adventure/doorsclose.ogg"}, {SFX_CCBUTTON, "adventure/ccbutton.ogg"},
};
}  // namespace

const char* soundfilename(int index) {
  for (const Entry& e : entries)
    if (e.index == index) return e.file;
  return "";
}
