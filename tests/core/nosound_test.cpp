// The real game in a real (offscreen) window without a sound card: standard error holds the
// game's own line about it and nothing of the sound library's account of the failed open,
// which goes to the log instead.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "harness/harness.h"
#include "harness/runprogram.h"

namespace {

struct GameRun {
  int code = -1;
  std::vector<std::string> errlines;
};

// Runs the game binary on SDL's offscreen display (no X server needed) with ALSA as the only
// sound driver, so a sound server on the machine cannot stand in for the missing card.
GameRun rungame(const std::vector<std::pair<std::string, std::string>>& env,
                std::vector<std::string> args) {
  std::string dir = harness_tempdir();
  args.insert(args.begin(), {"--user", dir + "/user", "--data", harness_datadir(), "--frames",
                             "10"});
  std::vector<std::pair<std::string, std::string>> all = nodisplay;
  all.push_back({"SDL_VIDEODRIVER", "offscreen"});
  all.push_back({"SDL_AUDIODRIVER", "alsa"});
  all.insert(all.end(), env.begin(), env.end());
  ProgramRun ran = runprogram(MD_GAME_BINARY, args, all);
  GameRun run;
  run.code = ran.code;
  std::istringstream err(ran.err);
  for (std::string line; std::getline(err, line);) run.errlines.push_back(line);
  return run;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (auto& l : lines) all += l + "\n";
  return all;
}

}  // namespace

TEST(NoSoundCard, StandardErrorHoldsTheGamesOneLine) {
  // An ALSA set-up whose default device names a card that is not there, on any machine.
  std::string conf = harness_tempdir() + "/asound.conf";
  harness_writefile(conf,
                    "pcm.!default { type hw card \"marrowdeck_no_card\" }\n"
                    "ctl.!default { type hw card \"marrowdeck_no_card\" }\n");
  struct Case {
    const char* machine;
    std::vector<std::pair<std::string, std::string>> env;
  };
  std::vector<Case> cases = {{"a default device without its card", {{"ALSA_CONFIG_PATH", conf}}}};
  struct stat st;
  if (stat("/dev/snd", &st) != 0)  // this machine has no sound card at all: its own set-up too
    cases.push_back({"this machine's own set-up", {}});

  for (const Case& c : cases) {
    GameRun run = rungame(c.env, {});
    std::string why = joined(run.errlines);
    if (run.code != 0 && (why.find("display") != std::string::npos ||
                          why.find("OpenGL") != std::string::npos))
      GTEST_SKIP() << "SDL's offscreen display cannot start here: " << why;
    EXPECT_EQ(run.code, 0) << c.machine;
    ASSERT_EQ(run.errlines.size(), 1u) << c.machine << ":\n" << joined(run.errlines);
    EXPECT_EQ(run.errlines[0].rfind("Marrowdeck: no sound device, playing silently (", 0), 0u)
        << run.errlines[0];

    // With --log the log goes to standard error, and ALSA's account is in it.
    GameRun logged = rungame(c.env, {"--log"});
    std::string all = joined(logged.errlines);
    EXPECT_NE(all.find("audio: ALSA lib "), std::string::npos) << c.machine << ":\n" << all;
    size_t first = all.find("Marrowdeck: no sound device");
    EXPECT_NE(first, std::string::npos) << all;
    EXPECT_EQ(all.find("Marrowdeck: no sound device", first + 1), std::string::npos)
        << "said once: " << all;
  }
}
