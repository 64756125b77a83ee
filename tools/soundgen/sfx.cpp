// Every sound effect of the game, each built from the families in voices_sfx.h. The comment
// beside each entry names its recipe, since the sounds are judged from the code.
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "sfx.h"
#include "voices_sfx.h"

namespace {

struct Recipe {
  const char* path;
  std::function<Mono()> make;
};

// MIDI notes of a major arpeggio from `root`, `n` notes long.
std::vector<double> arp(double root, int n) {
  const int steps[] = {0, 4, 7, 12, 16, 19, 24, 28};
  std::vector<double> v;
  for (int i = 0; i < n; i++) v.push_back(root + steps[i % 8]);
  return v;
}

const std::vector<Recipe>& recipes() {
  static const std::vector<Recipe> r = {
      // --- solitaire ---
      {"solitaire/doublesuns.ogg", [] { return cat({{0, chime({84, 88, 91, 96, 91, 96}, 0.05, 0.6)}, {0, zap(600, 2400, 0.5, 1.5)}}); }},  // two suns: sparkling bell run over a rising FM shimmer
      {"solitaire/undonoise.ogg", [] { return whoosh(4000, 600, 0.35, 2); }},                 // undo: falling noise sweep, the card slides back
      {"solitaire/failure.ogg", [] { return cat({{0, thud(90, 0.35, 3)}, {0.12, thud(70, 0.4, 4)}}); }},  // no move fits: two soft low thuds
      {"solitaire/wildcard_add1.ogg", [] { return chime(arp(76, 3), 0.06, 0.5); }},          // wildcard gained: three rising bells
      {"solitaire/wildcard_add2.ogg", [] { return chime(arp(79, 4), 0.06, 0.5); }},          // second wildcard: four bells, higher
      {"solitaire/wildcard_add3.ogg", [] { return chime(arp(82, 5), 0.06, 0.55); }},         // third wildcard: five bells, higher still
      {"solitaire/plantparts.ogg", [] { return rustle(0.5, 6, 22); }},                       // plant parts fly: leaf rustle bursts
      {"solitaire/card-stable.ogg", [] { return paper(0.12, 3200, 28); }},                   // card onto the stable: short papery slap
      {"solitaire/card-column.ogg", [] { return paper(0.10, 4200, 29); }},                   // card off a column: brighter paper flick
      {"solitaire/card-takeout.ogg", [] { return paper(0.14, 2600, 31); }},                  // card dealt: soft paper slide
      {"solitaire/extracardselection.ogg", [] { return cat({{0, pluck(659, 0.4, 33)}, {0.07, pluck(880, 0.5, 34)}}); }},  // extra card chosen: two plucked notes up
      {"solitaire/machete.ogg", [] { return cat({{0, whoosh(1500, 5000, 0.18, 34)}, {0.15, knock(300, 6, 1, 0, 35)}}); }},  // machete: swish and a chop into the vines
      {"solitaire/jungle.ogg", [] { return rustle(0.7, 9, 35); }},                           // jungle grows: dense leaf rustle
      {"solitaire/cardbarstar.ogg", [] { return cat({{0, bell(1760, 0.5)}, {0.04, bell(2637, 0.4)}}); }},  // star in the card bar: two high bells
      {"solitaire/BFGSlap.ogg", [] { return cat({{0, boom(0.35, 3000, 40)}, {0, paper(0.1, 2000, 41)}}); }},  // big slap: noise crack over a thump
      {"solitaire/clearedcolumn.ogg", [] { return chime(arp(72, 6), 0.045, 0.5); }},         // column cleared: quick six-bell arpeggio
      {"solitaire/cash.ogg", [] { return cat({{0, bell(1568, 0.4)}, {0.06, bell(2093, 0.5)}, {0.03, crackle(0.2, 300, 6000, 47)}}); }},  // coins paid: two bells and a coin rattle
      {"solitaire/turnallup.ogg", [] { return cat({{0, paper(0.1, 3500, 48)}, {0.07, paper(0.1, 3700, 49)}, {0.14, paper(0.1, 3900, 50)}, {0.21, paper(0.1, 4100, 51)}, {0.28, paper(0.12, 4300, 52)}}); }},  // all cards turn: a ripple of five flips
      {"solitaire/longdrive.ogg", [] { return whoosh(300, 3000, 0.8, 49); }},                // long flight: slow rising sweep
      {"solitaire/earnplant.ogg", [] { return cat({{0, glide(400, 900, 0.3, 0.3)}, {0.1, rustle(0.3, 3, 55)}}); }},  // plant earned: upward blip with leaves
      {"solitaire/raven1.ogg", [] { return caw(520, 1, 61); }},                              // raven: one caw
      {"solitaire/raven2.ogg", [] { return caw(480, 2, 62); }},                              // raven: two caws, lower
      {"solitaire/raven3.ogg", [] { return caw(560, 3, 63); }},                              // raven: three caws, scolding
      {"solitaire/chain.ogg", [] { return clink(1800, 5, 0.06, 64); }},                      // chain: five steel links clinking
      {"solitaire/cannon.ogg", [] { return boom(1.0, 2500, 67); }},                          // cannon: deep boom with a bright start
      {"solitaire/maxbonus.ogg", [] { return cat({{0, chime(arp(79, 8), 0.05, 0.6)}, {0.4, bell(3136, 0.8)}}); }},  // full bonus: long arpeggio, high bell on top
      {"solitaire/joker.ogg", [] { return cat({{0, boing(500, 0.3)}, {0.15, chime({84, 91}, 0.08, 0.4)}}); }},  // joker: a jester's boing and two bells
      {"solitaire/shotgun1.ogg", [] { return boom(0.45, 7000, 87); }},                       // shotgun: sharp bright blast
      {"solitaire/shotgun2.ogg", [] { return cat({{0, boom(0.45, 6000, 88)}, {0.5, knock(1200, 10, 2, 0.08, 89)}}); }},  // shotgun and reload clacks
      {"solitaire/killedzombie.ogg", [] { return cat({{0, growl(0.7, 90, 89)}, {0.4, thud(60, 0.4, 90)}}); }},  // zombie: falling growl, then it drops
      {"solitaire/bowling1.ogg", [] { return cat({{0, thud(80, 0.3, 91)}, {0, crackle(0.6, 2000, 250, 90)}, {0.55, clink(700, 3, 0.03, 91)}}); }},  // bowling: ball drops, rolls, a few pins fall
      {"solitaire/bowling2.ogg", [] { return cat({{0, thud(80, 0.3, 92)}, {0, crackle(0.5, 2000, 250, 92)}, {0.45, clink(650, 6, 0.025, 93)}}); }},  // bowling: more pins
      {"solitaire/bowling3.ogg", [] { return cat({{0, thud(80, 0.3, 93)}, {0, crackle(0.4, 2000, 250, 94)}, {0.35, clink(600, 10, 0.02, 95)}}); }},  // bowling: strike, all pins crash
      {"solitaire/baseball.ogg", [] { return cat({{0, knock(1400, 12, 1, 0, 93)}, {0.02, whoosh(3000, 800, 0.5, 94)}}); }},  // bat crack, ball flies off
      {"solitaire/points1.ogg", [] { return bell(2093, 0.25); }},                            // small coin lands: one bright bell
      {"solitaire/points2.ogg", [] { return cat({{0, bell(1568, 0.35)}, {0.02, bell(2349, 0.3)}}); }},  // big coin lands: two-tone bell
      // --- map ---
      {"map/newlevel.ogg", [] { return chime({72, 76, 79, 84}, 0.09, 0.7); }},             // new level reached: bright major arpeggio
      {"map/levelunlock.ogg", [] { return cat({{0, clink(1200, 2, 0.08, 4)}, {0.15, chime({79, 84, 88}, 0.08, 0.7)}}); }},  // lock clicks open, bells ring
      {"map/lineout.ogg", [] { return whoosh(800, 2500, 0.4, 7); }},                        // trail drawn: light rising sweep
      {"map/hink1.ogg", [] { return boing(330, 0.2); }},                                   // the figure hops: boing, five pitches
      {"map/hink2.ogg", [] { return boing(370, 0.2); }},
      {"map/hink3.ogg", [] { return boing(415, 0.2); }},
      {"map/hink4.ogg", [] { return boing(440, 0.2); }},
      {"map/hink5.ogg", [] { return boing(494, 0.2); }},
      {"map/maplock.ogg", [] { return cat({{0, knock(500, 8, 2, 0.07, 16)}, {0, thud(110, 0.25, 17)}}); }},  // locked point: a dull rattle of a locked door
      {"map/step1.ogg", [] { return paper(0.08, 900, 20); }},                              // footstep: soft low scuff
      {"map/addline.ogg", [] { return glide(600, 1200, 0.25, 0.2); }},                     // trail grows: short rising blip
      {"map/mapstar.ogg", [] { return cat({{0, bell(2637, 0.6)}, {0.05, zap(1500, 3000, 0.3, 0.8)}}); }},  // star on the map: bell with a shimmer
      {"map/levelselection.ogg", [] { return glide(500, 750, 0.15, 0.4); }},               // point chosen: quick upward blip
      // --- menu and loading ---
      {"menu/turnup.ogg", [] { return cat({{0, paper(0.18, 2500, 5)}, {0, glide(300, 500, 0.2, 0)}}); }},  // popup opens: page flips up
      {"menu/turndown.ogg", [] { return cat({{0, paper(0.18, 1800, 6)}, {0, glide(500, 300, 0.2, 0)}}); }},  // popup closes: page flips down
      {"menu/click.ogg", [] { return cat({{0, knock(2000, 8, 1, 0, 13)}, {0, glide(1200, 900, 0.05, 0.5)}}); }},  // button: crisp wooden tick
      {"menu/select.ogg", [] { return glide(700, 1050, 0.12, 0.3); }},                      // selection: small up-blip
      {"menu/trophywin.ogg", [] { return cat({{0, brass({67, 72, 76, 79}, 0.12, 0.25)}, {0.36, chime({91, 96}, 0.1, 0.8)}}); }},  // trophy: fanfare with bells
      {"loadscreen/lightning1.ogg", [] { return thunder(1.4, 12); }},                     // near lightning: crack and short rumble
      {"loadscreen/lightning2.ogg", [] { return thunder(3.0, 14); }},                     // far storm: long rolling rumble
      {"loadscreen/logo.ogg", [] { return cat({{0, boom(0.8, 800, 26)}, {0, chime({50, 57, 62, 65}, 0.12, 1.6)}}); }},  // logo: low hit and a spooky minor bell chord
      {"loadscreen/loading.ogg", [] { return zap(200, 800, 1.0, 0.6); }},                 // loading starts: soft rising FM swell
      {"game/coinstart.ogg", [] { return cat({{0, crackle(0.3, 400, 5000, 8)}, {0, bell(1760, 0.4)}}); }},  // coins burst out: rattle and bell
      {"game/coinend.ogg", [] { return bell(2349, 0.5); }},                                // last coin booked: single high bell
      // --- win and lose ---
      {"winandlose/lose.ogg", [] { return brass({55, 54, 53, 50}, 0.3, 0.35); }},          // lost: sad descending horn
      {"winandlose/winpoints.ogg", [] { return cat({{0, bell(1568, 0.3)}, {0.04, bell(1976, 0.3)}}); }},  // points counted: quick coin ding
      {"winandlose/winstar1.ogg", [] { return cat({{0, bell(1047, 0.8)}, {0, zap(800, 1600, 0.3, 0.6)}}); }},  // first star: bell, shimmer
      {"winandlose/winstar2.ogg", [] { return cat({{0, bell(1319, 0.8)}, {0, zap(1000, 2000, 0.3, 0.6)}}); }},  // second star: higher
      {"winandlose/winstar3.ogg", [] { return cat({{0, bell(1568, 1.0)}, {0, zap(1200, 2400, 0.3, 0.6)}, {0.1, bell(2093, 0.8)}}); }},  // third star: highest, with a second bell
      {"winandlose/winstrike.ogg", [] { return brass({60, 64, 67, 72}, 0.09, 0.2); }},     // strike: quick brass run
      // --- match-three ---
      {"match3/stone.ogg", [] { return cat({{0, knock(350, 4, 1, 0, 30)}, {0, crackle(0.15, 3000, 1500, 31)}}); }},  // stone breaks: dull knock with grit
      {"match3/sand.ogg", [] { return crackle(0.35, 6000, 3500, 36); }},                  // sand crumbles: dense fine grain
      {"match3/wood.ogg", [] { return knock(600, 15, 2, 0.05, 37); }},                    // wood cracks: two hollow knocks
      {"match3/bosshit.ogg", [] { return cat({{0, thud(70, 0.4, 42)}, {0, clink(900, 1, 0, 43)}}); }},  // boss is hit: thump and clang
      {"match3/stardisappear.ogg", [] { return zap(2500, 800, 0.35, 1.2); }},             // star vanishes: falling FM twinkle
      {"match3/killboss.ogg", [] { return cat({{0, boom(1.2, 3000, 51)}, {0.3, chime(arp(72, 5), 0.08, 0.7)}}); }},  // boss defeated: explosion then victory bells
      {"match3/bomb.ogg", [] { return boom(0.9, 4000, 57); }},                            // bomb: big blast
      {"match3/bombbuild.ogg", [] { return cat({{0, crackle(0.5, 1500, 6000, 58)}, {0, glide(200, 600, 0.5, 0.5)}}); }},  // bomb made: fuse hiss with a rising tone
      {"match3/hint.ogg", [] { return chime({88, 91}, 0.1, 0.5); }},                      // hint: two gentle bells
      {"match3/oilappear.ogg", [] { return cat({{0, glide(150, 400, 0.1, 0)}, {0.12, glide(180, 500, 0.1, 0)}, {0.22, glide(130, 350, 0.12, 0)}}); }},  // oil: three bubbles blop up
      {"match3/chain.ogg", [] { return clink(1500, 4, 0.05, 71); }},                       // chain: four links
      {"match3/changemode.ogg", [] { return zap(400, 1200, 0.3, 2); }},                    // mode change: FM sweep up
      {"match3/hammerstart.ogg", [] { return cat({{0, clink(600, 1, 0, 73)}, {0, thud(120, 0.3, 74)}}); }},  // hammer: metal clang with weight
      {"match3/smallbomb.ogg", [] { return boom(0.5, 3000, 74); }},                        // small bomb: short blast
      {"match3/puadd.ogg", [] { return chime({79, 83, 86}, 0.05, 0.4); }},                 // power-up gained: three quick bells
      {"match3/arrowstart.ogg", [] { return whoosh(1000, 6000, 0.3, 76); }},               // arrow flies: sharp rising swish
      {"match3/pubomb.ogg", [] { return cat({{0, zap(300, 1500, 0.15, 3)}, {0.1, boom(0.6, 5000, 77)}}); }},  // power bomb: zap then blast
      {"match3/laserstart.ogg", [] { return zap(3000, 300, 0.5, 4); }},                    // laser: falling FM beam
      {"match3/m3.ogg", [] { return chime({72, 76, 79}, 0.03, 0.35); }},                   // match of 3 .. 8: chord rises a step with each size
      {"match3/m4.ogg", [] { return chime({74, 78, 81}, 0.03, 0.35); }},
      {"match3/m5.ogg", [] { return chime({76, 80, 83}, 0.03, 0.4); }},
      {"match3/m6.ogg", [] { return chime({77, 81, 84, 89}, 0.03, 0.4); }},
      {"match3/m7.ogg", [] { return chime({79, 83, 86, 91}, 0.03, 0.45); }},
      {"match3/m8.ogg", [] { return chime({81, 85, 88, 93, 97}, 0.03, 0.5); }},
      // --- stickers ---
      {"sticker/sticker-map-activate.ogg", [] { return cat({{0, paper(0.15, 3000, 80)}, {0.05, bell(1760, 0.5)}}); }},  // sticker peeled and placed, with a ding
      {"sticker/sticker-map-appear.ogg", [] { return zap(600, 1800, 0.4, 1); }},           // sticker appears: rising shimmer
      {"sticker/sticker-game-appear.ogg", [] { return cat({{0, zap(800, 2000, 0.3, 1)}, {0.1, bell(2093, 0.5)}}); }},  // sticker found: shimmer and bell
      {"sticker/sticker-game-presentation.ogg", [] { return chime(arp(77, 6), 0.08, 0.7); }},  // sticker shown: festive arpeggio
      {"sticker/sticker-game-flyaway.ogg", [] { return whoosh(1200, 4000, 0.5, 111); }},    // sticker flies to the album: swish
      // --- shop ---
      {"shop/hint.ogg", [] { return chime({84, 88}, 0.08, 0.5); }},                         // shop hint: two bells
      {"shop/cash.ogg", [] { return cat({{0, knock(1800, 10, 1, 0, 83)}, {0.05, bell(1568, 0.6)}, {0.05, crackle(0.25, 500, 5000, 84)}}); }},  // till: drawer clack, bell, coins
      {"shop/plenty.ogg", [] { return cat({{0, crackle(0.5, 800, 5000, 84)}, {0, chime({84, 88, 91, 96}, 0.06, 0.5)}}); }},  // plenty of coins: shower of coin bells
      {"shop/sell.ogg", [] { return cat({{0, bell(1319, 0.4)}, {0.07, bell(1047, 0.5)}}); }},  // sold: two bells down
      // --- story ---
      {"storyintro/turnpaper.ogg", [] { return paper(0.35, 2200, 97); }},                  // page turns: long paper sweep
      {"storyintro/laypaper.ogg", [] { return cat({{0, paper(0.15, 1500, 98)}, {0.05, thud(150, 0.15, 99)}}); }},  // page laid down: soft slap
      // --- hidden-object rooms ---
      {"hiddenobject/hofail.ogg", [] { return thud(100, 0.35, 99); }},                    // wrong spot: soft thud
      {"hiddenobject/hohint.ogg", [] { return zap(1500, 2500, 0.5, 0.7); }},              // hint: gentle shimmer
      {"hiddenobject/hofinished.ogg", [] { return chime(arp(72, 7), 0.07, 0.8); }},       // room done: long arpeggio
      {"hiddenobject/holaydown.ogg", [] { return knock(450, 6, 1, 0, 102); }},            // item laid down: soft wooden knock
      // --- text adventure ---
      {"textadventure/cash.ogg", [] { return cat({{0, bell(1568, 0.5)}, {0.05, bell(2093, 0.5)}, {0, crackle(0.2, 400, 5000, 15)}}); }},  // reward: coin bells
      {"textadventure/failure.ogg", [] { return cat({{0, thud(85, 0.4, 45)}, {0.05, glide(300, 200, 0.4, 0.2)}}); }},  // bad choice: thud and a falling tone
      // --- adventure rooms ---
      {"adventure/stick-use.ogg", [] { return knock(700, 10, 2, 0.09, 120); }},           // stick used: two wooden taps
      {"adventure/stick-pickup.ogg", [] { return cat({{0, knock(800, 8, 1, 0, 121)}, {0.05, glide(500, 900, 0.15, 0.3)}}); }},  // stick taken: tap and up-blip
      {"adventure/crow.ogg", [] { return caw(450, 2, 122); }},                           // crow: two caws
      {"adventure/finish.ogg", [] { return cat({{0, brass({65, 69, 72, 77}, 0.1, 0.25)}, {0.3, chime({89, 93}, 0.1, 0.7)}}); }},  // room solved: fanfare
      {"adventure/lockopen.ogg", [] { return clink(1100, 3, 0.05, 124); }},              // lock opens: metal clicks
      {"adventure/bigboxopen.ogg", [] { return cat({{0, creak(0.6, 70, 125)}, {0.5, knock(250, 5, 1, 0, 126)}}); }},  // big lid creaks, falls open
      {"adventure/draweropen.ogg", [] { return cat({{0, crackle(0.35, 3000, 600, 126)}, {0.3, knock(400, 6, 1, 0, 127)}}); }},  // drawer slides, stops with a knock
      {"adventure/key.ogg", [] { return clink(2200, 3, 0.07, 127); }},                   // keys jingle
      {"adventure/littlebox-hitground.ogg", [] { return cat({{0, knock(350, 5, 1, 0, 128)}, {0, thud(140, 0.2, 129)}}); }},  // small box lands
      {"adventure/electric.ogg", [] { return cat({{0, crackle(0.6, 800, 4000, 129)}, {0, zap(120, 90, 0.6, 6)}}); }},  // electric arc: crackle over a buzzing hum
      {"adventure/firecase.ogg", [] { return cat({{0, knock(1500, 4, 1, 0, 130)}, {0.05, clink(2500, 4, 0.03, 131)}}); }},  // glass case breaks
      {"adventure/toolbox.ogg", [] { return cat({{0, clink(800, 3, 0.04, 131)}, {0.05, knock(300, 5, 1, 0, 132)}}); }},  // toolbox: tools rattle in a tin
      {"adventure/tool-pickup.ogg", [] { return cat({{0, clink(1300, 1, 0, 132)}, {0.05, glide(500, 900, 0.15, 0.3)}}); }},  // tool taken: clink and up-blip
      {"adventure/repair.ogg", [] { return knock(1800, 12, 6, 0.07, 133); }},            // repair: ratchet clicks
      {"adventure/greenbutton.ogg", [] { return cat({{0, knock(900, 6, 1, 0, 134)}, {0.03, glide(880, 1320, 0.15, 0.5)}}); }},  // button pressed: click and beep
      {"adventure/failure.ogg", [] { return cat({{0, glide(200, 140, 0.4, 0.8)}, {0, thud(90, 0.3, 135)}}); }},  // nothing happens: buzz down with a thud
      {"adventure/flyer.ogg", [] { return cat({{0, paper(0.3, 2500, 136)}, {0.1, whoosh(800, 2000, 0.4, 137)}}); }},  // a flyer flutters
      {"adventure/cablecar.ogg", [] { return cat({{0, zap(60, 70, 1.5, 2)}, {0, knock(1000, 8, 8, 0.18, 137)}}); }},  // cable car: motor hum with rattling
      {"adventure/doors.ogg", [] { return creak(0.8, 55, 138); }},                       // door opens: creaking hinge
      {"adventure/doorsclose.ogg", [] { return cat({{0, creak(0.4, 65, 139)}, {0.35, thud(90, 0.35, 140)}}); }},  // door shuts: creak and thud
      {"adventure/ccbutton.ogg", [] { return knock(1600, 8, 1, 0, 140); }},              // cable car button: hard click
  };
  return r;
}

}  // namespace

const char* const* sfxpaths(int& count) {
  static std::vector<const char*> paths;
  if (paths.empty())
    for (const Recipe& r : recipes()) paths.push_back(r.path);
  count = int(paths.size());
  return paths.data();
}

// Every effect: peak at -4.4 dBFS, leaving room for the encoder's overshoot below -3 dBFS;
// a 1 ms fade-in (no click) and a 10 ms fade-out.
bool makesfx(const std::string& datadir, int worker, int workers) {
  bool ok = true;
  const auto& all = recipes();
  for (size_t i = size_t(worker); i < all.size(); i += size_t(workers)) {
    Mono m = all[i].make();
    fadeedges(m, 1, 10);
    scaleto(m, 0.6);
    std::string file = datadir + "/sound/" + lowercase(all[i].path);
    if (!writeogg(file, {&m}, 0.5)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
      ok = false;
    }
  }
  return ok;
}
