// The generated sounds: every file the game names is there and decodes; effects stay below
// -3 dBFS and start at once; music pieces have the agreed length, similar loudness, and the
// looping ones wrap without a jump.
#include <cmath>

#include "audiotest.h"

static AudioPCM decodefile(const std::string& rel) {
  std::string bytes = harness_readfile(harness_datadir() + "/" + rel);
  AudioPCM p;
  EXPECT_TRUE(audio_decode(bytes.data(), bytes.size(), p)) << rel;
  return p;
}

static int peakof(const AudioPCM& p) {
  int m = 0;
  for (int16_t s : p.samples) m = std::max(m, std::abs(int(s)));
  return m;
}

TEST(Generated, EffectsArePresentQuietEnoughAndStartAtOnce) {
  HarnessOptions o;
  o.startloop = false;
  harness_boot(o);
  const int limit = int(32768 * std::pow(10.0, -3.0 / 20));  // -3 dBFS
  const size_t fivems = AUDIO_RATE * 5 / 1000;
  int count = 0;
  for (int i = 1; i <= 150; i++) {
    std::string name = soundfilename(i);
    if (name.empty()) continue;
    count++;
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    AudioPCM p = decodefile("sound/" + name);
    ASSERT_GT(p.frames(), 0u) << name;
    int peak = peakof(p);
    EXPECT_LE(peak, limit) << name;
    EXPECT_GT(peak, limit / 4) << name;  // and not so quiet that nobody hears it
    size_t first = 0;
    while (first < p.samples.size() && std::abs(int(p.samples[first])) < peak / 20) first++;
    EXPECT_LE(first / p.channels, fivems) << name;
  }
  EXPECT_EQ(count, 128);
}

TEST(Generated, MusicLengthsLoudnessAndSeamlessLoops) {
  HarnessOptions o;
  o.startloop = false;
  harness_boot(o);
  struct Piece {
    const char* file;
    bool loops;
  } pieces[] = {{"menu.ogg", true},      {"ingame1.ogg", true},       {"ingame2.ogg", true},
                {"ingame3.ogg", true},   {"ingame4.ogg", true},       {"ingame5.ogg", true},
                {"adventure.ogg", true}, {"textadventure.ogg", true}, {"story.ogg", true},
                {"intro.ogg", true},     {"shop.ogg", true},          {"outro.ogg", false}};
  std::vector<double> rms;
  for (const Piece& pc : pieces) {
    AudioPCM p = decodefile(std::string("music/") + pc.file);
    ASSERT_EQ(p.channels, 2) << pc.file;
    double secs = double(p.frames()) / AUDIO_RATE;
    EXPECT_GE(secs, 60) << pc.file;
    EXPECT_LE(secs, 120) << pc.file;
    double sum = 0;
    for (int16_t s : p.samples) sum += double(s) * s;
    rms.push_back(std::sqrt(sum / p.samples.size()));
    if (!pc.loops) continue;
    // The jump from the last frame to the first is no larger than the largest step between
    // neighbouring frames near either end.
    size_t n = p.frames(), near = AUDIO_RATE / 10;
    for (int c = 0; c < 2; c++) {
      auto at = [&](size_t f) { return int(p.samples[f * 2 + c]); };
      int step = 0;
      for (size_t f = 1; f < near; f++)
        step = std::max({step, std::abs(at(f) - at(f - 1)), std::abs(at(n - f) - at(n - f - 1))});
      EXPECT_LE(std::abs(at(0) - at(n - 1)), step) << pc.file << " channel " << c;
    }
  }
  auto [lo, hi] = std::minmax_element(rms.begin(), rms.end());
  EXPECT_LT(20 * std::log10(*hi / *lo), 3.0) << "loudness differs by more than 3 dB";
  AudioPCM win = decodefile("music/win.wav");
  EXPECT_GT(win.frames(), size_t(AUDIO_RATE));
  EXPECT_LT(win.frames(), size_t(AUDIO_RATE) * 8);
}
