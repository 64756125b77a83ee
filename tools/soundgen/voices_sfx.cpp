/*
 * Each voice returns a Mono buffer at RATE, computed sample by sample from oscillators, seeded Rng
 * noise, filters and envelopes. Filter, phase and Rng state are local to each call, so the same
 * arguments and seed give the same samples. Multi-hit voices render each hit into its own buffer
 * and mix it into a growing output with addat, so overlapping tails sum and can exceed 1. cat
 * places finished sounds at start times.
 */
#include "voices_sfx.h"

#include <algorithm>

namespace {
// Zeroed buffer of dur seconds, for example 0.5 s gives 22050 samples.
Mono make(double dur) { return Mono(samples(dur)); }
}  // namespace

Mono silence(double dur) { return make(dur); }

// Each pair is a start time in seconds and a sound. Parts may overlap and sum, and the output
// grows to the furthest end. A part at 0.5 starts at sample 22050.
Mono cat(std::initializer_list<std::pair<double, Mono>> parts) {
  Mono out;
  for (auto& p : parts) addat(out, p.second, samples(p.first));
  return out;
}

// Band-passed noise whose centre slides from 1.2 to 0.7 times centre, so 4000 sweeps from 4800 to
// 2800 Hz. The Svf caps it at RATE/6, which is 7350 Hz.
Mono paper(double dur, double centre, uint64_t seed) {
  Rng r(seed);
  Mono m = make(dur);
  Svf f;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    f.set(centre * (1.2 - 0.5 * t / dur), 1.2);
    // grainy: the noise comes in tiny irregular bursts, like paper fibres
    double grain = 0.6 + 0.4 * r.uni();
    m[i] = float(f.band(r.bi()) * grain * envad(t, 0.002, dur * 0.6));
  }
  return m;
}

// FM bell: a modulator at 3.5×hz starts with index 2.5 and decays over 0.3 of dur, so the attack
// is bright and then mellows. A 2.76×hz partial fades faster.
Mono bell(double hz, double dur) {
  Mono m = make(dur);
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    double e = envad(t, 0.001, dur);
    double idx = 2.5 * envad(t, 0.001, dur * 0.3);
    double mod = std::sin(2 * PI * hz * 3.5 * t) * idx;
    m[i] = float(e * (std::sin(2 * PI * hz * t + mod) + 0.35 * std::sin(2 * PI * hz * 2.76 * t) *
                                                           envad(t, 0.001, dur * 0.4)));
  }
  return m;
}

// Notes are MIDI numbers, each starting step seconds after the last. With step 0.1 the third note
// starts at sample 8820.
Mono chime(const std::vector<double>& notes, double step, double dur) {
  Mono m;
  for (size_t i = 0; i < notes.size(); i++) addat(m, bell(midihz(notes[i]), dur), samples(step * i));
  return m;
}

Mono glide(double hz0, double hz1, double dur, double bright) {
  Mono m = make(dur);
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE, k = t / dur;
    // Exponential sweep from hz0 to hz1 with accumulated phase, so the wave stays continuous as
    // pitch moves. hz0 must be non-zero. asin(sin) folds the sine into a triangle.
    ph += 2 * PI * (hz0 * std::pow(hz1 / hz0, k)) / RATE;
    double tri = 2 / PI * std::asin(std::sin(ph));
    m[i] = float(envad(t, 0.002, dur * 0.7) * ((1 - bright) * std::sin(ph) + bright * tri));
  }
  return m;
}

Mono boing(double hz, double dur) {
  Mono m = make(dur);
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    // An 18 Hz wobble of ±50% that decays as exp(-25t), leaving about 4% by 0.1 s.
    double f = hz * (1 + 0.5 * std::exp(-t * 25) * std::cos(2 * PI * 18 * t));
    ph += 2 * PI * f / RATE;
    m[i] = float(envad(t, 0.002, dur) * std::sin(ph));
  }
  return m;
}

Mono thud(double hz, double dur, uint64_t seed) {
  Rng r(seed);
  Mono m = make(dur);
  LowPass lp;
  lp.set(400);
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    // Pitch starts at 2×hz and falls to hz; the 400 Hz low-passed noise thump dies as exp(-40t).
    ph += 2 * PI * hz * (1 + std::exp(-t * 30)) / RATE;
    m[i] = float(envad(t, 0.003, dur) * (std::sin(ph) + 0.6 * lp.run(r.bi()) * 4 * std::exp(-t * 40)));
  }
  return m;
}

Mono whoosh(double f0, double f1, double dur, uint64_t seed) {
  Rng r(seed);
  Mono m = make(dur);
  Svf f;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE, k = t / dur;
    f.set(f0 * std::pow(f1 / f0, k), 2.0);
    // swells to its middle and away; starts at a third so it is heard at once
    double e = (0.35 + 0.65 * std::sin(PI * std::min(1.0, k * 1.4))) * std::min(1.0, t / 0.002) *
               std::min(1.0, (dur - t) / 0.05);
    m[i] = float(f.band(r.bi()) * e);
  }
  return m;
}

Mono thunder(double dur, uint64_t seed) {
  Rng r(seed);
  Mono m = make(dur);
  LowPass lp, lp2;
  lp.set(180);
  lp2.set(1200);
  double swell = 1;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    // Every 2205 samples (50 ms), the rumble level is redrawn in 0.5..1.5.
    if (i % 2205 == 0) swell = 0.5 + r.uni();  // the rumble rolls in irregular waves
    double crack = lp2.run(r.bi()) * std::exp(-t * 12);
    double rumble = lp.run(r.bi()) * 6 * envad(t, 0.004, dur) * swell;
    m[i] = float(crack * 1.5 + rumble);
  }
  return m;
}

Mono caw(double hz, int count, uint64_t seed) {
  Rng r(seed);
  Mono m;
  for (int c = 0; c < count; c++) {
    double dur = 0.22 + 0.05 * r.uni();
    Mono one = make(dur);
    Svf f1, f2;
    f1.set(1100, 4);
    f2.set(1900, 5);
    double ph = 0;
    for (size_t i = 0; i < one.size(); i++) {
      double t = double(i) / RATE, k = t / dur;
      // ph counts cycles, not radians, so its fractional part is the saw. Pitch falls from 1.1×hz
      // to 0.8×hz with ±3% per-sample jitter.
      ph += hz * (1.1 - 0.3 * k) * (1 + 0.03 * r.bi()) / RATE;
      double saw = 2 * (ph - std::floor(ph)) - 1;
      double rough = 1 + 0.5 * std::sin(2 * PI * 70 * t);  // the rasp in the raven's throat
      double e = std::min(1.0, t / 0.003) * std::pow(std::sin(PI * std::min(1.0, k * 0.9 + 0.1)), 0.5);
      one[i] = float((f1.band(saw) + 0.7 * f2.band(saw)) * rough * e);
    }
    fadeedges(one, 0, 20);
    addat(m, one, samples(c * 0.32));
  }
  return m;
}

Mono clink(double hz, int count, double spacing, uint64_t seed) {
  Rng r(seed);
  Mono m;
  const double ratios[4] = {1, 2.41, 3.93, 5.36};  // a small steel ring: inharmonic partials
  for (int c = 0; c < count; c++) {
    // Each hit is detuned within ±8%. Higher partials decay faster (dur/(1+p)) and are quieter.
    double f = hz * (0.92 + 0.16 * r.uni()), dur = 0.25;
    Mono one = make(dur);
    for (size_t i = 0; i < one.size(); i++) {
      double t = double(i) / RATE, v = 0;
      for (int p = 0; p < 4; p++) v += std::sin(2 * PI * f * ratios[p] * t) * envad(t, 0.0005, dur / (1 + p)) / (1 + p * 0.5);
      one[i] = float(v + r.bi() * 0.3 * std::exp(-t * 300));
    }
    // Starts are jittered 0.8..1.2 around c×spacing, and gain drops per hit; count 3 gives 1,
    // 0.95, 0.9.
    addat(m, one, samples(c * spacing * (0.8 + 0.4 * r.uni()) + (c ? 0 : 0)), 1 - 0.15 * c / std::max(1, count));
  }
  return m;
}

Mono boom(double dur, double bright, uint64_t seed) {
  Rng r(seed);
  Mono m = make(dur);
  LowPass lp;
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    // Cutoff falls from 200+bright toward 200 Hz, and the sine drops from 105 to 45 Hz.
    lp.set(200 + bright * std::exp(-t * 8));
    ph += 2 * PI * (45 + 60 * std::exp(-t * 20)) / RATE;
    m[i] = float(envad(t, 0.001, dur) * (lp.run(r.bi()) * 2.5 + std::sin(ph) * 0.9));
  }
  return m;
}

Mono knock(double hz, double q, int count, double spacing, uint64_t seed) {
  Rng r(seed);
  Mono m;
  for (int c = 0; c < count; c++) {
    double dur = 0.18;
    Mono one = make(dur);
    Svf f;
    f.set(hz * (0.95 + 0.1 * r.uni()), q);
    for (size_t i = 0; i < one.size(); i++) {
      double t = double(i) / RATE;
      // 40 samples, about 0.9 ms, of noise ring the resonant band-pass; q sets how long it rings.
      double exc = i < 40 ? r.bi() : 0;  // a short strike rings the wooden body
      one[i] = float(f.band(exc * 8) * envad(t, 0.0003, dur) + r.bi() * 0.2 * std::exp(-t * 200));
    }
    addat(m, one, samples(c * spacing));
  }
  return m;
}

Mono creak(double dur, double hz, uint64_t seed) {
  Rng r(seed);
  Mono m = make(dur);
  Svf f;
  f.set(900, 3);
  double ph = 0, drift = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    // A leaky random walk, so the drift wanders slowly instead of jumping each sample.
    drift = drift * 0.999 + r.bi() * 0.002;  // stick-slip of a dry hinge
    ph += hz * (1 + 0.4 * std::sin(2 * PI * 1.3 * t) + drift * 10) / RATE;
    double saw = 2 * (ph - std::floor(ph)) - 1;
    double e = std::min(1.0, t / 0.003) * std::min(1.0, (dur - t) / 0.08);
    m[i] = float(f.band(saw) * e);
  }
  return m;
}

Mono growl(double dur, double hz, uint64_t seed) {
  Rng r(seed);
  Mono m = make(dur);
  LowPass n;
  n.set(30);
  Svf f;
  f.set(600, 2);
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE, k = t / dur;
    // Noise low-passed at 30 Hz gives a slow, irregular pitch wobble; pitch also falls 40% over
    // dur.
    double wob = n.run(r.bi()) * 8;
    ph += hz * (1 - 0.4 * k) * (1 + wob * 0.3) / RATE;
    double saw = 2 * (ph - std::floor(ph)) - 1;
    m[i] = float(f.band(saw + 0.3 * r.bi()) * std::min(1.0, t / 0.003) * std::min(1.0, (dur - t) / 0.1));
  }
  return m;
}

Mono crackle(double dur, double density, double hz, uint64_t seed) {
  Rng r(seed);
  Mono m = make(dur);
  Svf f;
  f.set(hz, 1.5);
  double level = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    // density is the mean pops per second. Each pop sets a level of 0.4..1 that halves in about
    // 230 samples; i == 0 forces a pop at the start.
    if (i == 0 || r.uni() < density / RATE) level = 0.4 + 0.6 * r.uni();
    level *= 0.997;
    m[i] = float(f.band(r.bi() * level) * std::min(1.0, (dur - t) / 0.03));
  }
  return m;
}

Mono rustle(double dur, int bursts, uint64_t seed) {
  Rng r(seed);
  Mono m;
  for (int b = 0; b < bursts; b++)
    addat(m, paper(0.08 + 0.1 * r.uni(), 2500 + 3000 * r.uni(), seed + b), samples(b ? r.uni() * dur : 0),
          0.6 + 0.4 * r.uni());
  return m;
}

Mono zap(double f0, double f1, double dur, double index) {
  Mono m = make(dur);
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE, k = t / dur;
    double f = f0 * std::pow(f1 / f0, k);
    ph += 2 * PI * f / RATE;
    // The modulator runs at 1.5 times the carrier phase; index sets how harsh the sweep sounds.
    m[i] = float(std::sin(ph + index * std::sin(ph * 1.5)) * envad(t, 0.002, dur * 0.8));
  }
  return m;
}

Mono brass(const std::vector<double>& notes, double step, double dur) {
  Mono m;
  for (size_t n = 0; n < notes.size(); n++) {
    // The last note is held twice as long.
    double hz = midihz(notes[n]), d = (n + 1 == notes.size()) ? dur * 2 : dur;
    Mono one = make(d);
    LowPass lp;
    double ph = 0;
    for (size_t i = 0; i < one.size(); i++) {
      double t = double(i) / RATE;
      // The filter opens to 3400 Hz at the attack and settles back to 400 Hz.
      lp.set(400 + 3000 * envad(t, 0.02, d * 0.8));  // the brassy bloom of the attack
      ph += hz * (1 + 0.004 * std::sin(2 * PI * 5.5 * t)) / RATE;
      double saw = 2 * (ph - std::floor(ph)) - 1;
      one[i] = float(lp.run(saw) * envasr(t, 0.004, d * 0.7, d * 0.3));
    }
    addat(m, one, samples(step * n));
  }
  return m;
}

Mono pluck(double hz, double dur, uint64_t seed) {
  Rng r(seed);
  Mono m = make(dur);
  // Karplus-Strong: a noise-filled line of RATE/hz samples, for example 100 for 440 Hz. The
  // minimum of 2 keeps very high pitches workable.
  size_t period = std::max<size_t>(2, size_t(RATE / hz));
  std::vector<float> line(period);
  for (float& v : line) v = float(r.bi());
  size_t p = 0;
  for (size_t i = 0; i < m.size(); i++) {
    size_t q = (p + 1) % period;
    float out = line[p];
    // Averaging neighbours at slightly under half each makes the tone darken and die away on every
    // pass.
    line[p] = 0.498f * (line[p] + line[q]);
    p = q;
    m[i] = out;
  }
  return m;
}
