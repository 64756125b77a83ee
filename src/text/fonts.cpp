// The ten outline font slots and the routines that draw ordinary text with them.
#include <vector>

#include "text/text.h"

Font fontslots[21];

namespace {

struct SlotStyle {
  int size;         // pixel size; 0 = not loaded, the default font draws it
  float r, g, b;    // factors on the current colour
  bool keepcolour;  // slot 6: the current colour as it is
  bool shadow;
};

const SlotStyle slotstyles[11] = {
    {0, 1, 1, 1, false, false},       // 0: unused
    {30, 1, 1, 1, false, true},       // 1
    {24, 1, 1, 1, false, true},       // 2
    {0, 1, 1, 1, false, false},       // 3
    {0, 0.566f, 1, 1, false, false},  // 4
    {24, 0.2f, 0.1f, 0, false, false},  // 5: dark brown
    {40, 1, 1, 1, true, false},       // 6
    {0, 1, 0.87f, 0.49f, false, true},  // 7: warm yellow
    {35, 1, 0.8f, 0.5f, false, true},   // 8: orange yellow
    {40, 1, 1, 1, false, true},       // 9
    {0, 1, 0.87f, 0.49f, false, false},  // 10
};

const SlotStyle& styleof(int slot) { return slotstyles[(slot >= 1 && slot <= 10) ? slot : 0]; }

void selectslot(int slot) {
  if (slot >= 1 && slot <= 20 && fontslots[slot])
    plat_setfont(fontslots[slot]);
  else
    plat_setfont(plat_defaultfont());
}

// The common body of every one-line text routine. The shadow always shows `shadowtext`,
// the coloured text `text`; `width` places both by `align` (1 left, 2 right, 3 centred).
void drawstyled(const std::string& shadowtext, const std::string& text, float x, float y,
                int align, int slot, float width, bool halfasint) {
  int r, g, b;
  plat_getcolor(r, g, b);
  float alpha = plat_getalpha();
  if (align == 2) x -= width;
  if (align == 3) x -= halfasint ? float(int(width) / 2) : width / 2;
  const SlotStyle& st = styleof(slot);
  if (st.shadow) {
    plat_setalpha(alpha);
    plat_setcolor(0, 0, 0);
    plat_drawtext(shadowtext, x, y + 1);
  }
  if (st.keepcolour)
    plat_setcolor(r, g, b);
  else
    plat_setcolor(int(r * st.r), int(g * st.g), int(b * st.b));
  plat_setalpha(alpha);
  plat_drawtext(text, x, y);
  plat_setcolor(r, g, b);
  plat_setalpha(alpha);
}

}  // namespace

void loadfonts() {
  for (int slot = 1; slot <= 10; slot++) {
    fontslots[slot].reset();
    if (slotstyles[slot].size > 0)
      fontslots[slot] = plat_loadfont("data\\/texts/MSE.otf", slotstyles[slot].size);
  }
}

int textwidthfont(const std::string& text, int slot) {
  selectslot(slot);
  return plat_textwidth(text);
}

void drawtext(const std::string& text, float x, float y, int align, int slot) {
  int w = textwidthfont(text, slot);
  drawstyled(text, text, x, y, align, slot, float(w), true);
}

void drawtexttyped(const std::string& text, float x, float y, int align, int slot, int frames) {
  int w = textwidthfont(text, slot);
  long shown = frames / 3;
  if (shown > w) shown = w;
  if (shown < 0) shown = 0;
  std::string part = text.substr(0, size_t(shown) < text.size() ? size_t(shown) : text.size());
  drawstyled(text, part, x, y, align, slot, float(w), true);
}

void drawtextscaled(const std::string& text, float x, float y, int align, int slot,
                    float scale) {
  int w = textwidthfont(text, slot);
  plat_setscale(scale, scale);
  drawstyled(text, text, x, y, align, slot, float(w) * scale, false);
  plat_setscale(1, 1);
}

// Grows each line one character at a time while it fits; when a character makes it too
// wide, the line goes back to its last space, which stays at its end. A word wider than
// the whole width has no space to go back to and is broken inside the word.
int wraptextlines(const std::string& text, int maxwidth, int slot, std::string* lines,
                  int maxlines) {
  selectslot(slot);
  int count = 0;
  size_t p = 0, e = text.size();
  while (p < e) {
    size_t len = 1;
    while (p + len <= e && plat_textwidth(text.substr(p, len)) <= maxwidth) len++;
    size_t take;
    if (p + len > e) {
      take = e - p;  // the rest fits
    } else {
      size_t sp = text.rfind(' ', p + len - 1);
      if (sp != std::string::npos && sp >= p)
        take = sp - p + 1;
      else
        take = len > 1 ? len - 1 : 1;
    }
    if (count < maxlines) lines[count] = text.substr(p, take);
    count++;
    p += take;
  }
  return count;
}

void drawtextwrapped(const std::string& text, float x, float y, int maxwidth, int lineheight,
                     int align, int slot) {
  // The line list is as long as the text needs: a text of more than ten lines is drawn whole.
  std::vector<std::string> lines(text.size() + 1);
  int n = wraptextlines(text, maxwidth, slot, lines.data(), int(lines.size()));
  for (int k = 0; k < n; k++) drawtext(lines[size_t(k)], x, y + float(k) * lineheight, align, slot);
}
