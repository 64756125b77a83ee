// The eight text adventure episodes apart from their drawing: which map point holds which
// episode, where each choice of a page leads, which choices reward (or punish) the player,
// what that does to the player's coins and wildcards, and how the reward display shows it.
// Texts are adventure texts e/line of the episode's own section e.
#pragma once

enum {
  EPISODES = 8,
  EPISODE_PAGES = 8,   // no episode has more pages
  EPISODE_END = 0,     // the target of a choice that closes the episode
  WILDCARD_ENTRIES = 10  // an episode's wildcard effect sets player_powerup[1..10]
};

// The episode of map point n (10 -> 1, 30 -> 2, ... 90 -> 8), 0 for every other point.
int episodeofpoint(int n);

struct EpisodeChoice {
  int line = 0;         // the button's text: adventure text e/line
  int target = 0;       // the page it leads to, EPISODE_END for the closing button
  bool reward = false;  // it sets the episode's reward (or penalty) going
};
// The buttons of page p of episode e, the first one drawn on the left: returns how many
// (1 or 2; 0 for a page or an episode that does not exist).
int episodechoices(int e, int page, EpisodeChoice out[2]);

// What the rewarding choice of episode e does to the player: coins added (negative: taken,
// never below 0), and the wildcards all owned (+1) or all lost (-1).
struct EpisodeEffect {
  int coins = 0;
  int wildcards = 0;
};
EpisodeEffect episodeeffect(int e);
// Applies that effect to a player's coins and wildcards (powerup[1..10]).
void applyepisodeeffect(int e, int& coins, int powerup[WILDCARD_ENTRIES + 1]);

// The reward display of episode e: whether it is the good one (win pictures, cash sound) or
// the bad one, and its label line L (the value is line L + 1). `line` is 0 for an episode
// that rewards nothing.
struct RewardLook {
  bool good = false;
  int line = 0;
};
RewardLook episoderewardlook(int e);
