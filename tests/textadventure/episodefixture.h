// The adventure map of the map tests (every point a solitaire level, points in a row) with an
// episode chosen there and played with clicks on its buttons, as a player plays it.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio.h"
#include "harness/presses.h"
#include "map/mapfixture.h"
#include "textadventure/textadventure.h"

namespace episodetest {
using namespace maptest;

const int POINTS[EPISODES + 1] = {0, 10, 30, 40, 50, 60, 70, 80, 90};

// The page stands still and is fully shown: its buttons take a click.
inline bool pageready() {
  return episodeframes > EPISODE_MUSICFRAME + EPISODE_FADE && episodetarget == episodepage &&
         pagefade == 0 && pagetimer >= EPISODE_FADE && episodeending == 0;
}
inline bool transitionstarted() { return fadestate == 2; }
inline bool rewardtextshown() { return rewardframes > 80; }

// The episode's frame picture drawn in the last frame (other popups' pictures end alike).
inline bool episodeframedrawn() {
  for (const DrawRecord& d : drawsof("popup.png"))
    if (d.image.find("textadventure") != std::string::npos) return true;
  return false;
}

// Chooses episode e's point on the map; the popup opens.
inline void chooseepisode(int e) {
  clickpoint(POINTS[e]);
  ASSERT_EQ(popupid, POPUP_EPISODE);
  ASSERT_EQ(episode, e);
  ASSERT_EQ(textadventurepoint, POINTS[e]);
}

// Presses button `index` (0 the left or only one, 1 the right) of the page shown, once it
// takes clicks; returns that choice.
inline EpisodeChoice pressbutton(int index) {
  harness_until(pageready, 400);
  EpisodeChoice c[2];
  int count = episodechoices(episode, episodepage, c);
  EXPECT_TRUE(pageready());
  EXPECT_LT(index, count);
  std::string label = adventuretext(episode, c[index].line);
  const ButtonReport* b = harness_button(label);
  EXPECT_NE(b, nullptr) << "no button " << label;
  if (b) press(int(b->x), int(b->y));
  return c[index];
}

// The choices of a whole path, the button index on each page.
struct Walk {
  std::vector<int> buttons;
  bool rewards = false;
};

// Every path through episode e, as button indices.
inline std::vector<Walk> allwalks(int e) {
  std::vector<Walk> out;
  struct Step {
    int page;
    Walk walk;
  };
  std::vector<Step> stack = {{1, {}}};
  while (!stack.empty()) {
    Step s = stack.back();
    stack.pop_back();
    EpisodeChoice c[2];
    int count = episodechoices(e, s.page, c);
    for (int i = count - 1; i >= 0; i--) {
      Step next = s;
      next.walk.buttons.push_back(i);
      next.walk.rewards = next.walk.rewards || c[i].reward;
      if (c[i].target == EPISODE_END) out.push_back(next.walk);
      else stack.push_back({c[i].target, next.walk});
    }
  }
  return out;
}

inline std::string describe(const Walk& w) {
  std::string s;
  for (int b : w.buttons) s += b == 0 ? "left " : "right ";
  return s;
}

}  // namespace episodetest
