// The synthesiser's building blocks: a seeded random source, oscillators, envelopes,
// filters, a small reverb, and writers for OGG Vorbis and WAV. Everything is deterministic:
// the same seed gives the same samples on every machine.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

const int RATE = 44100;
const double PI = 3.14159265358979323846;

// xorshift64*: small, fast and the same everywhere.
struct Rng {
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}
  uint64_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 2685821657736338717ull;
  }
  double uni() { return double(next() >> 11) / 9007199254740992.0; }  // 0..1
  double bi() { return uni() * 2 - 1; }                                // -1..1
  int range(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }
};

using Mono = std::vector<float>;
struct Stereo {
  Mono l, r;
  explicit Stereo(size_t n = 0) : l(n), r(n) {}
  size_t size() const { return l.size(); }
};

inline size_t samples(double seconds) { return size_t(std::lround(seconds * RATE)); }
inline double midihz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Attack-decay envelope with an exponential tail: rises linearly in `a` seconds, then falls
// by 60 dB over `d` seconds.
inline double envad(double t, double a, double d) {
  if (t < 0) return 0;
  if (t < a) return t / a;
  return std::exp(-6.9 * (t - a) / d);
}
// Attack-sustain-release envelope for held notes (pads, bass).
inline double envasr(double t, double a, double hold, double r) {
  if (t < 0) return 0;
  if (t < a) return t / a;
  if (t < hold) return 1;
  return std::exp(-6.9 * (t - hold) / r);
}

// A one-pole low-pass; cutoff in Hz.
struct LowPass {
  double y = 0, a = 0;
  void set(double hz) { a = 1 - std::exp(-2 * PI * hz / RATE); }
  double run(double x) { return y += a * (x - y); }
};
// A state-variable filter: band-pass and low-pass outputs, resonance q (0.5 .. 20).
struct Svf {
  double lp = 0, bp = 0, f = 0.1, q = 1;
  void set(double hz, double res) {
    f = 2 * std::sin(PI * std::min(hz, RATE / 6.0) / RATE);
    q = 1 / res;
  }
  double band(double x) {
    lp += f * bp;
    double hp = x - lp - q * bp;
    bp += f * hp;
    return bp;
  }
};

// Schroeder reverb: four combs and two all-passes per side, slightly different delays left
// and right for width.
struct Reverb {
  struct Line {
    std::vector<float> buf;
    size_t i = 0;
    explicit Line(size_t n = 1) : buf(n) {}
  };
  Line comb[2][4], ap[2][2];
  double fb, damp;
  double lpstate[2][4] = {};
  Reverb(double room, double dampening);
  void run(float inl, float inr, float& outl, float& outr);
};

// Sums b into a at the given sample offset, growing a when needed.
void addat(Mono& a, const Mono& b, size_t at, double gain = 1);
void addat(Stereo& a, const Mono& b, size_t at, double gain, double pan);  // pan -1..1
void fadeedges(Mono& m, double inms, double outms);
double peakof(const Mono& m);
void scaleto(Mono& m, double peak);

// Encoders. Quality is libvorbisenc's -0.1 .. 1.
bool writeogg(const std::string& file, const std::vector<const Mono*>& channels, double quality);
bool writewav(const std::string& file, const Stereo& s);
bool makedirs(const std::string& folderoffile);
