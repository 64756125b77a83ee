// What the headless backend lets tests and tools see and set.
#pragma once

#include <string>
#include <utility>
#include <vector>

struct DrawRecord {
  bool text = false;      // a text drawn with plat_drawtext (glyph quads are not recorded)
  std::string image;      // path the image was loaded from
  std::string str;        // the text, for text records
  int cell = 0;
  float x = 0, y = 0;
  int r = 255, g = 255, b = 255;
  float alpha = 1, sx = 1, sy = 1, rot = 0;
  int blend = 3;
};

void headless_record(bool on);                   // keep DrawRecords of each frame
const std::vector<DrawRecord>& headless_draws();  // of the frame being built (since plat_cls)
const std::vector<DrawRecord>& headless_lastframe();  // of the last presented frame
long headless_drawcalls();                       // quads this frame, glyphs included
void headless_setdesktop(int w, int h);          // default 1920 x 1080
void headless_setmodes(const std::vector<std::pair<int, int>>& modes);  // default: the six
bool headless_minimised();
int headless_openedw();  // size of the last window or mode opened
int headless_openedh();
bool headless_fullscreen();
int headless_opencount();  // windows and modes opened since start
