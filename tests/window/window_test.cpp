// The real window: a test picture drawn plainly, tinted, rotated, scaled, blended and clipped,
// read back from the screen and checked; the letterbox after a resize; full screen; input
// events; timers. Needs an X display (the test command starts Xvfb); skips without one.
// The frame is also saved as /tmp/marrowdeck-window/window.png for a person to look at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sdl/sdl.h"

namespace {

const std::string kDir = "/tmp/marrowdeck-window";

struct Shot {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

// A 128 x 128 card: transparent rounded corners, a dark border, a white face and a blue
// arrow pointing up, so that rotation and tint can be read off the screen.
std::vector<uint8_t> cardpixels() {
  const int n = 128;
  std::vector<uint8_t> px(size_t(n) * n * 4);
  for (int y = 0; y < n; y++)
    for (int x = 0; x < n; x++) {
      uint8_t* p = &px[(size_t(y) * n + x) * 4];
      int cx = std::max({20 - x, x - 107, 0}), cy = std::max({20 - y, y - 107, 0});
      bool inside = cx * cx + cy * cy <= 400;
      bool border = x < 8 || y < 8 || x >= 120 || y >= 120 || cx * cx + cy * cy > 144;
      bool arrow = y >= 12 && y <= 56 && std::abs(x - 64) <= (y - 12) * 11 / 44;
      uint8_t r = 255, g = 255, b = 255;
      if (border) r = g = b = 60;
      else if (arrow) r = 30, g = 60, b = 200;
      p[0] = r, p[1] = g, p[2] = b, p[3] = inside ? 255 : 0;
    }
  return px;
}

// A picture with fine detail everywhere, to show seams between texture tiles.
std::vector<uint8_t> detailpixels(int w, int h) {
  std::vector<uint8_t> px(size_t(w) * h * 4);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint8_t* p = &px[(size_t(y) * w + x) * 4];
      bool check = ((x / 3) + (y / 3)) % 2;
      p[0] = uint8_t(x * 255 / w), p[1] = uint8_t(y * 255 / h), p[2] = check ? 220 : 40;
      p[3] = 255;
    }
  return px;
}

// Two 32 x 32 cells side by side: red, then blue.
std::vector<uint8_t> strippixels() {
  std::vector<uint8_t> px(64 * 32 * 4);
  for (int y = 0; y < 32; y++)
    for (int x = 0; x < 64; x++) {
      uint8_t* p = &px[(size_t(y) * 64 + x) * 4];
      p[0] = x < 32 ? 230 : 0, p[1] = 0, p[2] = x < 32 ? 0 : 230, p[3] = 255;
    }
  return px;
}

Image makepicture(const std::string& name, int w, int h, const std::vector<uint8_t>& px,
                  int cellw = 0, int cellh = 0, int cells = 1) {
  std::string file = kDir + "/" + name;
  EXPECT_TRUE(image_writepng(file, w, h, px.data()));
  Image img = cellw ? plat_loadanimimage(file, cellw, cellh, 0, cells) : plat_loadimage(file);
  EXPECT_TRUE(img) << file;
  return img;
}

Shot screenshot(const std::string& name) {
  Shot s;
  std::string file = kDir + "/" + name;
  EXPECT_TRUE(plat_screenshot(file));
  bool alpha;
  EXPECT_TRUE(image_decode(file, s.w, s.h, s.rgba, alpha));
  return s;
}

void resetstate() {
  plat_setcolor(255, 255, 255);
  plat_setalpha(1);
  plat_setscale(1, 1);
  plat_setrotation(0);
  plat_setblend(BLEND_ALPHA);
  plat_setviewport(0, 0, 1920, 1080);
}

// Some frames, so that the window system settles after a change (resize, full screen).
void settle() {
  for (int i = 0; i < 4; i++) {
    plat_pumpinput();
    plat_cls();
    plat_flip(false);
    SDL_Delay(20);
  }
  while (plat_pollevent() != PE_NONE) {
  }
  while (plat_getchar()) {
  }
  plat_closerequested();
}

class Window : public testing::Test {
 protected:
  static bool up;
  static void SetUpTestSuite() {
    mkdir(kDir.c_str(), 0755);
    PlatConfig cfg;
    cfg.headless = false;
    cfg.userdir = kDir;
    up = plat_init(cfg);
    if (!up) return;
    plat_settitle("Marrowdeck window test");
    plat_openwindow(1200, 674);
    plat_setvirtualresolution(1920, 1080);
    settle();
  }
  static void TearDownTestSuite() {
    if (up) plat_shutdown();
  }
  void SetUp() override {
    if (!up) GTEST_SKIP() << "no display could be opened";
    resetstate();
  }
};
bool Window::up = false;

// Window pixel of a virtual point, in a 1200 x 674 window showing 1920 x 1080.
const uint8_t* pixel(const Shot& s, float vx, float vy) {
  int x = int(vx * s.w / 1920.0f), y = int(vy * s.h / 1080.0f);
  return s.at(std::clamp(x, 0, s.w - 1), std::clamp(y, 0, s.h - 1));
}

#define EXPECT_RGB_NEAR(p, r, g, b, tol)                         \
  do {                                                           \
    EXPECT_NEAR((p)[0], r, tol) << "red";                        \
    EXPECT_NEAR((p)[1], g, tol) << "green";                      \
    EXPECT_NEAR((p)[2], b, tol) << "blue";                       \
  } while (0)

TEST_F(Window, DrawsTheTestPictureInEveryDrawingState) {
  std::string info = sdl_glinfo();
  EXPECT_NE(info, "");
  printf("renderer: %s\n", info.c_str());

  Image card = makepicture("card.png", 128, 128, cardpixels());
  Image detail1 = makepicture("detail.png", 200, 120, detailpixels(200, 120));
  Image detail2 = plat_loadimage(kDir + "/detail.png");
  Image strip = makepicture("strip.png", 64, 32, strippixels(), 32, 32, 2);
  ASSERT_TRUE(card && detail1 && detail2 && strip);

  plat_pumpinput();
  plat_cls();
  // Row 1: plain, tinted, a quarter turn, thirty degrees, scaled.
  plat_drawimage(card, 200, 200, 0);
  plat_setcolor(40, 200, 60);
  plat_drawimage(card, 450, 200, 0);
  resetstate();
  plat_setrotation(90);
  plat_drawimage(card, 700, 200, 0);
  plat_setrotation(30);
  plat_drawimage(card, 950, 200, 0);
  plat_setrotation(0);
  plat_setscale(2, 1.5f);
  plat_drawimage(card, 1300, 250, 0);
  resetstate();

  // Row 2: blue with a red copy added over it, half alpha, solid over yellow, clipped.
  plat_setcolor(0, 0, 255);
  plat_drawimage(card, 250, 600, 0);
  plat_setblend(BLEND_ADD);
  plat_setcolor(255, 0, 0);
  plat_drawimage(card, 310, 600, 0);
  resetstate();
  plat_setalpha(0.5f);
  plat_drawimage(card, 600, 600, 0);
  resetstate();
  plat_setcolor(255, 220, 0);
  plat_setscale(1.6f, 1.6f);
  plat_drawimage(card, 900, 600, 0);
  resetstate();
  plat_setblend(BLEND_SOLID);
  plat_drawimage(card, 900, 600, 0);
  resetstate();
  plat_setviewport(1200, 500, 100, 200);
  plat_drawimage(card, 1250, 600, 0);
  resetstate();

  // Row 3: a ring of small glowing copies, one cell of a strip blown up, and the detailed
  // picture once whole and once cut into 48-pixel texture tiles (540 virtual pixels apart,
  // exactly 337 window pixels, so the two copies can be compared pixel by pixel).
  for (int i = 0; i < 12; i++) {
    float a = i * 30.0f;
    plat_setrotation(a);
    plat_setscale(0.5f, 0.5f);
    plat_setcolor(128 + int(127 * std::sin(a * 0.0174533f)), 160,
                  128 + int(127 * std::cos(a * 0.0174533f)));
    plat_setblend(i % 2 ? BLEND_ADD : BLEND_ALPHA);
    plat_drawimage(card, 450 + 130 * std::sin(a * 0.0174533f),
                   880 - 130 * std::cos(a * 0.0174533f), 0);
  }
  resetstate();
  plat_setscale(8, 8);
  plat_drawimage(strip, 1150, 850, 0);
  resetstate();
  plat_setrotation(10);
  plat_setscale(1.3f, 1.3f);
  plat_drawimage(detail1, 1650, 250, 0);
  sdl_setmaxtexture(48);
  plat_drawimage(detail2, 1650, 790, 0);
  sdl_setmaxtexture(0);
  resetstate();
  EXPECT_EQ(plat_flip(true), "");

  Shot s = screenshot("window.png");
  printf("screenshot: %s/window.png\n", kDir.c_str());
  ASSERT_EQ(s.w, 1200);
  ASSERT_EQ(s.h, 674);

  // Not a black frame.
  size_t lit = 0;
  for (int y = 0; y < s.h; y++)
    for (int x = 0; x < s.w; x++) lit += s.at(x, y)[0] + s.at(x, y)[1] + s.at(x, y)[2] > 60;
  EXPECT_GT(lit, size_t(s.w) * s.h / 10);

  // Plain: white face, blue arrow above the centre, nothing in the transparent corner.
  EXPECT_RGB_NEAR(pixel(s, 200, 200), 255, 255, 255, 8);
  EXPECT_RGB_NEAR(pixel(s, 200, 170), 30, 60, 200, 25);
  EXPECT_RGB_NEAR(pixel(s, 138, 138), 0, 0, 0, 8);
  // Tinted: the tint colour at the centre.
  EXPECT_RGB_NEAR(pixel(s, 450, 200), 40, 200, 60, 8);
  // A quarter turn clockwise: the arrow points right, nothing of it stays above.
  EXPECT_RGB_NEAR(pixel(s, 730, 200), 30, 60, 200, 25);
  EXPECT_RGB_NEAR(pixel(s, 700, 170), 255, 255, 255, 8);
  // Scaled 2 x 1.5: the face reaches 100 pixels right of the centre and 70 below.
  EXPECT_RGB_NEAR(pixel(s, 1400, 250), 255, 255, 255, 10);
  EXPECT_RGB_NEAR(pixel(s, 1300, 320), 255, 255, 255, 10);
  // Additive: red over blue makes magenta where they overlap; blue alone left of it.
  EXPECT_RGB_NEAR(pixel(s, 280, 600), 255, 0, 255, 10);
  EXPECT_RGB_NEAR(pixel(s, 215, 600), 0, 0, 255, 10);
  // Half alpha over black.
  EXPECT_RGB_NEAR(pixel(s, 600, 600), 128, 128, 128, 10);
  // Solid: the transparent corner is copied as black over the yellow copy behind it.
  EXPECT_RGB_NEAR(pixel(s, 900, 600), 255, 255, 255, 8);
  EXPECT_RGB_NEAR(pixel(s, 840, 540), 0, 0, 0, 10);
  EXPECT_RGB_NEAR(pixel(s, 900, 680), 255, 220, 0, 10);  // yellow beyond the solid copy
  // Clipped to the viewport: the left half shows, the right half does not.
  EXPECT_RGB_NEAR(pixel(s, 1230, 600), 255, 255, 255, 8);
  EXPECT_RGB_NEAR(pixel(s, 1310, 600), 0, 0, 0, 8);
  // A strip cell does not bleed into its neighbour at its edge.
  const uint8_t* edge = s.at(int(1277 * 0.625f), int(850 * 674 / 1080.0f));
  EXPECT_GT(edge[0], 150);
  EXPECT_LT(edge[2], 30);
  // The tiled copy matches the whole one, inside its outline (where a rounding difference
  // cannot decide whether an edge pixel is covered).
  int worst = 0;
  long total = 0, count = 0;
  const float rc = std::cos(10 * 0.0174533f), rs = std::sin(10 * 0.0174533f);
  for (int y = int(150 * 0.624f); y < int(350 * 0.624f); y++)
    for (int x = int(1500 * 0.625f); x < int(1800 * 0.625f); x++) {
      float dx = (x + 0.5f) * 1.6f - 1650, dy = (y + 0.5f) * 1080 / 674.0f - 250;
      float px = (dx * rc + dy * rs) / 1.3f + 100, py = (-dx * rs + dy * rc) / 1.3f + 60;
      if (px < 3 || px > 197 || py < 3 || py > 117) continue;
      const uint8_t *a = s.at(x, y), *b = s.at(x, y + 337);
      for (int c = 0; c < 3; c++) {
        int d = std::abs(a[c] - b[c]);
        worst = std::max(worst, d);
        total += d;
        count++;
      }
    }
  EXPECT_GT(count, 3 * 12000);  // most of the picture was compared
  EXPECT_LE(worst, 16);
  EXPECT_LT(double(total) / count, 1.5);
}

TEST_F(Window, ResizedWindowLetterboxesAndMapsThePointer) {
  SDL_Window* w = SDL_GL_GetCurrentWindow();
  ASSERT_NE(w, nullptr);
  SDL_SetWindowSize(w, 1600, 600);
  settle();
  std::vector<uint8_t> white(16 * 16 * 4, 255);
  Image fill = makepicture("white.png", 16, 16, white);
  plat_cls();
  plat_setscale(120, 67.5f);  // the whole 1920 x 1080 area
  plat_drawimage(fill, 960, 540, 0);
  plat_flip(false);
  Shot s = screenshot("letterbox.png");
  ASSERT_EQ(s.w, 1600);
  ASSERT_EQ(s.h, 600);
  // 1067 x 600 in the middle, bars of 266 pixels at the sides.
  EXPECT_EQ(s.at(100, 300)[0], 0);
  EXPECT_EQ(s.at(262, 300)[0], 0);
  EXPECT_EQ(s.at(270, 300)[0], 255);
  EXPECT_EQ(s.at(800, 10)[0], 255);
  EXPECT_EQ(s.at(1328, 300)[0], 255);
  EXPECT_EQ(s.at(1338, 300)[0], 0);

  // The pointer in the middle of the resized window is the middle of the game's window.
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(w);
  e.motion.x = 800, e.motion.y = 300;
  SDL_PushEvent(&e);
  plat_pumpinput();
  EXPECT_EQ(plat_mousex(), 601);
  EXPECT_EQ(plat_mousey(), 337);

  SDL_SetWindowSize(w, 1200, 674);
  settle();
}

TEST_F(Window, FullScreenCoversTheDesktopAsItIsAndBackToTheWindow) {
  int dw = plat_desktopwidth(), dh = plat_desktopheight();
  ASSERT_GT(dw, 0);
  ASSERT_GT(dh, 0);
  EXPECT_TRUE(plat_modeexists(dw, dh));
  EXPECT_FALSE(plat_modeexists(123, 45));

  Image card = makepicture("card.png", 128, 128, cardpixels());
  auto frame = [&](int vw, int vh) {
    plat_setvirtualresolution(vw, vh);
    settle();
    plat_cls();
    plat_drawimage(card, vw / 2.0f, vh / 2.0f, 0);
    plat_flip(true);
  };
  ASSERT_TRUE(plat_openfullscreen(dw, dh));
  frame(1920, 1080);
  Shot s = screenshot("fullscreen.png");
  EXPECT_EQ(s.w, dw);
  EXPECT_EQ(s.h, dh);
  EXPECT_RGB_NEAR(s.at(dw / 2, dh / 2), 255, 255, 255, 8);

  // The game's pointer size is not a screen mode: the screen keeps its own, and a 4:3 area
  // shows in the middle of it between black bars, the pointer mapped through them.
  ASSERT_TRUE(plat_openfullscreen(1024, 768));
  std::vector<uint8_t> white(16 * 16 * 4, 255);
  Image fill = makepicture("white.png", 16, 16, white);
  plat_setvirtualresolution(1440, 1080);
  settle();
  plat_cls();
  plat_setscale(90, 67.5f);  // the whole 1440 x 1080 area
  plat_drawimage(fill, 720, 540, 0);
  plat_flip(true);
  s = screenshot("fullscreen-43.png");
  ASSERT_EQ(s.w, dw);
  ASSERT_EQ(s.h, dh);
  int bar = (dw - dh * 4 / 3) / 2;  // 240 on a 1920 x 1080 desktop
  EXPECT_EQ(s.at(bar - 2, dh / 2)[0], 0);
  EXPECT_EQ(s.at(bar + 2, dh / 2)[0], 255);
  EXPECT_EQ(s.at(dw - bar - 3, dh / 2)[0], 255);
  EXPECT_EQ(s.at(dw - bar + 1, dh / 2)[0], 0);
  SDL_Window* w = SDL_GL_GetCurrentWindow();
  const struct {
    int x, y, nx, ny;
  } points[] = {
      {bar, 0, 0, 0},                      // the area's corner
      {dw / 2, dh / 2, 512, 384},          // its middle
      {bar / 2, dh / 2, 0, 384},           // on a bar: the nearest edge
      {dw - 1, dh - 1, 1023, 767},
  };
  for (const auto& p : points) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(w);
    e.motion.x = p.x, e.motion.y = p.y;
    SDL_PushEvent(&e);
    plat_pumpinput();
    EXPECT_EQ(plat_mousex(), p.nx) << p.x << "," << p.y;
    EXPECT_EQ(plat_mousey(), p.ny) << p.x << "," << p.y;
  }

  ASSERT_TRUE(plat_openwindow(1200, 674));
  frame(1920, 1080);
  s = screenshot("window-again.png");
  EXPECT_EQ(s.w, 1200);
  EXPECT_EQ(s.h, 674);
  EXPECT_RGB_NEAR(s.at(600, 337), 255, 255, 255, 8);  // textures survived the switches
}

void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }

SDL_Event keyevent(bool down, SDL_Keycode sym, SDL_Scancode sc = SDL_SCANCODE_UNKNOWN,
                   bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat;
  e.key.keysym.sym = sym;
  e.key.keysym.scancode = sc;
  return e;
}

SDL_Event windowevent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  return e;
}

TEST_F(Window, EventsReachTheInputState) {
  settle();
  // Keys, with a held key's repeats counted once and both shift keys as one.
  push(keyevent(true, SDLK_a));
  push(keyevent(true, SDLK_a, SDL_SCANCODE_A, true));
  push(keyevent(true, SDLK_F5));
  push(keyevent(true, SDLK_LSHIFT));
  push(keyevent(true, SDLK_RSHIFT));
  push(keyevent(false, SDLK_LSHIFT));
  push(keyevent(true, SDLK_KP_ENTER));
  plat_pumpinput();
  EXPECT_TRUE(plat_keydown(PK_A));
  EXPECT_EQ(plat_keyhits(PK_A), 1);
  EXPECT_EQ(plat_keyhits(PK_F5), 1);
  EXPECT_TRUE(plat_keydown(PK_SHIFT));
  EXPECT_TRUE(plat_keydown(PK_ENTER));
  push(keyevent(false, SDLK_a));
  push(keyevent(false, SDLK_RSHIFT));
  // A letter key of a layout that types another script is named by its position.
  push(keyevent(true, 0x0444 /* Cyrillic ef */, SDL_SCANCODE_A));
  plat_pumpinput();
  EXPECT_FALSE(plat_keydown(PK_SHIFT));
  EXPECT_EQ(plat_keyhits(PK_A), 1);

  // Typed characters: text as code points, backspace (repeating) and Enter as 8 and 13.
  EXPECT_EQ(plat_getchar(), 13);
  SDL_Event t{};
  t.type = SDL_TEXTINPUT;
  strcpy(t.text.text, "a\xc3\xa9\xe2\x82\xac");  // a, e acute, euro sign
  push(t);
  push(keyevent(true, SDLK_BACKSPACE));
  push(keyevent(true, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true));
  plat_pumpinput();
  EXPECT_EQ(plat_getchar(), 'a');
  EXPECT_EQ(plat_getchar(), 0xe9);
  EXPECT_EQ(plat_getchar(), 0x20ac);
  EXPECT_EQ(plat_getchar(), 8);
  EXPECT_EQ(plat_getchar(), 8);
  EXPECT_EQ(plat_getchar(), 0);

  // Buttons, at the pointer position the click carries.
  SDL_Event b{};
  b.type = SDL_MOUSEBUTTONDOWN;
  b.button.button = SDL_BUTTON_RIGHT;
  b.button.state = SDL_PRESSED;
  b.button.x = 300, b.button.y = 200;
  push(b);
  plat_pumpinput();
  EXPECT_TRUE(plat_mousedown(2));
  EXPECT_EQ(plat_mousehits(2), 1);
  EXPECT_EQ(plat_mousex(), 300);
  EXPECT_EQ(plat_mousey(), 200);
  b.type = SDL_MOUSEBUTTONUP;
  push(b);
  plat_pumpinput();
  EXPECT_FALSE(plat_mousedown(2));

  // Focus lost and then minimised is one suspension; restored is one resumption.
  push(windowevent(SDL_WINDOWEVENT_FOCUS_LOST));
  push(windowevent(SDL_WINDOWEVENT_MINIMIZED));
  push(windowevent(SDL_WINDOWEVENT_RESTORED));
  push(windowevent(SDL_WINDOWEVENT_FOCUS_GAINED));
  plat_pumpinput();
  EXPECT_EQ(plat_pollevent(), PE_SUSPEND);
  EXPECT_EQ(plat_pollevent(), PE_RESUME);
  EXPECT_EQ(plat_pollevent(), PE_NONE);

  // The close button asks once and closes nothing.
  push(windowevent(SDL_WINDOWEVENT_CLOSE));
  SDL_Event q{};
  q.type = SDL_QUIT;
  push(q);
  plat_pumpinput();
  EXPECT_TRUE(plat_closerequested());
  EXPECT_FALSE(plat_closerequested());
  EXPECT_EQ(plat_flip(false), "");
}

TEST_F(Window, TimerWaitsForItsNextTick) {
  int t = plat_createtimer(100);
  plat_waittimer(t);
  int64_t m0 = plat_millisecs();
  int a = plat_timerticks(t);
  plat_waittimer(t);
  int b = plat_timerticks(t);
  plat_waittimer(t);
  int c = plat_timerticks(t);
  EXPECT_GT(b, a);
  EXPECT_GT(c, b);
  EXPECT_GE(plat_millisecs() - m0, (c - a - 1) * 10);
  // A late frame does not wait again: a tick it missed lets the next wait return at once
  // instead of half a second later.
  int slow = plat_createtimer(2);
  EXPECT_EQ(slow, t + 1);
  SDL_Delay(600);
  int64_t m1 = plat_millisecs();
  plat_waittimer(slow);
  EXPECT_LT(plat_millisecs() - m1, 300);
  EXPECT_EQ(plat_timerticks(999), 0);
}

}  // namespace
