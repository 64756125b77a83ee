// The game as installed: cmake --install into a DESTDIR, and the Debian package unpacked
// with dpkg-deb -x (both prepared by the fixtures of prepare.cmake, prefix /usr). Each tree
// holds the program (in bin/, or in games/ as Debian keeps games), its data, the menu entry,
// the icons, the metadata, the manual page, the copyright file and the changelog, and its
// program runs headless on its own installed data, found from bin/ or games/ as
// ../share/marrowdeck/data. Without any data folder the game names the places it looked.
// lintian accepts the package.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "core/version.h"
#include "harness/runprogram.h"

namespace fs = std::filesystem;

namespace {

struct Tree {
  const char* name;
  std::string root;        // the prefix /usr lies below it
  const char* programdir;  // below /usr
};
const Tree trees[] = {{"cmake --install with DESTDIR", MD_DESTDIR_ROOT, "bin"},
                      {"the Debian package", MD_PACKAGE_ROOT, "games"}};

std::string programof(const Tree& t) {
  return t.root + "/usr/" + t.programdir + "/marrowdeck";
}

// The text of a gzipped file, "" when it is not one.
std::string gunzipped(const std::string& path) {
  ProgramRun run = runprogram("/bin/gzip", {"-dc", path});
  return run.code == 0 ? run.out : std::string();
}
const int iconsizes[] = {16, 32, 48, 64, 128, 256, 512};

// Width and height of a PNG file, {0, 0} when it is not one.
std::pair<int, int> pngsize(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {0, 0};
  std::pair<int, int> size(int(image.width), int(image.height));
  png_image_free(&image);
  return size;
}

// Every file below `folder`, as paths relative to it, without the picture tool's stamps.
std::set<std::string> filesbelow(const std::string& folder) {
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    std::string rel = fs::relative(e.path(), folder).string();
    if (e.is_regular_file() && rel.find(".assetgen-stamps") == std::string::npos)
      files.insert(rel);
  }
  return files;
}

// The game's log lines of a short headless run, without those naming the user folder.
std::vector<std::string> loglines(const ProgramRun& run, const std::string& user) {
  std::vector<std::string> lines;
  std::istringstream err(run.err);
  for (std::string line; std::getline(err, line);)
    if (line.find(user) == std::string::npos) lines.push_back(line);
  return lines;
}

std::vector<std::string> shortrun(const std::string& program, const std::vector<std::string>& more,
                                  int& code) {
  std::string user = newtempfolder();
  std::vector<std::string> args = {"--headless", "--frames", "50", "--seed", "3", "--log",
                                   "--user", user};
  args.insert(args.end(), more.begin(), more.end());
  ProgramRun run = runprogram(program, args, nodisplay);
  code = run.code;
  return loglines(run, user);
}

// A copy of the installed program in a new folder `<tmp>/bin/`, where nothing lies around
// it: the tests put data folders beside it or under `<tmp>/share/` as they need.
std::string lonelyprogram() {
  std::string top = newtempfolder();
  fs::create_directories(top + "/bin");
  std::string program = top + "/bin/marrowdeck";
  fs::copy_file(programof(trees[1]), program);
  fs::permissions(program, fs::perms::owner_all);
  return program;
}

}  // namespace

TEST(Installed, EveryFileInItsPlace) {
  for (const Tree& t : trees) {
    SCOPED_TRACE(t.name);
    std::string usr = t.root + "/usr";
    EXPECT_EQ(access(programof(t).c_str(), X_OK), 0);
    for (std::string f : {"share/applications/" MD_APP_ID ".desktop",
                          "share/metainfo/" MD_APP_ID ".metainfo.xml",
                          "share/doc/marrowdeck/font-licence.txt",
                          "share/doc/marrowdeck/copyright", "share/marrowdeck/data/texts/mse.otf"})
      EXPECT_TRUE(fs::is_regular_file(usr + "/" + f)) << f;
    // Documents gzipped, as Debian has them, and whole.
    EXPECT_EQ(gunzipped(usr + "/share/man/man6/marrowdeck.6.gz"),
              readwholefile(MD_DESKTOP_DIR "/marrowdeck.6"));
    EXPECT_EQ(gunzipped(usr + "/share/doc/marrowdeck/changelog.gz"),
              readwholefile(MD_DESKTOP_DIR "/changelog"));
    for (int n : iconsizes) {
      std::string icon = usr + "/share/icons/hicolor/" + std::to_string(n) + "x" +
                         std::to_string(n) + "/apps/" MD_APP_ID ".png";
      EXPECT_EQ(pngsize(icon), std::make_pair(n, n)) << icon;
    }
    // The program alone in its folder: the build's tools stay out of the package, and the
    // package has no bin/ beside games/.
    std::set<std::string> bin;
    for (const auto& e : fs::directory_iterator(usr + "/" + t.programdir))
      bin.insert(e.path().filename());
    EXPECT_EQ(bin, std::set<std::string>{"marrowdeck"});
    EXPECT_EQ(pathexists(usr + "/bin"), t.programdir == std::string("bin"));
    EXPECT_EQ(pathexists(usr + "/games"), t.programdir == std::string("games"));
    // The licence of the font sits beside the font too.
    EXPECT_EQ(readwholefile(usr + "/share/doc/marrowdeck/font-licence.txt"),
              readwholefile(usr + "/share/marrowdeck/data/texts/mse-licence.txt"));
  }
}

TEST(Installed, DataIsTheWholeBuiltDataWithoutTheToolsStamps) {
  std::set<std::string> built = filesbelow(MD_BUILD_DATA_DIR);
  ASSERT_GT(built.size(), 500u);  // pictures, sounds, music, texts and levels
  for (const Tree& t : trees) {
    SCOPED_TRACE(t.name);
    std::set<std::string> installed = filesbelow(t.root + "/usr/share/marrowdeck/data");
    EXPECT_EQ(installed, built);
    for (const auto& e : fs::directory_iterator(t.root + "/usr/share/marrowdeck/data"))
      EXPECT_EQ(e.path().filename().string().find(".assetgen"), std::string::npos) << e.path();
  }
}

TEST(Installed, RunsHeadlessOnItsInstalledDataLikeTheBuiltGame) {
  // The built game on its build's data; any file the installed one missed would add a log
  // line (a picture it could not load) or end it (a text or the levels).
  int code = -1;
  std::vector<std::string> built = shortrun(MD_GAME_BINARY, {}, code);
  ASSERT_EQ(code, 0);
  for (const Tree& t : trees) {
    SCOPED_TRACE(t.name);
    // Nothing named data beside the installed program: only ../share/marrowdeck/data is there.
    ASSERT_FALSE(pathexists(t.root + "/usr/" + t.programdir + "/data"));
    std::vector<std::string> installed = shortrun(programof(t), {}, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(installed, built);
  }
}

TEST(Installed, WithoutDataTheGameNamesThePlacesItLooked) {
  std::string program = lonelyprogram();
  std::string top = fs::path(program).parent_path().parent_path();
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> named;  // the places the message names, in this order
  };
  const Case cases[] = {
      {{"--headless"}, {top + "/bin/data", top + "/share/marrowdeck/data"}},
      {{}, {top + "/bin/data", top + "/share/marrowdeck/data"}},  // the window's start
      {{"--headless", "--data", top + "/nowhere"}, {top + "/nowhere (--data)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? std::string("no options") : c.args.back());
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--frames", "5", "--user", top + "/user"});
    ProgramRun run = runprogram(program, args, nodisplay);
    EXPECT_EQ(run.code, 1);
    std::string first = run.err.substr(0, run.err.find('\n'));
    EXPECT_EQ(first.compare(0, 34, "marrowdeck: no data folder; looked"), 0) << run.err;
    size_t at = 0;
    for (const std::string& place : c.named) {
      at = first.find(place, at);
      EXPECT_NE(at, std::string::npos) << place << " not named in order in: " << first;
    }
    EXPECT_FALSE(pathexists(top + "/user/settings.txt"));  // stopped before it began
  }
}

TEST(Installed, DataBesideTheProgramComesBeforeTheInstalledData) {
  std::string program = lonelyprogram();
  std::string top = fs::path(program).parent_path().parent_path();
  std::string data = std::string(MD_PACKAGE_ROOT) + "/usr/share/marrowdeck/data";
  fs::create_directories(top + "/share/marrowdeck");
  fs::create_directory_symlink(data, top + "/share/marrowdeck/data");
  int code = -1;
  shortrun(program, {}, code);
  EXPECT_EQ(code, 0) << "the installed layout, reached through a link";
  // An empty data folder beside the program is taken first: the game stops on the first
  // file it needs from there.
  fs::create_directory(top + "/bin/data");
  std::vector<std::string> lines = shortrun(program, {}, code);
  EXPECT_EQ(code, 1);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find(top + "/bin/data/"), std::string::npos) << lines.back();
}

TEST(Installed, MenuEntryAndMetadataNameTheInstalledFiles) {
  for (const Tree& t : trees) {
    SCOPED_TRACE(t.name);
    std::string share = t.root + "/usr/share/";
    std::string entry = readwholefile(share + "applications/" MD_APP_ID ".desktop");
    // Exec by name: the menu finds bin/marrowdeck on the PATH; Icon by name in the theme.
    EXPECT_NE(entry.find("\nExec=marrowdeck\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=" MD_APP_ID "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nCategories=Game;CardGame;\n"), std::string::npos) << entry;
    for (const char* lang : {"", "[de]", "[fr]"})
      for (const char* key : {"GenericName", "Comment"})
        EXPECT_NE(entry.find("\n" + std::string(key) + lang + "="), std::string::npos)
            << key << lang;
    std::string meta = readwholefile(share + "metainfo/" MD_APP_ID ".metainfo.xml");
    EXPECT_NE(meta.find("<launchable type=\"desktop-id\">" MD_APP_ID ".desktop</launchable>"),
              std::string::npos);
    EXPECT_NE(meta.find("<binary>marrowdeck</binary>"), std::string::npos);
  }
}

TEST(Installed, MetadataScreenshotsAreKeptBesideItAtTheirStatedSize) {
  // Each screenshot of the metainfo is published from content/desktop/screenshots/, where
  // content/desktop/screenshots.sh keeps the game's own pictures.
  std::string meta = readwholefile(MD_DESKTOP_DIR "/" MD_APP_ID ".metainfo.xml");
  std::regex image("<image type=\"source\" width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/"
                   "([a-z0-9-]+\\.png)</image>");
  int found = 0;
  for (std::sregex_iterator m(meta.begin(), meta.end(), image), end; m != end; ++m, ++found) {
    std::string file = MD_SOURCE_DIR "/content/desktop/screenshots/" + (*m)[3].str();
    EXPECT_EQ(pngsize(file), std::make_pair(std::stoi((*m)[1]), std::stoi((*m)[2]))) << file;
  }
  EXPECT_GE(found, 1) << "no screenshot in the metainfo";
}

TEST(Installed, PackageDependsOnTheLibrariesTheProgramLinks) {
  std::vector<std::string> debs;
  for (const auto& e : fs::directory_iterator(MD_PACKAGE_DIR))
    if (e.path().extension() == ".deb") debs.push_back(e.path().filename());
  ASSERT_EQ(debs.size(), 1u);
  ProgramRun arch = runprogram("/usr/bin/dpkg", {"--print-architecture"});
  std::string archname = arch.out.substr(0, arch.out.find('\n'));
  EXPECT_EQ(debs[0], std::string("marrowdeck_") + MD_VERSION + "_" + archname + ".deb");
  std::string deb = std::string(MD_PACKAGE_DIR) + "/" + debs[0];
  auto field = [&](const std::string& name) {
    std::string out = runprogram(MD_DPKG_DEB, {"-f", deb, name}).out;
    return out.substr(0, out.find('\n'));
  };
  EXPECT_EQ(field("Package"), "marrowdeck");
  EXPECT_EQ(field("Version"), MD_VERSION);
  EXPECT_EQ(field("Section"), "games");
  std::string depends = field("Depends");
  // Found by dpkg-shlibdeps from the libraries the program links, not written by hand.
  for (const char* lib : {"libc6", "libsdl2-2.0-0", "libpng16-16", "libfreetype6",
                          "libvorbisfile3"})
    EXPECT_NE(depends.find(lib), std::string::npos) << lib << " not in: " << depends;
  // The content tools' libraries are build tools only.
  for (const char* lib : {"libcairo", "libvorbisenc", "-dev"})
    EXPECT_EQ(depends.find(lib), std::string::npos) << lib << " in: " << depends;
}

TEST(Installed, LintianAcceptsThePackage) {
  ASSERT_NE(std::string(MD_LINTIAN), "") << "lintian is missing: scripts/setup installs it";
  std::string deb;
  for (const auto& e : fs::directory_iterator(MD_PACKAGE_DIR))
    if (e.path().extension() == ".deb") deb = e.path();
  ASSERT_NE(deb, "");
  // Errors and warnings fail; the information tags are shown for the curious.
  ProgramRun run = runprogram(MD_LINTIAN, {"--allow-root", "--fail-on", "error,warning", deb},
                              {}, 280);
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  std::istringstream out(run.out);
  for (std::string line; std::getline(out, line);)
    EXPECT_TRUE(line.compare(0, 3, "E: ") != 0 && line.compare(0, 3, "W: ") != 0) << line;
}

TEST(Installed, EveryLintianOverrideSaysWhy) {
  // Lines starting with "#" are the reason of the override that follows them.
  std::istringstream overrides(
      readwholefile(std::string(MD_PACKAGE_ROOT) + "/usr/share/lintian/overrides/marrowdeck"));
  int count = 0;
  bool reason = false;
  for (std::string line; std::getline(overrides, line);) {
    if (line.empty()) {
      reason = false;
    } else if (line[0] == '#') {
      reason = true;
    } else {
      EXPECT_TRUE(reason) << "an override without its reason: " << line;
      count++;
    }
  }
  EXPECT_GE(count, 1) << "the package has no overrides file";
  EXPECT_FALSE(pathexists(std::string(MD_DESTDIR_ROOT) + "/usr/share/lintian"))
      << "cmake --install has no use for them";
}

TEST(Installed, CopyrightFileIsMachineReadableAndNamesTheGameAndTheFont) {
  std::string copyright =
      readwholefile(std::string(MD_PACKAGE_ROOT) + "/usr/share/doc/marrowdeck/copyright");
  const std::string format =
      "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n";
  EXPECT_EQ(copyright.compare(0, format.size(), format), 0) << copyright.substr(0, 200);
  // The game's own licence as the metainfo states it, and the font's with its holders and
  // the whole licence text.
  EXPECT_NE(copyright.find("\nFiles: *\nCopyright: "), std::string::npos);
  EXPECT_NE(copyright.find("\nLicense: " MD_GAME_LICENSE "\n"), std::string::npos);
  EXPECT_NE(copyright.find("\nFiles: */texts/mse.otf\nCopyright: "), std::string::npos);
  EXPECT_NE(copyright.find("Craig Rozynski"), std::string::npos);
  size_t font = copyright.find("\nLicense: OFL-1.1\n");
  EXPECT_NE(font, std::string::npos) << copyright;
  EXPECT_NE(copyright.find(" SIL OPEN FONT LICENSE Version 1.1", font), std::string::npos);
  EXPECT_NE(copyright.find(" THE FONT SOFTWARE IS PROVIDED \"AS IS\""), std::string::npos);
}
