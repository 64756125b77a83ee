// The seam between the shared platform code and the two backends. The shared code keeps the
// drawing state, images, input state, files and services; a backend draws, presents, opens
// displays, feeds input and keeps time.
#pragma once

#include <string>
#include "platform/image.h"

struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1;
  float sx = 1, sy = 1;
  float rot = 0;  // degrees, clockwise
  int blend = 3;  // BLEND_SOLID / BLEND_ALPHA / BLEND_ADD
  int vx = 0, vy = 0, vw = 1920, vh = 1080;  // viewport in virtual pixels
};
extern DrawState g_draw;
extern int g_virtualw, g_virtualh;

class Backend {
 public:
  virtual ~Backend() {}
  virtual bool start() = 0;
  virtual void stop() = 0;
  // display
  virtual void settitle(const std::string& t) = 0;
  virtual int desktopwidth() = 0;
  virtual int desktopheight() = 0;
  virtual bool modeexists(int w, int h) = 0;
  virtual bool openwindow(int w, int h) = 0;
  virtual bool openfullscreen(int w, int h) = 0;
  virtual void virtualresolution(int w, int h) = 0;
  virtual void seticon(const PlatImage& img) = 0;
  virtual void minimise() = 0;
  virtual void cls() = 0;
  virtual std::string flip(bool vsync) = 0;
  virtual bool screenshot(const std::string& png) = 0;
  // One quad: the source rectangle (sx, sy, sw, sh) of the stored picture, placed so that the
  // point (hx, hy) of the rectangle lies at (x, y), with g_draw's scale, rotation, colour,
  // alpha, blend and viewport. `cell` is for the record only; `glyph` marks text quads.
  virtual void drawquad(const PlatImage& img, int cell, float sx, float sy, float sw, float sh,
                        float x, float y, float hx, float hy, bool glyph) = 0;
  virtual void notetext(const std::string& latin1, float x, float y) = 0;  // for records
  virtual void releaseunused() = 0;  // drop GPU data of images nobody holds
  // A picture just loaded with its pixels: a drawing backend may take it to the GPU now (the
  // screen is loading at full black) and let go of the pixels.
  virtual void prepare(PlatImage&) {}
  // Pixels the last presented frame filled, in multiples of the drawing area (opaque and
  // blended); 0 where nothing is drawn.
  // `copied`: the part of the opaque fill that copied a composed picture of what stood still.
  virtual void lastfill(double& opaque, double& blended, double& copied) {
    opaque = blended = copied = 0;
  }
  // input: read pending events and feed them to the shared input state (input.h)
  virtual void pumpinput() = 0;
  virtual void movemouse(int x, int y) = 0;
  virtual void showpointer(bool show) = 0;
  virtual int addpadmappings(const std::string&) { return 0; }
  // time
  virtual int createtimer(int hz) = 0;
  virtual int timerticks(int t) = 0;
  virtual void waittimer(int t) = 0;
  virtual int64_t millisecs() = 0;
};
extern Backend* g_backend;

// Times one draw call (plat_drawimage, plat_drawtext) while plat_timedraws is on: the time
// the game spends recording its frame, apart from its own logic.
struct DrawTimer {
  DrawTimer();
  ~DrawTimer();
  bool on;
  int64_t start;
};
Backend* make_sdlbackend();
Backend* make_headlessbackend();
