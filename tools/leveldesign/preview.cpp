#include "preview.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "levelsource.h"
#include "match3/m3board.h"
#include "solitaire/board.h"
#include "solitaire/cardgeometry.h"
#include "solitaire/levels.h"

namespace {

enum { LAYOUT_W = 1440, LAYOUT_H = 1080, DECK_X = 645, STABLE_X = 795, DECK_Y = 960 };

struct Colour {
  double r, g, b;
};
void set(cairo_t* cr, Colour c, double a = 1) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

const Colour TABLE{0.10, 0.16, 0.20}, INK{0.08, 0.08, 0.10}, CREAM{0.96, 0.93, 0.85},
    BACK{0.55, 0.12, 0.16}, RED{0.75, 0.10, 0.12};

void text(cairo_t* cr, const std::string& s, double x, double y, double size, Colour c,
          int align = 1, bool bold = true) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  double left = align == 0 ? x : align == 1 ? x - e.x_advance / 2 : x - e.x_advance;
  set(cr, c);
  cairo_move_to(cr, left, y);
  cairo_show_text(cr, s.c_str());
}

void roundrect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

const char* rankname(int r) {
  static const char* const names[14] = {"", "A", "2", "3", "4",  "5", "6",
                                        "7", "8", "9", "10", "J", "Q", "K"};
  return names[r >= 1 && r <= 13 ? r : 0];
}

// What a card shows in the preview: fill, label, label colour.
struct Face {
  Colour fill;
  std::string label;
  Colour ink;
  bool back;
};

Face faceof(const BoardCard& c) {
  switch (c.obstacle) {
    case OBSTACLE_RAVEN: return {{0.16, 0.12, 0.22}, "RAVEN", {0.85, 0.8, 0.95}, false};
    case OBSTACLE_JUNGLE: return {{0.15, 0.42, 0.16}, "JUNGLE", {0.85, 1, 0.8}, false};
    case OBSTACLE_CHAIN: return {{0.45, 0.47, 0.50}, "CHAIN", {1, 1, 1}, false};
    case OBSTACLE_DOUBLECHAIN: return {{0.28, 0.30, 0.34}, "2 CHAINS", {1, 1, 1}, false};
    default: break;
  }
  if (iswildcard(c.value))
    return {{0.45, 0.25, 0.70}, "WILD " + std::to_string(c.value - CARD_WILDCARD), {1, 1, 1}, false};
  switch (c.value) {
    case CARD_CANNON: return {{0.25, 0.40, 0.62}, "CANNON", {1, 1, 1}, false};
    case CARD_MACHETE: return {{0.25, 0.40, 0.62}, "MACHETE", {1, 1, 1}, false};
    case CARD_CHAINCUTTER: return {{0.25, 0.40, 0.62}, "CUTTER", {1, 1, 1}, false};
    case CARD_GOLD50: return {{0.90, 0.72, 0.20}, "50 GOLD", INK, false};
    case CARD_GOLD100: return {{0.90, 0.72, 0.20}, "100 GOLD", INK, false};
    case CARD_ZOMBIESLAP: return {{0.90, 0.45, 0.15}, "SLAP", INK, false};
    case CARD_SHOTGUN: return {{0.90, 0.45, 0.15}, "SHOTGUN", INK, false};
    case CARD_ZOMBIEBLASTER: return {{0.90, 0.45, 0.15}, "BLASTER", INK, false};
    case CARD_JOKER: return {{0.90, 0.45, 0.15}, "JOKER", INK, false};
    default: break;
  }
  if (c.faceup == 0) return {BACK, "", CREAM, true};
  return {CREAM, "", INK, false};
}

void drawcard(cairo_t* cr, int slot, const BoardCard& c) {
  Face f = faceof(c);
  cairo_save(cr);
  cairo_translate(cr, c.homex, c.homey);
  cairo_rotate(cr, c.angle * M_PI / 180.0);
  roundrect(cr, -CARD_W / 2.0, -CARD_H / 2.0, CARD_W, CARD_H, 12);
  set(cr, f.fill);
  cairo_fill_preserve(cr);
  set(cr, INK);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (f.back) {  // a hatched back
    cairo_save(cr);
    roundrect(cr, -CARD_W / 2.0 + 10, -CARD_H / 2.0 + 10, CARD_W - 20, CARD_H - 20, 8);
    cairo_clip(cr);
    set(cr, {0.75, 0.30, 0.32});
    cairo_set_line_width(cr, 3);
    for (int k = -300; k < 300; k += 18) {
      cairo_move_to(cr, k, -120);
      cairo_line_to(cr, k + 240, 120);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The top strip stays visible where cards lie on each other: the rank the deal gives
  // this slot half of the time (runs show as counting corners) and the slot number.
  const double top = -CARD_H / 2.0 + 27;
  if (isordinary(c.value) && !f.back && c.obstacle == OBSTACLE_NONE) {
    Colour ink = (slot % 4) % 2 == 0 ? INK : RED;
    text(cr, rankname(slot % 13 + 1), -CARD_W / 2.0 + 8, top, 26, ink, 0);
  } else if (!f.label.empty()) {
    text(cr, f.label, -CARD_W / 2.0 + 8, top, f.label.size() > 6 ? 15 : 18, f.ink, 0);
  }
  text(cr, std::to_string(slot), CARD_W / 2.0 - 8, top, 22,
       f.back ? CREAM : f.label.empty() ? Colour{0.45, 0.42, 0.38} : f.ink, 2);
  if (!f.label.empty()) text(cr, f.label, 0, 10, f.label.size() > 7 ? 19 : 23, f.ink);
  text(cr, "L" + std::to_string(c.layer), CARD_W / 2.0 - 22, CARD_H / 2.0 - 12, 20,
       f.back ? CREAM : Colour{0.45, 0.42, 0.38});
  cairo_restore(cr);
}

void drawinterface(cairo_t* cr) {
  for (int z = 0; z < interfacezonecount; z++) {
    const Zone& zone = interfacezones[z];
    double x0 = std::max(zone.x0, 0), y0 = std::max(zone.y0, 0);
    double x1 = std::min(zone.x1, int(LAYOUT_W)), y1 = std::min(zone.y1, int(LAYOUT_H));
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    set(cr, {1, 1, 1}, 0.07);
    cairo_fill(cr);
  }
  const int spots[2] = {DECK_X, STABLE_X};
  for (int x : spots) {
    roundrect(cr, x - CARD_W / 2.0, DECK_Y - CARD_H / 2.0, CARD_W, CARD_H, 12);
    set(cr, {1, 1, 1}, 0.25);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  text(cr, "talon", DECK_X, DECK_Y + 8, 26, {0.8, 0.8, 0.8});
  text(cr, "stable", STABLE_X, DECK_Y + 8, 26, {0.8, 0.8, 0.8});
}

std::string summary(int l) {
  const LevelSource& src = levelsource[l];
  char buf[200];
  if (leveltype[l] == LEVEL_SOLITAIRE) {
    int ordinary = 0;
    for (int j = 1; j <= LEVEL_SLOTS; j++)
      if (level_cardx[l][j] > 0 && (level_cardkind[l][j] == KIND_CARD ||
                                    level_cardkind[l][j] == KIND_RAVEN ||
                                    level_cardkind[l][j] == KIND_JUNGLE ||
                                    (level_cardkind[l][j] >= KIND_CHAIN &&
                                     level_cardkind[l][j] <= KIND_DOUBLECHAIN)))
        ordinary++;
    snprintf(buf, sizeof buf, "%d cards, %d face down, %d draws, stars %d/%d/%d", src.cards,
             level_cardscovered[l], 52 - ordinary - 2, level_star3cards[l], level_star2cards[l],
             level_star1cards[l]);
  } else if (leveltype[l] == LEVEL_MATCH3) {
    snprintf(buf, sizeof buf, "match-three: goal %d, %d moves, stars %d/%d", level_m3goal[l],
             level_m3movelimit[l], level_m3star3moves[l], level_m3star2moves[l]);
  } else {
    snprintf(buf, sizeof buf, "adventure room: the %s", src.room.c_str());
  }
  return buf;
}

void drawsolitaire(cairo_t* cr, int l) {
  std::unique_ptr<Board> b(new Board);
  DealParams d;
  d.maplevel = d.maxlevel = l;
  newboard(*b, leveldef(l), d, 7);
  for (int s = 1; s <= BOARD_SLOTS; s++)
    if (b->card[s].value > 0) drawcard(cr, s, b->card[s]);
}

Colour groundcolour(int kind) {
  switch (kind) {
    case GROUND_OIL: return {0.05, 0.05, 0.07};
    case GROUND_LAVA: return {0.95, 0.35, 0.08};
    case GROUND_MOSS: return {0.25, 0.55, 0.20};
    case GROUND_SAND: return {0.85, 0.72, 0.45};
    default: return {0.30, 0.36, 0.42};
  }
}

// The board as the game sets it up (the rules library's own set-up, so a cell the set-up
// leaves empty shows empty), on the narrowest screen, where the board is not shifted: the
// zombies with the disc of their order bubble, and the menu button of that screen.
void drawmatch3(cairo_t* cr, int l) {
  std::unique_ptr<M3Board> b(new M3Board);
  m3prepare(*b, leveldef(l), M3Carry{}, 7);
  for (int i = 1; i <= M3_SLOTS; i++) {
    const M3Cell& c = b->cell[i];
    if (!c.exists) continue;
    cairo_rectangle(cr, c.x - 34, c.y - 34, 68, 68);
    set(cr, groundcolour(c.kind));
    cairo_fill(cr);
  }
  for (int i = 1; i <= M3_SLOTS; i++) {
    const M3Item& it = b->item[i];
    double cx = it.x, cy = it.y;
    if (it.type == ITEM_STONE || it.type == ITEM_WOOD) {
      roundrect(cr, cx - 28, cy - 28, 56, 56, 8);
      set(cr, it.type == ITEM_STONE ? Colour{0.6, 0.6, 0.62} : Colour{0.55, 0.35, 0.18});
      cairo_fill(cr);
    } else if (isdropitem(it.type)) {
      cairo_move_to(cr, cx - 20, cy - 14);
      cairo_line_to(cr, cx + 20, cy - 14);
      cairo_line_to(cr, cx, cy + 20);
      cairo_close_path(cr);
      set(cr, {0.95, 0.85, 0.3});
      cairo_fill(cr);
    }
    for (int k = 1; k <= it.chain && isboarditem(it.type); k++) {  // one ring a chain level
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, 7 + 7 * k, 0, 2 * M_PI);
      set(cr, {0.85, 0.85, 0.9});
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
  }
  for (int s = 1; s <= M3_ORDERS; s++) {
    const M3Order& o = b->order[s];
    if (o.size <= 0) continue;
    int n = o.size % 100;
    double disc = n == 1 ? 120 : n == 2 ? 150 : 200;  // half the order bubble's picture
    cairo_new_path(cr);  // the labels leave the pen where they end
    cairo_arc(cr, o.x, o.y, disc, 0, 2 * M_PI);
    set(cr, {0.96, 0.93, 0.85}, 0.12);
    cairo_fill_preserve(cr);
    set(cr, {0.96, 0.93, 0.85}, 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Colour c = o.size >= 300 ? Colour{0.55, 0.6, 0.7} : o.size >= 200 ? Colour{0.85, 0.25, 0.2}
                                                                   : Colour{0.35, 0.7, 0.3};
    cairo_new_path(cr);
    cairo_arc(cr, o.x, o.y, 34, 0, 2 * M_PI);
    set(cr, c);
    cairo_fill(cr);
    text(cr, std::to_string(n), o.x, o.y + 12, 34, INK);
  }
  roundrect(cr, 1440 - 145 - 140, 150 - 45, 280, 90, 20);  // the menu button at 1440 wide
  set(cr, {1, 1, 1}, 0.25);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  text(cr, "menu", 1440 - 145, 160, 30, {0.8, 0.8, 0.8});
}

void drawlevel(cairo_t* cr, int l) {
  set(cr, TABLE);
  cairo_paint(cr);
  if (leveltype[l] == LEVEL_SOLITAIRE) {
    drawinterface(cr);
    drawsolitaire(cr, l);
  } else if (leveltype[l] == LEVEL_MATCH3) {
    drawmatch3(cr, l);
  } else {
    text(cr, "ROOM", LAYOUT_W / 2.0, 480, 120, {0.9, 0.8, 0.5});
    text(cr, "the " + levelsource[l].room, LAYOUT_W / 2.0, 620, 80, {0.9, 0.8, 0.5});
  }
  char title[16];
  snprintf(title, sizeof title, "%d", l);
  text(cr, std::string(title) + "  " + levelsource[l].name, 20, 50, 40, {1, 1, 1}, 0);
  text(cr, summary(l), 20, 95, 30, {0.85, 0.85, 0.85}, 0, false);
}

bool writepng(cairo_surface_t* s, const std::string& path) {
  if (cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
  fprintf(stderr, "leveldesign: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

bool preview(const std::string& outdir) {
  const double one = 0.6, thumb = 0.2;
  const int cols = 10, label = 34;
  const int tw = int(LAYOUT_W * thumb), th = int(LAYOUT_H * thumb);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * tw,
                                                      (LEVELS / cols) * (th + label));
  cairo_t* sc = cairo_create(sheet);
  cairo_set_source_rgb(sc, 0.05, 0.05, 0.06);
  cairo_paint(sc);
  bool ok = true;
  for (int l = 1; l <= LEVELS; l++) {
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(LAYOUT_W * one), int(LAYOUT_H * one));
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, one, one);
    drawlevel(cr, l);
    cairo_destroy(cr);
    char name[32];
    snprintf(name, sizeof name, "/level-%03d.png", l);
    ok &= writepng(s, outdir + name);
    cairo_surface_destroy(s);

    int col = (l - 1) % cols, row = (l - 1) / cols;
    cairo_save(sc);
    cairo_translate(sc, col * tw, row * (th + label));
    cairo_rectangle(sc, 0, 0, tw, th);
    cairo_clip(sc);
    cairo_scale(sc, thumb, thumb);
    drawlevel(sc, l);
    cairo_restore(sc);
    cairo_rectangle(sc, col * tw, row * (th + label), tw, th);
    cairo_set_source_rgb(sc, 0, 0, 0);
    cairo_set_line_width(sc, 2);
    cairo_stroke(sc);
    text(sc, std::to_string(l) + " " + levelsource[l].name, col * tw + tw / 2.0,
         row * (th + label) + th + 25, 20, {1, 1, 1});
  }
  cairo_destroy(sc);
  ok &= writepng(sheet, outdir + "/contactsheet.png");
  cairo_surface_destroy(sheet);
  return ok;
}
