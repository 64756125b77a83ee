// Window test: draws every font slot, a wrapped text and an animated headline in the three
// languages with the SDL backend and saves one screenshot per language for a person to look
// at. Runs only when MD_TEXT_SCREENSHOTS names a folder and a display is there (Xvfb).
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/core.h"
#include "platform/image.h"
#include "textfixture.h"
#include "text/text.h"

namespace {

struct Sample {
  std::string lang, line, wrapped, headline;
};

TEST(TextScreenshots, EverySlotInEveryLanguage) {
  const char* out = std::getenv("MD_TEXT_SCREENSHOTS");
  if (!out || !std::getenv("DISPLAY")) GTEST_SKIP() << "no screenshot folder or display";
  PlatConfig cfg;
  cfg.headless = false;
  cfg.datadir = harness_datadir();
  cfg.userdir = harness_tempdir();
  ASSERT_TRUE(plat_init(cfg));
  ASSERT_TRUE(plat_openwindow(1920, 1080));
  plat_setvirtualresolution(1920, 1080);
  screenwidth = 1920;
  screenheight = 1080;
  fade = 255;
  dimfactor = 1;
  loadfonts();
  loadbitmapfonts();
  const Sample samples[] = {
      {"EN", "Fa\xe7" "ade caf\xe9 na\xefve \xe0 la cr\xe8me - 0123456789",
       "The helicopter came down in the graveyard at dusk. Nobody was hurt, but the zombies "
       "heard the crash, and now the long walk to the ship begins: swamps, jungle, ruins.",
       "WELL DONE!"},
      {"DE", "\xc4rger \xfc" "ber gro\xdf" "e F\xfc\xdf" "e \xf6" "fter \xe4" "hnlich",
       "Der Hubschrauber st\xfcrzte in der D\xe4mmerung \xfc" "ber dem Friedhof ab. Die Zombies "
       "haben den Knall geh\xf6rt: Jetzt hei\xdft es laufen, durch S\xfcmpfe und Ruinen.",
       "GRO\xdf" "ARTIG! \xc4\xd6\xdc"},
      {"FR", "\xc7" "a, l\xe0, tr\xe8s \xe9l\xe8ve, gar\xe7on, ma\xeetre, No\xebl",
       "L'h\xe9licopt\xe8re s'est \xe9" "cras\xe9 au cimeti\xe8re \xe0 la tomb\xe9" "e du jour. "
       "Les zombies ont entendu le fracas : \xe0 pied jusqu'au bateau, \xe7" "a promet !",
       "BRAVO ! \xc9" "T\xc9 \xc0 \xc7" "A"},
  };
  for (auto& s : samples) {
    plat_setcolor(60, 50, 70);
    plat_cls();
    plat_setcolor(255, 255, 255);
    plat_setalpha(1);
    for (int slot = 1; slot <= 10; slot++)
      drawtext(std::to_string(slot) + ": " + s.line, 40, float(20 + (slot - 1) * 48), 1, slot);
    drawtextwrapped(s.wrapped, 1440, 520, 700, 33, 3, 8);
    drawtextwrapped(s.wrapped, 1880, 760, 500, 20, 2, 2);
    drawtexttyped("Typed: " + s.line, 40, 1000, 1, 1, 60);
    drawtextscaled(s.headline, 960, 1030, 3, 6, 0.8f);
    framecount = 30;
    drawefftext(1, s.headline, 600, 700, 3, 1, 70, 0, 1000, 0.3f, 1, 0.8f, 0.3f);
    drawefftext(2, s.headline, 600, 880, 3, 1, 25, 0, 1000, 0, 0.6f, 1, 1);
    EXPECT_EQ(plat_flip(false), "");
    std::string file = std::string(out) + "/text-" + s.lang + ".png";
    ASSERT_TRUE(plat_screenshot(file)) << file;
    int w, h;
    bool alpha;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(image_decode(file, w, h, rgba, alpha));
    long bright = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
      if (rgba[i] > 200 && rgba[i + 1] > 200 && rgba[i + 2] > 200) bright++;
    EXPECT_GT(bright, 5000) << "white text on the dark frame";
  }
  plat_shutdown();
}

}  // namespace
