// The data folder holds exactly the pictures of tools/assetgen/manifest.txt: each one present,
// decodable, of the listed size and cell layout; JPEGs without exact black (the game treats it
// as transparent); and no picture file that the manifest does not list.
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Row { std::string path; int w, h, cw, ch, count; std::string recipe; };

std::vector<Row> manifest() {
  std::ifstream f(std::string(MD_SOURCE_DIR) + "/tools/assetgen/manifest.txt");
  std::vector<Row> rows;
  std::string line;
  while (std::getline(f, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream is(line);
    Row r;
    if (is >> r.path >> r.w >> r.h >> r.cw >> r.ch >> r.count >> r.recipe) rows.push_back(r);
    else rows.push_back({line, -1, -1, -1, -1, -1, ""});
  }
  return rows;
}

std::vector<unsigned char> readAll(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Decodes a PNG (also the one inside an ICO); returns false when it does not decode.
bool decodePng(const std::vector<unsigned char> &bytes, size_t offset, int *w, int *h) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (bytes.size() <= offset || !png_image_begin_read_from_memory(&img, bytes.data() + offset, bytes.size() - offset))
    return false;
  img.format = PNG_FORMAT_RGBA;
  std::vector<unsigned char> px(PNG_IMAGE_SIZE(img));
  bool ok = png_image_finish_read(&img, nullptr, px.data(), 0, nullptr) != 0;
  *w = img.width;
  *h = img.height;
  return ok;
}

struct JpegErr { jpeg_error_mgr mgr; bool failed = false; };
void onJpegError(j_common_ptr c) { ((JpegErr *)c->err)->failed = true; }
void quiet(j_common_ptr, int) {}
void quietMsg(j_common_ptr) {}

// Decodes a JPEG and counts pixels that are exactly (0, 0, 0).
bool decodeJpeg(const std::vector<unsigned char> &bytes, int *w, int *h, long *black) {
  jpeg_decompress_struct d;
  JpegErr err;
  d.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = onJpegError;
  err.mgr.emit_message = quiet;
  err.mgr.output_message = quietMsg;
  jpeg_create_decompress(&d);
  jpeg_mem_src(&d, bytes.data(), bytes.size());
  if (jpeg_read_header(&d, TRUE) != JPEG_HEADER_OK || err.failed) { jpeg_destroy_decompress(&d); return false; }
  d.out_color_space = JCS_RGB;
  jpeg_start_decompress(&d);
  *w = d.output_width;
  *h = d.output_height;
  std::vector<unsigned char> row((size_t)*w * 3);
  *black = 0;
  while (d.output_scanline < d.output_height && !err.failed) {
    JSAMPROW r = row.data();
    jpeg_read_scanlines(&d, &r, 1);
    for (int x = 0; x < *w; ++x)
      if (!row[x * 3] && !row[x * 3 + 1] && !row[x * 3 + 2]) ++*black;
  }
  bool ok = !err.failed;
  if (ok) jpeg_finish_decompress(&d);
  jpeg_destroy_decompress(&d);
  return ok;
}

bool isPicture(const fs::path &p) {
  std::string e = p.extension().string();
  std::transform(e.begin(), e.end(), e.begin(), ::tolower);
  return e == ".png" || e == ".jpg" || e == ".jpeg" || e == ".ico";
}

}  // namespace

TEST(ArtManifest, EveryLineIsWellFormedAndLowerCase) {
  std::vector<Row> rows = manifest();
  ASSERT_GT(rows.size(), 700u) << "manifest missing or cut short";
  std::set<std::string> seen;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.path);
    ASSERT_GT(r.w, 0) << "malformed line";
    EXPECT_TRUE(seen.insert(r.path).second) << "listed twice";
    EXPECT_EQ(r.path, [&] { std::string s = r.path; std::transform(s.begin(), s.end(), s.begin(), ::tolower); return s; }());
    EXPECT_TRUE(isPicture(r.path));
    // The cell grid fills the picture exactly and holds every cell.
    EXPECT_EQ(r.w % r.cw, 0);
    EXPECT_EQ(r.h % r.ch, 0);
    EXPECT_GE((r.w / r.cw) * (r.h / r.ch), r.count);
    EXPECT_LT((r.w / r.cw) * (r.h / r.ch) - r.count, r.w / r.cw) << "a whole spare row of cells";
  }
}

TEST(ArtManifest, FixedLayoutsOfTheGame) {
  // Sizes and strips the game's code depends on.
  struct Want { const char *path; int w, h, cw, ch, count; };
  const Want want[] = {
      {"solitaire/small/a1.png", 136, 200, 136, 200, 1}, {"solitaire/big/d13.png", 272, 400, 272, 400, 1},
      {"loadscreen/logo.png", 5600, 3200, 700, 400, 64}, {"loadscreen/loadfill.png", 416, 76, 2, 76, 208},
      {"texts/efftext3.png", 1104, 1660, 92, 166, 120},  {"texts/efftext2.png", 552, 830, 46, 83, 120},
      {"texts/bignumbers.png", 300, 40, 25, 40, 12},    {"map/map.jpg", 7680, 1080, 1920, 1080, 4},
      {"effects/pofhit.png", 720, 360, 90, 90, 32},      {"effects/bosskill.png", 900, 900, 150, 150, 36},
      {"effects/poftrace.png", 512, 256, 64, 64, 32},    {"effects/cannonfire.png", 1024, 256, 256, 256, 4},
      {"effects/bombexplosion.png", 2048, 2048, 256, 256, 64}, {"game/cardbar.png", 354, 48, 1, 48, 354},
      {"game/combobar-fill.png", 380, 20, 20, 20, 19},   {"map/lineout.png", 400, 15, 10, 15, 40},
      {"sticker/tiler.png", 968, 54, 242, 54, 4},        {"textadventure/flare-win.png", 3040, 1520, 380, 380, 32},
      {"intro/stbg1.jpg", 3840, 1080, 1920, 1080, 2},    {"intro/stbg2.jpg", 5000, 1080, 1000, 1080, 5},
      {"outro/smoke.png", 2048, 2048, 512, 512, 16},     {"../icon32.ico", 32, 32, 32, 32, 1},
  };
  std::vector<Row> rows = manifest();
  for (const Want &w : want) {
    SCOPED_TRACE(w.path);
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row &r) { return r.path == w.path; });
    ASSERT_NE(it, rows.end());
    EXPECT_EQ(it->w, w.w); EXPECT_EQ(it->h, w.h);
    EXPECT_EQ(it->cw, w.cw); EXPECT_EQ(it->ch, w.ch); EXPECT_EQ(it->count, w.count);
  }
}

TEST(ArtManifest, GeneratedFolderMatchesExactly) {
  fs::path data(MD_BUILD_DATA_DIR);
  std::vector<Row> rows = manifest();
  std::set<fs::path> listed;
  for (const Row &r : rows) {
    SCOPED_TRACE(r.path);
    fs::path file = (data / r.path).lexically_normal();
    listed.insert(file);
    ASSERT_TRUE(fs::exists(file)) << "missing";
    std::vector<unsigned char> bytes = readAll(file);
    int w = 0, h = 0;
    std::string ext = file.extension().string();
    if (ext == ".jpg") {
      long black = 0;
      ASSERT_TRUE(decodeJpeg(bytes, &w, &h, &black)) << "does not decode";
      EXPECT_EQ(black, 0) << "exact black pixels would show as holes";
    } else if (ext == ".ico") {
      ASSERT_GE(bytes.size(), 22u);
      EXPECT_EQ(bytes[2], 1) << "not an icon";
      EXPECT_EQ(bytes[4], 1) << "one image expected";
      size_t off = bytes[18] | bytes[19] << 8 | bytes[20] << 16 | (size_t)bytes[21] << 24;
      ASSERT_TRUE(decodePng(bytes, off, &w, &h)) << "no PNG inside the icon";
    } else {
      ASSERT_TRUE(decodePng(bytes, 0, &w, &h)) << "does not decode";
    }
    EXPECT_EQ(w, r.w);
    EXPECT_EQ(h, r.h);
  }
  // No picture that the manifest does not list (sounds, texts and levels are not pictures).
  for (auto &e : fs::recursive_directory_iterator(data)) {
    if (!e.is_regular_file() || !isPicture(e.path())) continue;
    EXPECT_TRUE(listed.count(e.path().lexically_normal())) << "extra picture " << e.path();
  }
}
