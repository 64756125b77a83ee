// The map points file and the map editor of developer mode.
#include "mapfixture.h"

using namespace maptest;

namespace {

// The map with points 1..7 and the editor on.
void booteditor() {
  bootmap({7, 7, 0}, pointsfile(7));
  debugmode = 1;
  mapeditor = 1;
  harness_move(960, 300);
  harness_frames(1);
}

std::string datafile() { return harness_readfile(plat_resolvepath(MAPPOINTS_FILE)); }

// The points of the table, as (x, y, kind) of indices 1..count.
std::vector<std::vector<int>> table(int count) {
  std::vector<std::vector<int>> out;
  for (int n = 1; n <= count; n++) out.push_back({mappoint_x[n], mappoint_y[n], mappoint_kind[n]});
  return out;
}

}  // namespace

TEST_F(Map, TheFileIsReadAsFarAsItGoes) {
  struct Case {
    const char* what;
    std::string bytes;  // "" : no file at all
    int count;
    std::vector<std::vector<int>> first;  // x, y, kind of points 1, 2 ...
  } cases[] = {
      {"no file: no points", "", 0, {{0, 0, 0}}},
      {"cut off inside point 2", "150\r\n800\r\n1\r\n297\r\n", 1,
       {{150, 800, 1}, {297, 0, 0}, {0, 0, 0}}},
      {"lines ending in LF alone", "10\n20\n3\n30\n40\n5\n", 2,
       {{10, 20, 3}, {30, 40, 5}, {0, 0, 0}}},
      {"numbers as the runtime reads them", "  42px\r\n+7\r\nabc\r\n-5\r\n9\r\n 5 \r\n", 1,
       {{42, 7, 0}, {-5, 9, 5}}},
      {"no digits: 0, so no point", "1\r\n2\r\nx\r\n", 0, {{1, 2, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bootmap({1, 1, 0}, c.bytes);
    EXPECT_EQ(mappointcount, c.count);
    EXPECT_EQ(table(int(c.first.size())), c.first);
    harness_frames(5);  // and the map draws with it
    EXPECT_EQ(screenstate, SCREEN_MAP);
  }
}

TEST_F(Map, AGapLeavesItsLevelWithoutAPointAndTheTrailStartsThere) {
  bootmap({12, 12, 0}, pointsfile(MAPPOINTS, 10));
  EXPECT_EQ(mappointcount, 99);
  EXPECT_EQ(mappoint_kind[10], 0);
  centreon(10);
  harness_frames(1);
  float x10 = float(pointscreenx(10)), y10 = float(mappoint_y[10]);
  EXPECT_FALSE(drawnnear("m1.png", x10, y10)) << "level 10 has no point";
  EXPECT_TRUE(drawnnear("m1.png", float(pointscreenx(11)), float(mappoint_y[11])));
  // No steps lead to index 10; the steps to 11 start from the position index 10 keeps, not
  // from point 9: the first of them at 3 x 0.07 of the way from there.
  float dx = float(mappoint_x[11] - mappoint_x[10]), dy = float(mappoint_y[11] - mappoint_y[10]);
  EXPECT_TRUE(drawnnear("step2.png", x10 + 0.21f * dx, y10 + 0.21f * dy, 0.5f));
  int between9and10 = 0;
  for (const char* name : {"step1.png", "step2.png"})
    for (const DrawRecord& d : drawsof(name))
      if (d.x > pointscreenx(9) + 1 && d.x < x10 - 1) between9and10++;
  EXPECT_EQ(between9and10, 0);
  // Choosing where point 10 would be does nothing.
  press(int(x10), int(y10));
  EXPECT_EQ(fadestate, 1);
}

TEST_F(Map, DeletingCompactsThePoints) {
  // Pure: points 3 and 5 of 7 deleted, old 4, 6, 7 become 3, 4, 5.
  clearmappointtable();
  for (int n = 1; n <= 7; n++) appendmappoint(100 * n, 10 * n, n == 6 ? 3 : 1);
  mappoint_kind[3] = mappoint_kind[5] = 0;
  EXPECT_EQ(compactmappoints(), 5);
  EXPECT_EQ(table(6), (std::vector<std::vector<int>>{
                          {100, 10, 1}, {200, 20, 1}, {400, 40, 1}, {600, 60, 3}, {700, 70, 1},
                          {0, 0, 0}}));
  EXPECT_EQ(mappointcount, 5);

  // In the editor: Escape held over point 3, then over where point 5 stood.
  booteditor();
  std::string before = datafile();
  for (int old : {3, 5}) {
    harness_move(fixturex(old) + int(mapscroll), fixturey(old));
    harness_keydown("escape");
    harness_frames(1);
    harness_keyup("escape");
    harness_frames(1);
  }
  EXPECT_EQ(mappointcount, 5);
  std::vector<std::vector<int>> expected;
  for (int old : {1, 2, 4, 6, 7}) expected.push_back({fixturex(old), fixturey(old), 1});
  expected.push_back({0, 0, 0});
  EXPECT_EQ(table(6), expected);
  EXPECT_EQ(datafile(), before) << "deleting does not write the file";
  harness_key("f5");
  harness_frames(1);
  EXPECT_EQ(datafile(), mappointsbytes());
  // The written file is what the map reads the next time it opens.
  backtomenu();
  entermap();
  EXPECT_EQ(mappointcount, 5);
  EXPECT_EQ(table(6), expected);
}

TEST_F(Map, AClickAddsAPointOnlyAboveTheLowest60Pixels) {
  struct Case {
    int x, y;
    bool added;
  } cases[] = {
      {1700, 600, true}, {1700, 1019, true}, {1700, 1020, true}, {1700, 1021, false},
      {1700, 1079, false},
      {960, 1000, true},  // on the play button: the editor takes the click, no level starts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    booteditor();
    mapscroll = mapscrolltarget = -1000;
    press(c.x, c.y);
    EXPECT_EQ(mappointcount, c.added ? 8 : 7);
    EXPECT_EQ(fadestate, 1);
    if (!c.added) continue;
    EXPECT_EQ(table(8).back(), (std::vector<int>{c.x + 1000, c.y, 1}));
    EXPECT_EQ(datafile(), mappointsbytes()) << "an added point is written at once";
  }
}

TEST_F(Map, TheTableTakesNoPointBeyond100) {
  clearmappointtable();
  for (int n = 1; n <= MAPPOINTS; n++) EXPECT_EQ(appendmappoint(n, n, 1), n);
  EXPECT_EQ(appendmappoint(5, 5, 1), 0);
  EXPECT_EQ(mappointcount, MAPPOINTS);
  // Behind a gap, a new point comes after the last one and leaves the gap alone.
  mappoint_kind[50] = 0;
  EXPECT_EQ(appendmappoint(5, 5, 1), 0);
  for (int n = 60; n <= MAPPOINTS; n++) mappoint_kind[n] = 0;
  EXPECT_EQ(appendmappoint(7, 8, 1), 60);
  EXPECT_EQ(mappoint_kind[50], 0);
  EXPECT_EQ(mappointcount, 59);
}

TEST_F(Map, DraggingMovesAPointAndRightClicksRestyleIt) {
  booteditor();
  int x = fixturex(4) + int(mapscroll), y = fixturey(4);
  harness_move(x, y);
  harness_frames(1);
  harness_script("down 1");
  harness_frames(1);
  EXPECT_EQ(mapdragged, 4);
  for (int i = 1; i <= 10; i++) {
    harness_move(x + 3 * i, y - 5 * i);
    harness_frames(1);
  }
  EXPECT_EQ(mapdragged, 4);
  bool status = false;
  for (const DrawRecord& d : harness_draws())
    if (d.text && d.str == "di: 4") status = true;
  EXPECT_TRUE(status);
  harness_script("up 1");
  harness_frames(1);
  EXPECT_EQ(mapdragged, 0);
  EXPECT_EQ(mappoint_x[4], fixturex(4) + 30);
  EXPECT_EQ(mappoint_y[4], fixturey(4) - 50);
  EXPECT_EQ(mappointcount, 7) << "a drag adds nothing";

  for (int expected : {3, 5, 1}) {
    harness_move(mappoint_x[2] + int(mapscroll), mappoint_y[2]);
    harness_frames(1);
    harness_script("down 2");
    harness_frames(1);
    harness_script("up 2");
    harness_frames(1);
    EXPECT_EQ(mappoint_kind[2], expected);
  }
}

TEST_F(Map, F3TogglesTheEditorOnlyInDeveloperMode) {
  bootmap({7, 7, 0}, pointsfile(7));
  debugmode = 0;
  harness_keydown("f3");
  harness_frames(1);
  harness_keyup("f3");
  harness_frames(1);
  EXPECT_EQ(mapeditor, -1);
  debugmode = 1;
  harness_keydown("f3");
  harness_frames(1);
  harness_keyup("f3");
  harness_frames(1);
  EXPECT_EQ(mapeditor, 1);
  // In the editor a click on a point does not choose it.
  press(fixturex(3) + int(mapscroll), fixturey(3));
  EXPECT_EQ(fadestate, 1);
  // Entering the map switches the editor off.
  entermap();
  EXPECT_EQ(mapeditor, -1);
}

TEST_F(Map, TheDesignersCopyIsWrittenOnlyFromTheBuildsOwnData) {
  bootmenu();
  EXPECT_EQ(mapcontentcopy(), "") << "a test's data folder is not the build's";
  HarnessOptions o;
  o.startloop = false;
  harness_boot(o);  // the built data itself
  EXPECT_EQ(mapcontentcopy(), std::string(MD_SOURCE_DIR) + "/content/map/mappoints.txt");
}
