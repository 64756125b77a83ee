// Boots the game to the main menu on the headless backend, then runs frames of a bare screen
// that draws what a test gives it, the open popup and the tooltips, exactly as a screen's
// per-frame routine and the main loop do. Tests find buttons by their label in the list
// of buttons drawn in the last frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/core.h"
#include "core/settings.h"
#include "harness/harness.h"
#include "harness/presses.h"
#include "harness/screens.h"
#include "platform/image.h"
#include "platform/platform.h"
#include "ui/ui.h"

namespace uitest {

// A stand-in picture for one that the data does not hold yet, so that hit tests have a size.
inline void ensureimage(Image& img, const std::string& path, int w, int h) {
  if (img) return;
  auto p = std::make_shared<PlatImage>();
  p->path = path;
  p->width = p->cellw = w;
  p->height = p->cellh = h;
  p->hx = w / 2.0f;
  p->hy = h / 2.0f;
  p->rgba.assign(size_t(w) * h * 4, 255);
  p->hasalpha = true;
  static uint64_t serial = 1u << 30;
  p->serial = serial++;
  img = p;
}

inline void ensurepictures() {
  for (int k : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 16, 17, 20, 21, 25, 26, 27, 28, 29, 30, 31,
                32})
    ensureimage(buttonimage[k], "button" + std::to_string(k) + ".png", 280, 90);
  ensureimage(buttonimage[5], "button5.png", 40, 60);
  ensureimage(buttonimage[18], "button-exit-popup.png", 64, 64);
  ensureimage(buttonimage[19], "brandnewstable-sign.png", 240, 240);
  ensureimage(popupsmallimage, "popupsmall.png", 840, 700);
  ensureimage(popupmediumimage, "popupmedium.png", 840, 860);
  ensureimage(popupbigimage, "popupbig.png", 1200, 940);
  ensureimage(symbolbuttonpopupimage, "symbolbuttonpopup.png", 220, 60);
  ensureimage(cbimage, "cb.png", 80, 80);
  ensureimage(himage, "h.png", 80, 80);
}


// One frame of a bare screen: input, the screen's own drawing, the popup, the tooltips.
inline void uiframe(const std::function<void()>& screen = nullptr) {
  plat_cls();
  pollinput();
  buttonhovered = 0;
  framecount++;
  plat_setcolor(255, 255, 255);
  plat_setalpha(1);
  plat_setblend(BLEND_ALPHA);
  activegroup = popupanim > 0 ? 2 : 1;
  if (screen) screen();
  drawpopups();
  drawtooltips();
  plat_flip(true);
}

inline void uiframes(int n, const std::function<void()>& screen = nullptr) {
  for (int i = 0; i < n; i++) uiframe(screen);
}

// The last button with this label drawn in the last frame, or nullptr.

// Queues a click on the button with this label (it acts on the next frame).
inline bool clickbutton(const std::string& label) {
  const ButtonReport* b = harness_button(label);
  if (!b) return false;
  harness_click(int(b->x), int(b->y));
  return true;
}

// The draw records of the last frame whose image path contains `name`.
inline std::vector<DrawRecord> drawsof(const std::string& name) {
  std::vector<DrawRecord> out;
  for (const DrawRecord& d : harness_draws())
    if (!d.text && d.image.find(name) != std::string::npos) out.push_back(d);
  return out;
}

inline std::string settingsline(int n) {
  std::string text = harness_readfile(userpath + "settings.txt");
  size_t at = 0;
  for (int i = 1; i < n; i++) at = text.find('\n', at) + 1;
  return text.substr(at, text.find_first_of("\r\n", at) - at);
}

}  // namespace uitest

// Boots to the menu; the game's state is then taken over by the test's frames.
class Ui : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(harness_bootmenu()) << "the game did not reach the main menu";
    uitest::ensurepictures();
    popupanim = 0;
    popupid = 0;
    pausestate = -1;
    uitest::uiframes(2);
  }
};
