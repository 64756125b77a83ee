// Damaged and truncated sound files: the decoder never crashes, keeps what it can, and the
// game logs a damaged file as missing.
#include <cstring>

#include "audiotest.h"

static std::string builtfile(const std::string& rel) {
  return harness_readfile(harness_datadir() + "/" + rel);
}

TEST(Decode, TruncatedOggKeepsWhatCameBefore) {
  HarnessOptions o;
  o.startloop = false;
  harness_boot(o);
  std::string ogg = builtfile("music/shop.ogg");
  ASSERT_GT(ogg.size(), 100000u);
  AudioPCM whole, half;
  ASSERT_TRUE(audio_decodeogg(ogg.data(), ogg.size(), whole));
  ASSERT_TRUE(audio_decodeogg(ogg.data(), ogg.size() / 2, half));
  EXPECT_GT(half.frames(), whole.frames() / 4);
  EXPECT_LT(half.frames(), whole.frames());
  EXPECT_EQ(0, std::memcmp(half.samples.data(), whole.samples.data(), 1000 * sizeof(int16_t)));
  for (size_t cut : {size_t(0), size_t(1), size_t(27), size_t(100), size_t(3000)}) {
    AudioPCM p;
    EXPECT_FALSE(audio_decodeogg(ogg.data(), std::min(cut, ogg.size()), p)) << cut;  // headers cut
  }
}

TEST(Decode, CorruptedBytesNeverCrash) {
  HarnessOptions o;
  o.startloop = false;
  harness_boot(o);
  std::string files[] = {builtfile("sound/menu/click.ogg"), builtfile("sound/solitaire/chain.ogg"),
                         builtfile("music/win.wav")};
  uint32_t seed = 12345;
  for (const std::string& f : files) {
    ASSERT_FALSE(f.empty());
    for (int round = 0; round < 200; round++) {
      std::string bad = f;
      int flips = 1 + round % 20;
      for (int k = 0; k < flips; k++) {
        seed = seed * 1103515245 + 12345;
        bad[(seed >> 8) % bad.size()] = char(seed >> 24);
      }
      if (round % 3 == 0) bad.resize((seed >> 4) % bad.size());
      AudioPCM p;
      audio_decode(bad.data(), bad.size(), p);  // anything but a crash is fine
      EXPECT_LE(p.channels, 2);
    }
  }
}

TEST(Decode, WavHeadersThatLie) {
  auto wav = [](uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint32_t datalen,
                size_t payload) {
    std::string s = "RIFF\xff\xff\xff\x7fWAVEfmt ";
    auto u32 = [&s](uint32_t v) { for (int i = 0; i < 4; i++) s += char(v >> (8 * i)); };
    auto u16 = [&s](uint16_t v) { s += char(v), s += char(v >> 8); };
    u32(16), u16(format), u16(channels), u32(rate), u32(rate * 4), u16(4), u16(bits);
    s += "data";
    u32(datalen);
    s += std::string(payload, '\x10');
    return s;
  };
  struct Case {
    std::string bytes;
    bool ok;
    size_t frames;
  } cases[] = {
      {wav(1, 2, 44100, 16, 400, 400), true, 100},
      {wav(1, 2, 44100, 16, 0xFFFFFFF0u, 400), true, 100},  // length beyond the file
      {wav(1, 1, 22050, 8, 100, 100), true, 200},           // resampled to 44100
      {wav(3, 2, 44100, 32, 400, 400), false, 0},            // float: not ours
      {wav(1, 0, 44100, 16, 400, 400), false, 0},
      {wav(1, 2, 0, 16, 400, 400), false, 0},
      {wav(1, 2, 44100, 16, 400, 0), false, 0},
      {"RIFF", false, 0},
  };
  for (const Case& c : cases) {
    AudioPCM p;
    EXPECT_EQ(audio_decodewav(c.bytes.data(), c.bytes.size(), p), c.ok);
    if (c.ok) {
      EXPECT_EQ(p.frames(), c.frames);
    }
  }
}

TEST(Decode, DamagedFileInTheGameIsLoggedAsMissing) {
  HarnessOptions o;
  o.startloop = false;
  harness_boot(o);
  std::string dir = harness_tempdir();
  std::string ogg = builtfile("sound/menu/click.ogg");
  harness_writefile(dir + "/short.ogg", ogg.substr(0, 40));
  harness_writefile(dir + "/garbage.ogg", std::string(5000, 'x'));
  EXPECT_FALSE(plat_loadsound(dir + "/short.ogg", 0));
  EXPECT_FALSE(plat_loadsound(dir + "/garbage.ogg", 0));
  EXPECT_FALSE(plat_loadsound(dir + "/absent.ogg", 0));
}
