#include "textadventure/episoderules.h"

namespace {
struct Entry {
  int page, line, target;
  bool reward;
};
const int R = 1, END = EPISODE_END;

// Every page's buttons, in the order they are drawn (left, then right).
const Entry episode1[] = {{1, 7, 2, 0}, {1, 8, 3, 0}, {2, 9, 4, R}, {2, 10, 5, 0},
                          {3, 11, END, 0}, {4, 12, END, 0}, {5, 13, END, 0}};
const Entry episode2[] = {{1, 9, 2, 0},    {1, 10, 3, 0},    {2, 11, 4, 0},    {2, 12, 5, 0},
                          {4, 13, 6, 0},   {4, 14, 7, R},    {3, 15, END, 0},  {5, 16, END, 0},
                          {6, 17, END, 0}, {7, 18, END, 0}};
const Entry episode3[] = {{1, 9, 2, 0},    {1, 10, 3, R},    {2, 11, 4, 0},    {2, 12, 5, R},
                          {4, 13, 6, R},   {4, 14, 7, R},    {3, 15, END, 0},  {5, 16, END, 0},
                          {6, 17, END, 0}, {7, 18, END, 0}};
// Episode 5 has the pages of episode 1 and no reward.
const Entry episode5[] = {{1, 7, 2, 0}, {1, 8, 3, 0}, {2, 9, 4, 0}, {2, 10, 5, 0},
                          {3, 11, END, 0}, {4, 12, END, 0}, {5, 13, END, 0}};
const Entry episode6[] = {{1, 10, 2, 0}, {1, 11, 3, 0}, {2, 12, 4, 0}, {2, 13, 5, 0},
                          {3, 14, 4, 0}, {3, 15, 5, 0}, {4, 16, 6, 0}, {4, 17, 7, 0},
                          {5, 18, 6, 0}, {5, 19, 7, 0}, {6, 20, 8, 0}, {7, 21, 8, 0},
                          {8, 22, END, 0}};
const Entry episode7[] = {{1, 5, 2, R}, {1, 6, 3, 0}, {2, 7, END, 0}, {3, 8, END, 0}};

struct Table {
  const Entry* entries;
  int count;
};
template <int N>
constexpr Table table(const Entry (&e)[N]) {
  return {e, N};
}
// Episode 4 plays as episode 1 (the same reward choice), episode 8 as episode 7.
const Table tables[EPISODES + 1] = {{nullptr, 0},     table(episode1), table(episode2),
                                    table(episode3),  table(episode1), table(episode5),
                                    table(episode6),  table(episode7), table(episode7)};
}  // namespace

int episodeofpoint(int n) {
  if (n == 10) return 1;
  if (n >= 30 && n <= 90 && n % 10 == 0) return n / 10 - 1;
  return 0;
}

int episodechoices(int e, int page, EpisodeChoice out[2]) {
  if (e < 1 || e > EPISODES) return 0;
  int count = 0;
  const Table& t = tables[e];
  for (int i = 0; i < t.count && count < 2; i++) {
    const Entry& entry = t.entries[i];
    if (entry.page != page) continue;
    out[count].line = entry.line;
    out[count].target = entry.target;
    out[count].reward = entry.reward;
    count++;
  }
  return count;
}

EpisodeEffect episodeeffect(int e) {
  switch (e) {
    case 1: return {20, 0};
    case 2: return {-50, 0};
    case 3: return {-100, 0};
    case 4: return {0, 1};
    case 7: return {1, 0};
    case 8: return {-300, -1};
    default: return {};
  }
}

void applyepisodeeffect(int e, int& coins, int powerup[WILDCARD_ENTRIES + 1]) {
  EpisodeEffect fx = episodeeffect(e);
  // A fine takes what the player has, and no more: coins never go below 0.
  if (fx.coins < 0 && coins + fx.coins < 0) coins = 0;
  else coins += fx.coins;
  if (fx.wildcards != 0)
    for (int k = 1; k <= WILDCARD_ENTRIES; k++) powerup[k] = fx.wildcards > 0 ? 1 : 0;
}

RewardLook episoderewardlook(int e) {
  switch (e) {
    case 1: case 4: return {true, 14};
    case 2: case 3: return {false, 19};
    case 7: return {true, 9};
    case 8: return {false, 9};
    default: return {};
  }
}
