// composesheet: lays the review screenshots out as pages of rows, one screen a row: the full
// screen shot on the left, the same moment in the window on the right, both shrunk by the
// same factor so that the window keeps its true size beside the full screen.
//
//   composesheet LIST OUTPREFIX [SCALE] [ROWS]
//
// LIST: one screen a line, "title<TAB>fullscreen.png<TAB>window.png" (a missing or unreadable
// picture leaves a crossed-out tile). Pages go to OUTPREFIX-1.png, OUTPREFIX-2.png ...
// SCALE: the shrink factor of every shot (default 0.5); ROWS: screens per page (default 6).
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Row {
  std::string title, full, window;
};

// Layout in sheet pixels.
const int MARGIN = 24, GAP = 24, TITLE_H = 44, CAPTION_H = 28, ROW_GAP = 28;
const int FULL_W = 1920, FULL_H = 1080;  // the size every shot is laid out for
const int WINDOW_W = 1200;

std::vector<Row> readlist(const char* file) {
  std::vector<Row> rows;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) {
      fprintf(stderr, "composesheet: line without three fields: %s\n", line.c_str());
      continue;
    }
    rows.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
  }
  return rows;
}

void text(cairo_t* cr, double x, double y, double size, const std::string& s, double grey) {
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, grey, grey, grey);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
}

// One shot at (x, y), shrunk by `scale`, with its caption above it; the frame shows the shot's
// edge even where the picture is dark. Returns false when the picture cannot be read.
bool tile(cairo_t* cr, const std::string& file, double x, double y, double scale,
          int expectw, const std::string& caption) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  int w = ok ? cairo_image_surface_get_width(s) : expectw;
  int h = ok ? cairo_image_surface_get_height(s) : expectw * 9 / 16;
  std::string label = caption + "  " + std::to_string(w) + " x " + std::to_string(h);
  if (!ok) label = caption + "  (no picture)";
  text(cr, x, y + CAPTION_H - 8, 18, label, 0.75);
  y += CAPTION_H;
  if (ok) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
  } else {
    cairo_set_source_rgb(cr, 0.6, 0.1, 0.1);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w * scale, y + h * scale);
    cairo_move_to(cr, x + w * scale, y);
    cairo_line_to(cr, x, y + h * scale);
    cairo_stroke(cr);
  }
  cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, x - 0.5, y - 0.5, w * scale + 1, h * scale + 1);
  cairo_stroke(cr);
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    fprintf(stderr, "usage: composesheet LIST OUTPREFIX [SCALE] [ROWS]\n");
    return 2;
  }
  std::vector<Row> rows = readlist(argv[1]);
  std::string prefix = argv[2];
  double scale = argc > 3 ? atof(argv[3]) : 0.5;
  int perpage = argc > 4 ? atoi(argv[4]) : 6;
  if (rows.empty() || scale <= 0.05 || scale > 1 || perpage < 1) {
    fprintf(stderr, "composesheet: nothing to lay out (or a bad SCALE or ROWS)\n");
    return 2;
  }
  const double fullw = FULL_W * scale, fullh = FULL_H * scale;
  const double rowh = TITLE_H + CAPTION_H + fullh + ROW_GAP;
  const int pagew = int(MARGIN * 2 + fullw + GAP + WINDOW_W * scale + 0.5);
  int missing = 0, pages = 0;
  for (size_t first = 0; first < rows.size(); first += perpage) {
    size_t last = std::min(rows.size(), first + perpage);
    int pageh = int(MARGIN * 2 + rowh * (last - first) + 0.5);
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pagew, pageh);
    cairo_t* cr = cairo_create(page);
    cairo_set_source_rgb(cr, 0.13, 0.13, 0.14);
    cairo_paint(cr);
    double y = MARGIN;
    for (size_t i = first; i < last; i++) {
      const Row& r = rows[i];
      text(cr, MARGIN, y + TITLE_H - 12, 26, std::to_string(i + 1) + ". " + r.title, 1.0);
      double ty = y + TITLE_H;
      missing += !tile(cr, r.full, MARGIN, ty, scale, FULL_W, "full screen");
      missing += !tile(cr, r.window, MARGIN + fullw + GAP, ty, scale, WINDOW_W, "window");
      y += rowh;
    }
    cairo_destroy(cr);
    std::string out = prefix + "-" + std::to_string(++pages) + ".png";
    if (cairo_surface_write_to_png(page, out.c_str()) != CAIRO_STATUS_SUCCESS) {
      fprintf(stderr, "composesheet: cannot write %s\n", out.c_str());
      return 1;
    }
    cairo_surface_destroy(page);
  }
  fprintf(stderr, "composesheet: %zu screens on %d pages%s\n", rows.size(), pages,
          missing ? ", some pictures missing" : "");
  return missing ? 1 : 0;
}
