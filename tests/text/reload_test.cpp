// The developer reloads in the running game: F7 reloads the three language files.
#include <gtest/gtest.h>

#include "core/core.h"
#include "textfixture.h"
#include "text/text.h"

namespace {

TEST(Reload, F7ReloadsThreeFilesAndKeepsTheLanguage) {
  std::string data = harness_tempdir() + "/data";
  writetextset(data, "FR");
  HarnessOptions o;
  o.args = {"--data", data};
  testing::internal::CaptureStdout();
  harness_boot(o);
  harness_frames(2);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("language:FR FR\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Reload language: FR menu 0/1\n"), std::string::npos) << out;
  ASSERT_EQ(language, "FR");
  EXPECT_EQ(menutext(1, 1), "FR menu 1/1");

  for (std::string f : {"menu", "game", "adv"}) {
    int first = f == "game" ? 1 : 0, last = f == "menu" ? 42 : f == "game" ? 19 : 11;
    std::string file = f == "adv" ? "adventure" : f;
    harness_writefile(data + "/texts/fr/" + file + "texts.txt",
                      tsections("new " + f, first, last, 3));
  }
  harness_writefile(data + "/texts/prices.txt", tsections("new price", 0, 3, 3));
  harness_keydown("f7");
  harness_frames(2);
  harness_keyup("f7");
  harness_frames(1);
  EXPECT_EQ(language, "FR");
  EXPECT_EQ(menutext(1, 1), "new menu 1/1");
  EXPECT_EQ(gametext(19, 2), "new game 19/2");
  EXPECT_EQ(adventuretext(11, 3), "new adv 11/3");
  EXPECT_EQ(pricetext(1, 1), "price 1/1") << "F7 leaves the prices alone";
}

}  // namespace
