// assetgen: draws every picture of the manifest into the data folder.
//   assetgen --manifest FILE --out DATA_DIR --font FONT.otf --font-licence FILE [--contact DIR]
//            [--content DIR] [--force] [--only SUBSTRING]
// A picture is skipped when its file exists and the stamp file records the same hash of its
// manifest line, of the sources that draw it and of the content files it reads. Pictures are
// drawn on all cores.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "draw.h"
#include "imageio.h"
#include "recipes.h"

// mappreview.cpp
void writeMapPreview(const std::filesystem::path &dataDir, const std::string &pointsFile,
                     const std::filesystem::path &outDir);

namespace fs = std::filesystem;

static std::map<std::string, std::pair<RecipeFn, std::string>> &registry() {
  static std::map<std::string, std::pair<RecipeFn, std::string>> r;
  return r;
}
RecipeReg::RecipeReg(const char *name, RecipeFn fn, const char *file) {
  std::string f = fs::path(file).filename().string();
  registry()[name] = {fn, f};
}
RecipeFn findRecipe(const std::string &name, std::string *file) {
  auto it = registry().find(name);
  if (it == registry().end()) return nullptr;
  if (file) *file = it->second.second;
  return it->second.first;
}

static std::string sourceHash(const std::string &file) {
  for (const SourceHash *h = kSourceHashes; h->file; ++h)
    if (file == h->file) return h->sha;
  return "?";
}

// Recipes that paint with another file's figures: the help pages of the match-three levels draw
// the board's own items, the story panoramas the helicopter and ship of the rooms' file.
static std::string borrowedHash(const std::string &file) {
  static const struct { const char *file, *borrows; } kBorrows[] = {
      {"m3helppages.cpp", "match3.cpp"},
      {"backgrounds.cpp", "rooms.cpp"},
  };
  std::string h;
  for (const auto &b : kBorrows)
    if (file == b.file) h += "|" + sourceHash(b.borrows);
  return h;
}

static void numbersOf(Job &j) {
  std::vector<int> nums;
  int cur = -1;
  for (char c : j.stem + "#") {
    if (isdigit((unsigned char)c)) cur = (cur < 0 ? 0 : cur * 10) + (c - '0');
    else if (cur >= 0) { nums.push_back(cur); cur = -1; }
  }
  if (!nums.empty()) j.num = nums.back();
  if (nums.size() >= 2) j.num2 = nums[nums.size() - 2];
}

struct Entry { Job job; std::string line; std::string hash; };

// The bytes of a content file that a recipe reads, hashed into its picture's stamp.
static std::string inputHash(const std::string &file) {
  std::ifstream f(file, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read content file " + file);
  std::ostringstream all;
  all << f.rdbuf();
  return std::to_string(hashStr(all.str()));
}

static std::vector<Entry> readManifest(const std::string &path, const std::string &contentDir) {
  std::ifstream f(path);
  if (!f) throw std::runtime_error("cannot open manifest " + path);
  std::vector<Entry> out;
  std::string line;
  int ln = 0;
  std::set<std::string> seen;
  while (std::getline(f, line)) {
    ++ln;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream is(line);
    Entry e;
    Job &j = e.job;
    if (!(is >> j.path >> j.w >> j.h >> j.cw >> j.ch >> j.count >> j.recipe))
      throw std::runtime_error("manifest line " + std::to_string(ln) + " is malformed");
    if (j.cw <= 0 || j.ch <= 0 || j.w % j.cw || j.h % j.ch || (j.w / j.cw) * (j.h / j.ch) < j.count)
      throw std::runtime_error("manifest line " + std::to_string(ln) + ": cells do not fit " + j.path);
    if (!seen.insert(j.path).second) throw std::runtime_error("duplicate manifest path " + j.path);
    for (std::string in; is >> in;) {
      if (contentDir.empty())
        throw std::runtime_error("manifest line " + std::to_string(ln) + " reads " + in + ": --content is missing");
      j.inputs.push_back((fs::path(contentDir) / in).string());
    }
    j.stem = fs::path(j.path).stem().string();
    numbersOf(j);
    e.line = line;
    out.push_back(e);
  }
  return out;
}

static cairo_surface_t *draw(const Job &j, RecipeFn fn) {
  cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, j.w, j.h);
  cairo_t *cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  fn(cr, j);
  cairo_status_t st = cairo_status(cr);
  cairo_destroy(cr);
  if (st != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(j.path + ": cairo error " + cairo_status_to_string(st));
  return s;
}

static void save(cairo_surface_t *s, const Job &j, const fs::path &file) {
  std::string ext = file.extension().string();
  if (ext == ".ico") {
    writeFile(file.string(), encodeIco(s));
    return;
  }
  std::vector<unsigned char> rgba = toRgba(s);
  if (ext == ".jpg")  // every pixel opaque: the JPEG has no alpha and no exact black
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  std::string opaque = opaqueText(findOpaqueRects(rgba, j.w, j.h, j.cw, j.ch, j.count));
  if (ext == ".jpg") writeFile(file.string(), encodeJpegNoBlack(s, opaque));
  else writeFile(file.string(), encodePng(s, opaque, cellBoundsText(rgba, j.w, j.h, j.cw, j.ch, j.count)));
}

// One contact sheet per folder: every picture scaled into a tile, with its name.
static void contactSheet(const fs::path &dataDir, const std::string &folder,
                         const std::vector<const Entry *> &entries, const fs::path &outDir) {
  const int tw = 220, th = 180, label = 34, cols = 8;
  int n = (int)entries.size();
  int rows = (n + cols - 1) / cols;
  cairo_surface_t *sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * tw, rows * (th + label) + 40);
  cairo_t *cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.42, 0.42, 0.46);
  cairo_paint(cr);
  outlinedText(cr, folder, 26, 10, 30, 0, pal::bone, 0);
  for (int i = 0; i < n; ++i) {
    const Job &j = entries[i]->job;
    double x = (i % cols) * tw, y = 40 + (i / cols) * (th + label);
    // checker behind transparent pictures
    for (int cy = 0; cy < th; cy += 12)
      for (int cx = 0; cx < tw - 4; cx += 12) {
        double v = ((cx / 12 + cy / 12) % 2) ? 0.55 : 0.65;
        cairo_set_source_rgb(cr, v, v, v);
        cairo_rectangle(cr, x + 2 + cx, y + cy, 12, 12);
        cairo_fill(cr);
      }
    cairo_surface_t *pic = readPicture((dataDir / j.path).string());
    if (pic) {
      int pw = cairo_image_surface_get_width(pic), ph = cairo_image_surface_get_height(pic);
      double sc = std::min((tw - 8.0) / pw, (double)th / ph);
      cairo_save(cr);
      cairo_translate(cr, x + (tw - pw * sc) / 2, y + (th - ph * sc) / 2);
      cairo_scale(cr, sc, sc);
      cairo_set_source_surface(cr, pic, 0, 0);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(pic);
    }
    std::string name = fs::path(j.path).filename().string();
    outlinedText(cr, name, 15, x + tw / 2, y + th + 16, 1, {1, 1, 1}, 0);
    char size[64];
    snprintf(size, sizeof size, "%dx%d%s", j.w, j.h, j.count > 1 ? (" /" + std::to_string(j.count)).c_str() : "");
    outlinedText(cr, size, 12, x + tw / 2, y + th + 30, 1, {0.9, 0.9, 0.8}, 0);
  }
  cairo_destroy(cr);
  std::string fname = folder;
  for (char &c : fname) if (c == '/') c = '-';
  if (fname.empty() || fname == "..") fname = "program";
  fs::create_directories(outDir);
  cairo_surface_write_to_png(sheet, (outDir / (fname + ".png")).string().c_str());
  cairo_surface_destroy(sheet);
}

int main(int argc, char **argv) {
  std::string manifest, out, font, licence, contact, content, only;
  bool force = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto val = [&]() -> std::string {
      if (i + 1 >= argc) { fprintf(stderr, "assetgen: %s needs a value\n", a.c_str()); exit(2); }
      return argv[++i];
    };
    if (a == "--manifest") manifest = val();
    else if (a == "--out") out = val();
    else if (a == "--font") font = val();
    else if (a == "--font-licence") licence = val();
    else if (a == "--contact") contact = val();
    else if (a == "--content") content = val();
    else if (a == "--only") only = val();
    else if (a == "--force") force = true;
    else { fprintf(stderr, "assetgen: unknown option %s\n", a.c_str()); return 2; }
  }
  if (manifest.empty() || out.empty() || font.empty()) {
    fprintf(stderr, "usage: assetgen --manifest FILE --out DIR --font FILE [--font-licence FILE] [--contact DIR]"
                    " [--content DIR]\n");
    return 2;
  }
  auto t0 = std::chrono::steady_clock::now();
  try {
    setFontPath(font);
    fs::path dataDir(out);
    fs::create_directories(dataDir / "texts");
    fs::copy_file(font, dataDir / "texts" / "mse.otf", fs::copy_options::overwrite_existing);
    if (!licence.empty())
      fs::copy_file(licence, dataDir / "texts" / "mse-licence.txt", fs::copy_options::overwrite_existing);

    std::vector<Entry> entries = readManifest(manifest, content);
    // Shared drawing code: a change to any of these redraws every picture.
    std::string helpers = sourceHash("draw.cpp") + sourceHash("draw.h") + sourceHash("imageio.cpp") +
                          sourceHash("recipes.h") + sourceHash("icons.cpp") + sourceHash("icons.h");
    std::vector<std::string> missing;
    std::vector<RecipeFn> fns(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      std::string file;
      fns[i] = findRecipe(entries[i].job.recipe, &file);
      if (!fns[i]) missing.push_back(entries[i].job.path + " (recipe \"" + entries[i].job.recipe + "\")");
      std::string inputs;
      for (const std::string &in : entries[i].job.inputs) inputs += "|" + inputHash(in);
      entries[i].hash = std::to_string(
          hashStr(entries[i].line + "|" + helpers + "|" + sourceHash(file) + borrowedHash(file) + inputs));
    }
    if (!missing.empty()) {
      for (auto &m : missing) fprintf(stderr, "assetgen: no recipe for %s\n", m.c_str());
      return 1;
    }

    // stamps of the last run
    fs::path stampFile = dataDir / ".assetgen-stamps";
    std::map<std::string, std::string> stamps;
    {
      std::ifstream f(stampFile);
      std::string p, h;
      while (f >> p >> h) stamps[p] = h;
    }
    std::vector<size_t> todo;
    for (size_t i = 0; i < entries.size(); ++i) {
      const Job &j = entries[i].job;
      if (!only.empty() && j.path.find(only) == std::string::npos) continue;
      if (!force && fs::exists(dataDir / j.path) && stamps[j.path] == entries[i].hash) continue;
      todo.push_back(i);
    }
    // biggest first, so that the threads finish together
    std::stable_sort(todo.begin(), todo.end(), [&](size_t a, size_t b) {
      return (long)entries[a].job.w * entries[a].job.h > (long)entries[b].job.w * entries[b].job.h;
    });

    std::atomic<size_t> next{0};
    std::mutex mu;
    std::vector<std::string> errors;
    std::set<size_t> done;
    auto worker = [&]() {
      for (;;) {
        size_t k = next++;
        if (k >= todo.size()) return;
        size_t i = todo[k];
        const Job &j = entries[i].job;
        try {
          fs::path file = dataDir / j.path;
          fs::create_directories(file.parent_path());
          cairo_surface_t *s = draw(j, fns[i]);
          save(s, j, file);
          cairo_surface_destroy(s);
          std::lock_guard<std::mutex> l(mu);
          done.insert(i);
        } catch (const std::exception &e) {
          std::lock_guard<std::mutex> l(mu);
          errors.push_back(j.path + ": " + e.what());
        }
      }
    };
    unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
    for (auto &t : threads) t.join();

    for (size_t i : done) stamps[entries[i].job.path] = entries[i].hash;
    {
      std::ofstream f(stampFile.string() + ".tmp");
      for (auto &kv : stamps) f << kv.first << ' ' << kv.second << '\n';
    }
    fs::rename(stampFile.string() + ".tmp", stampFile);

    if (!contact.empty()) {
      std::map<std::string, std::vector<const Entry *>> folders;
      std::set<std::string> changed;
      for (auto &e : entries) {
        std::string folder = fs::path(e.job.path).parent_path().string();
        folders[folder].push_back(&e);
      }
      for (size_t i : done) changed.insert(fs::path(entries[i].job.path).parent_path().string());
      for (auto &kv : folders) {
        std::string fname = kv.first;
        for (char &c : fname) if (c == '/') c = '-';
        if (fname.empty() || fname == "..") fname = "program";
        if (changed.count(kv.first) || !fs::exists(fs::path(contact) / (fname + ".png")))
          contactSheet(dataDir, kv.first, kv.second, contact);
      }
      // the map with its points and footsteps, for reviewing the trail
      for (auto &e : entries)
        if (e.job.recipe == "map" && !e.job.inputs.empty() &&
            (changed.count("map") || !fs::exists(fs::path(contact) / "map-trail.png")))
          writeMapPreview(dataDir, e.job.inputs.front(), contact);
    }
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    printf("assetgen: %zu pictures drawn, %zu up to date, %.1f s on %u threads\n", done.size(),
           entries.size() - todo.size(), secs, n);
    if (!errors.empty()) {
      for (auto &e : errors) fprintf(stderr, "assetgen: %s\n", e.c_str());
      return 1;
    }
  } catch (const std::exception &e) {
    fprintf(stderr, "assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
