// The music: a small sequencer that plays a chord progression with pad, bass, plucked
// arpeggio, a melody and drums, per mood. A piece that loops is rendered with its tail (the
// notes and reverb that ring past the end) folded back onto its start, so that the last
// sample flows into the first.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "sfx.h"
#include "voices_sfx.h"

namespace {

enum Lead { MUSICBOX, SOFTLEAD, BRASS, PLUCKLEAD };
enum Drums { NODRUMS, SHAKER, BEAT, TOMS };

struct Piece {
  const char* file;
  double bpm;
  int root;                // MIDI note of the key's tonic, around the third octave
  std::vector<int> scale;  // seven semitone offsets
  std::vector<int> prog;   // scale degree of each bar's chord, repeated
  int bars, beats;         // length in bars of `beats` beats
  Lead lead;
  Drums drums;
  int arpsteps;            // plucked arpeggio notes per beat (0: none)
  int basssteps;           // bass notes per bar
  double melodydensity;    // 0..1: how busy the tune is
  double reverb;           // wet share
  bool loop;
  uint64_t seed;
};

const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11}, MINOR = {0, 2, 3, 5, 7, 8, 10},
                       HARMONIC = {0, 2, 3, 5, 7, 8, 11}, DORIAN = {0, 2, 3, 5, 7, 9, 10};

// Moods: menu and map spooky-playful; the five level pieces calm, each in its own key and
// tempo; shop cheerful; story and intro tense; outro triumphant; rooms and the text
// adventure mysterious.
const std::vector<Piece>& pieces() {
  static const std::vector<Piece> p = {
      {"menu.ogg", 112, 50, HARMONIC, {0, 5, 3, 4}, 40, 4, MUSICBOX, SHAKER, 2, 4, 0.7, 0.25, true, 101},
      {"ingame1.ogg", 84, 48, MAJOR, {0, 5, 3, 4}, 32, 4, SOFTLEAD, SHAKER, 2, 2, 0.45, 0.3, true, 201},
      {"ingame2.ogg", 76, 45, MINOR, {0, 5, 2, 6}, 28, 4, PLUCKLEAD, NODRUMS, 2, 2, 0.4, 0.35, true, 202},
      {"ingame3.ogg", 90, 53, MAJOR, {0, 3, 1, 4}, 36, 4, MUSICBOX, SHAKER, 1, 2, 0.5, 0.3, true, 203},
      {"ingame4.ogg", 80, 52, DORIAN, {0, 3, 0, 6}, 28, 4, SOFTLEAD, SHAKER, 2, 2, 0.4, 0.3, true, 204},
      {"ingame5.ogg", 70, 55, MAJOR, {0, 2, 3, 4}, 32, 3, PLUCKLEAD, NODRUMS, 1, 1, 0.5, 0.35, true, 205},
      {"adventure.ogg", 72, 47, HARMONIC, {0, 5, 3, 4}, 24, 4, MUSICBOX, NODRUMS, 1, 1, 0.25, 0.45, true, 301},
      {"textadventure.ogg", 66, 54, DORIAN, {0, 1, 0, 6}, 20, 4, SOFTLEAD, NODRUMS, 1, 1, 0.3, 0.45, true, 302},
      {"story.ogg", 96, 48, MINOR, {0, 0, 5, 4}, 32, 4, SOFTLEAD, TOMS, 2, 8, 0.35, 0.3, true, 401},
      {"intro.ogg", 104, 52, HARMONIC, {0, 3, 4, 0}, 36, 4, BRASS, TOMS, 2, 8, 0.35, 0.3, true, 402},
      {"shop.ogg", 120, 58, MAJOR, {0, 5, 1, 4}, 40, 4, MUSICBOX, BEAT, 2, 4, 0.75, 0.2, true, 501},
      {"outro.ogg", 100, 50, MAJOR, {0, 4, 5, 3}, 32, 4, BRASS, BEAT, 2, 4, 0.55, 0.3, false, 601},
  };
  return p;
}

// --- instruments (mono notes) ---

double saw(double ph) { return 2 * (ph - std::floor(ph)) - 1; }

Mono pad(double note, double dur) {
  double hz = midihz(note);
  Mono m(samples(dur + 1.5));
  LowPass lp;
  lp.set(1400);
  double ph[3] = {0, 0.33, 0.66};
  const double det[3] = {0.996, 1.0, 1.004};  // three slightly detuned saws: a soft chorus
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE, v = 0;
    for (int k = 0; k < 3; k++) {
      ph[k] += hz * det[k] / RATE;
      v += saw(ph[k]);
    }
    m[i] = float(lp.run(v / 3) * envasr(t, 0.35, dur, 1.0));
  }
  return m;
}

Mono bass(double note, double dur) {
  double hz = midihz(note);
  Mono m(samples(dur + 0.3));
  LowPass lp;
  lp.set(500);
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    ph += hz / RATE;
    m[i] = float((std::sin(2 * PI * ph) + 0.5 * lp.run(saw(ph))) * envasr(t, 0.006, dur * 0.85, 0.12));
  }
  return m;
}

Mono musicbox(double note, double dur) {
  double hz = midihz(note);
  Mono m(samples(dur + 1.2));
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    double ph = 2 * PI * hz * t;
    m[i] = float(std::sin(ph + 0.9 * envad(t, 0.001, 0.4) * std::sin(ph * 4)) * envad(t, 0.002, dur + 1.0));
  }
  return m;
}

Mono softlead(double note, double dur) {
  double hz = midihz(note);
  Mono m(samples(dur + 0.3));
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    double vib = 1 + 0.005 * std::min(1.0, t / 0.4) * std::sin(2 * PI * 5.2 * t);  // delayed vibrato
    ph += 2 * PI * hz * vib / RATE;
    double tri = 2 / PI * std::asin(std::sin(ph));
    m[i] = float((0.7 * std::sin(ph) + 0.3 * tri) * envasr(t, 0.03, dur * 0.9, 0.2));
  }
  return m;
}

Mono kick() {
  Mono m(samples(0.35));
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    ph += 2 * PI * (45 + 80 * std::exp(-t * 30)) / RATE;
    m[i] = float(std::sin(ph) * envad(t, 0.001, 0.3));
  }
  return m;
}

Mono snare(uint64_t seed) {
  Rng r(seed);
  Mono m(samples(0.25));
  Svf f;
  f.set(2500, 0.8);
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    m[i] = float((f.band(r.bi()) * 0.8 + 0.4 * std::sin(2 * PI * 185 * t)) * envad(t, 0.001, 0.18));
  }
  return m;
}

Mono hat(double len, uint64_t seed) {
  Rng r(seed);
  Mono m(samples(len));
  LowPass lp;
  lp.set(6000);
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE, n = r.bi();
    m[i] = float((n - lp.run(n)) * envad(t, 0.001, len));  // high-passed noise
  }
  return m;
}

Mono tom(double hz) {
  Mono m(samples(0.5));
  double ph = 0;
  for (size_t i = 0; i < m.size(); i++) {
    double t = double(i) / RATE;
    ph += 2 * PI * hz * (1 + 0.4 * std::exp(-t * 20)) / RATE;
    m[i] = float(std::sin(ph) * envad(t, 0.002, 0.45));
  }
  return m;
}

// --- the sequencer ---

struct Song {
  const Piece& p;
  double spb;  // seconds per beat
  Stereo out;
  Song(const Piece& piece, double len) : p(piece), spb(60.0 / piece.bpm), out(samples(len)) {}
  int note(int degree) const {  // scale degree (may be negative) to MIDI
    int o = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    return p.root + 12 * o + p.scale[size_t(degree - 7 * o)];
  }
  void put(const Mono& m, double beat, double gain, double pan) {
    addat(out, m, samples(beat * spb), gain, pan);
  }
};

// A tune built from two four-bar phrases in the form A A B A, so that it has something a
// player can recognise; strong beats land on chord tones.
void melody(Song& s, Rng& r) {
  const Piece& p = s.p;
  const double rhythms[4][4] = {{1, 1, 1, 1}, {2, 1, 1, 0}, {1.5, 0.5, 2, 0}, {0.5, 0.5, 1, 2}};
  struct Note { double beat, len; int deg; };
  std::vector<Note> phrase[2];
  for (int ph = 0; ph < 2; ph++) {
    int deg = 7 + 2 * r.range(0, 2);
    for (int bar = 0; bar < 4; bar++) {
      int chord = p.prog[size_t(bar) % p.prog.size()];
      double beat = 0;
      int pat = r.uni() < p.melodydensity ? r.range(0, 3) : 1;
      for (int k = 0; k < 4 && beat < p.beats - 0.01; k++) {
        double len = std::min(rhythms[pat][k], p.beats - beat);
        if (len <= 0) break;
        if (r.uni() < 0.15 + (1 - p.melodydensity) * 0.3 && beat > 0) {  // a rest now and then
          beat += len;
          continue;
        }
        deg += r.range(-2, 2);
        if (std::fmod(beat, 2) < 0.01) {  // strong beat: nearest chord tone
          int best = deg, bestd = 99;
          for (int c = 0; c < 3; c++)
            for (int o = 0; o < 4; o++) {
              int cand = chord + 2 * c + 7 * o;
              if (std::abs(cand - deg) < bestd) bestd = std::abs(cand - deg), best = cand;
            }
          deg = best;
        }
        deg = std::max(5, std::min(16, deg));
        phrase[ph].push_back({bar * p.beats + beat, len, deg});
        beat += len;
      }
    }
  }
  const int form[4] = {0, 0, 1, 0};
  for (int b = 0; b < p.bars; b += 4) {
    const auto& ph = phrase[form[(b / 4) % 4]];
    for (const Note& n : ph) {
      if (b * p.beats + n.beat >= p.bars * p.beats) continue;
      double at = b * p.beats + n.beat, len = n.len * s.spb;
      int midi = s.note(n.deg);
      switch (p.lead) {
        case MUSICBOX: s.put(musicbox(midi + 12, len), at, 0.35, 0.2); break;
        case SOFTLEAD: s.put(softlead(midi, len), at, 0.3, 0.1); break;
        case BRASS: s.put(brass({double(midi)}, 0, len * 0.5), at, 0.3, 0.1); break;
        case PLUCKLEAD: s.put(pluck(midihz(midi + 12), len + 0.8, r.next()), at, 0.45, 0.15); break;
      }
    }
  }
}

void accompaniment(Song& s, Rng& r) {
  const Piece& p = s.p;
  double barlen = p.beats * s.spb;
  for (int bar = 0; bar < p.bars; bar++) {
    int chord = p.prog[size_t(bar) % p.prog.size()];
    double at = bar * p.beats;
    for (int c = 0; c < 3; c++)  // pad: the chord held through the bar
      s.put(pad(s.note(chord + 2 * c) + 12, barlen), at, 0.12, -0.5 + 0.5 * c);
    for (int k = 0; k < p.basssteps; k++) {  // bass: root, with fifth and octave on the way
      const int walk[4] = {0, 4, 7, 4};
      int deg = chord + (p.basssteps >= 4 && k % 2 ? walk[k % 4] : 0);
      if (p.basssteps == 8) deg = chord + (k == 6 ? 4 : 0);  // tense ostinato
      double len = barlen / p.basssteps;
      s.put(bass(s.note(deg) - 12, len), at + k * double(p.beats) / p.basssteps, 0.45, 0);
    }
    if (p.arpsteps > 0) {  // plucked arpeggio, up and down the chord
      int steps = p.beats * p.arpsteps;
      const int shape[6] = {0, 2, 4, 7, 4, 2};
      for (int k = 0; k < steps; k++) {
        int deg = chord + shape[k % 6];
        s.put(pluck(midihz(s.note(deg) + 12), 0.7, r.next()), at + double(k) / p.arpsteps, 0.18,
              (k % 2) ? 0.4 : -0.4);
      }
    }
  }
}

void drums(Song& s, Rng& r) {
  const Piece& p = s.p;
  Mono k = kick(), sn = snare(r.next()), h = hat(0.05, r.next()), sh = hat(0.12, r.next());
  Mono t1 = tom(95), t2 = tom(70);
  for (int bar = 0; bar < p.bars; bar++) {
    double at = bar * p.beats;
    for (int b = 0; b < p.beats * 2; b++) {
      double beat = at + b * 0.5;
      switch (p.drums) {
        case NODRUMS: break;
        case SHAKER:
          s.put(sh, beat, b % 2 ? 0.06 : 0.1, 0.3);
          if (b == 0) s.put(k, beat, 0.35, 0);
          break;
        case BEAT:
          s.put(h, beat, b % 2 ? 0.08 : 0.12, 0.25);
          if (b % 4 == 0) s.put(k, beat, 0.5, 0);
          if (b % 4 == 2) s.put(sn, beat, 0.3, -0.1);
          break;
        case TOMS:
          s.put(h, beat, 0.06, 0.3);
          if (b == 0 || b == 3) s.put(t2, beat, 0.45, -0.2);
          if (b == 4) s.put(t1, beat, 0.4, 0.2);
          break;
      }
    }
  }
}

// Even loudness across pieces: the same RMS for all, then a soft knee keeps peaks under
// -0.5 dBFS.
void master(Stereo& s) {
  double sum = 0;
  for (size_t i = 0; i < s.size(); i++) sum += s.l[i] * s.l[i] + s.r[i] * s.r[i];
  double rms = std::sqrt(sum / (2.0 * std::max<size_t>(1, s.size())));
  double g = rms > 0 ? 0.12 / rms : 1;
  for (Mono* ch : {&s.l, &s.r})
    for (float& v : *ch) {
      double x = v * g, a = std::fabs(x);
      if (a > 0.7) a = 0.7 + 0.24 * std::tanh((a - 0.7) / 0.24);
      v = float(x < 0 ? -a : a);
    }
}

Stereo render(const Piece& p) {
  const double tail = 4.0;
  double len = p.bars * p.beats * 60.0 / p.bpm;
  Song s(p, len + tail);
  Rng r(p.seed);
  accompaniment(s, r);
  melody(s, r);
  drums(s, r);
  size_t total = samples(len + tail);
  s.out.l.resize(total);
  s.out.r.resize(total);
  Reverb rev(0.82, 0.35);
  for (size_t i = 0; i < total; i++) {
    float wl, wr;
    rev.run(s.out.l[i], s.out.r[i], wl, wr);
    s.out.l[i] += float(wl * p.reverb);
    s.out.r[i] += float(wr * p.reverb);
  }
  size_t n = samples(len);
  if (p.loop) {  // fold what rings past the end onto the start
    for (size_t i = n; i < total; i++) {
      s.out.l[i - n] += s.out.l[i];
      s.out.r[i - n] += s.out.r[i];
    }
    s.out.l.resize(n);
    s.out.r.resize(n);
  } else {
    fadeedges(s.out.l, 0, 1500);
    fadeedges(s.out.r, 0, 1500);
  }
  master(s.out);
  return s.out;
}

// The win jingle: a brass fanfare up the major chord over a bell chord, some three seconds.
Stereo winjingle() {
  Stereo s;
  addat(s, brass({60, 64, 67, 72}, 0.14, 0.3), 0, 0.5, -0.1);
  addat(s, brass({55, 60, 64, 67}, 0.14, 0.3), 0, 0.3, 0.2);
  addat(s, chime({84, 88, 91, 96}, 0.14, 1.6), samples(0.42), 0.25, 0.3);
  addat(s, kick(), 0, 0.4, 0);
  addat(s, kick(), samples(0.42), 0.4, 0);
  Reverb rev(0.8, 0.3);
  s.l.resize(s.size() + samples(1.0));
  s.r.resize(s.l.size());
  for (size_t i = 0; i < s.size(); i++) {
    float wl, wr;
    rev.run(s.l[i], s.r[i], wl, wr);
    s.l[i] += wl * 0.3f;
    s.r[i] += wr * 0.3f;
  }
  fadeedges(s.l, 1, 300);
  fadeedges(s.r, 1, 300);
  master(s);
  return s;
}

}  // namespace

// Piece i goes to worker i mod workers; the jingle is the last job.
bool makemusic(const std::string& datadir, int worker, int workers) {
  bool ok = true;
  const auto& all = pieces();
  for (size_t i = size_t(worker); i <= all.size(); i += size_t(workers)) {
    if (i == all.size()) {
      ok &= writewav(datadir + "/music/win.wav", winjingle());
      continue;
    }
    Stereo s = render(all[i]);
    std::string file = datadir + "/music/" + all[i].file;
    if (!writeogg(file, {&s.l, &s.r}, 0.3)) {
      std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
      ok = false;
    }
  }
  return ok;
}
