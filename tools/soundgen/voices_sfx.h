// Sound-effect families: each returns a mono sound that starts at once (no silent lead-in)
// and ends on a soft fade. The table in sfx.cpp builds every game sound from these.
#pragma once

#include <vector>

#include "synth.h"

Mono paper(double dur, double centre, uint64_t seed);          // card flip: papery noise burst
Mono bell(double hz, double dur);                              // coin: bright FM bell
Mono chime(const std::vector<double>& notes, double step, double dur);  // bells in a row (MIDI notes)
Mono glide(double hz0, double hz1, double dur, double bright);  // sine/triangle glide, a blip
Mono boing(double hz, double dur);                             // a hop: pitch bounce
Mono thud(double hz, double dur, uint64_t seed);               // soft low thud, a wrong move
Mono whoosh(double f0, double f1, double dur, uint64_t seed);   // filtered noise sweep
Mono thunder(double dur, uint64_t seed);                       // crack then rumble
Mono caw(double hz, int count, uint64_t seed);                 // the raven
Mono clink(double hz, int count, double spacing, uint64_t seed);  // chain links, keys
Mono boom(double dur, double bright, uint64_t seed);           // explosions, shots
Mono knock(double hz, double q, int count, double spacing, uint64_t seed);  // wood, doors
Mono creak(double dur, double hz, uint64_t seed);              // hinges
Mono growl(double dur, double hz, uint64_t seed);              // the zombie
Mono crackle(double dur, double density, double hz, uint64_t seed);  // fire, sparks, sand
Mono rustle(double dur, int bursts, uint64_t seed);            // leaves, jungle
Mono zap(double f0, double f1, double dur, double index);      // lasers, magic: FM sweep
Mono brass(const std::vector<double>& notes, double step, double dur);  // fanfare notes (MIDI)
Mono pluck(double hz, double dur, uint64_t seed);              // plucked string (Karplus-Strong)
Mono silence(double dur);
Mono cat(std::initializer_list<std::pair<double, Mono>> parts);  // mix parts at offsets (s)
