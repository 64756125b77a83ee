// Frame statistics for --timedemo: per-frame times collected by the main loop's hooks,
// summarised and printed at the end of the run.
#include "core/timedemo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/core.h"
#include "core/display.h"
#include "core/images.h"
#include "core/options.h"
#include "platform/input.h"
#include "platform/platform.h"

namespace {
std::vector<FrameSample> samples;
bool markseen = false;
int64_t framestart = 0, cpustart = 0, presentstart = 0;
FrameSample current;

double ms(int64_t nanos) { return nanos / 1e6; }
}  // namespace

double percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  double rank = std::clamp(p, 0.0, 100.0) / 100 * double(sorted.size() - 1);
  size_t lo = size_t(std::floor(rank));
  size_t hi = std::min(lo + 1, sorted.size() - 1);
  return sorted[lo] + (sorted[hi] - sorted[lo]) * (rank - double(lo));
}

FrameStats summariseframes(const std::vector<FrameSample>& frames) {
  FrameStats s;
  s.frames = int(frames.size());
  if (frames.empty()) return s;
  std::vector<double> totals;
  for (const FrameSample& f : frames) {
    totals.push_back(f.total);
    s.mean += f.total;
    s.logic += f.logic;
    s.drawlist += f.drawlist;
    s.present += f.present;
    s.fillopaque += f.fillopaque;
    s.fillblended += f.fillblended;
    s.fillcopied += f.fillcopied;
  }
  std::sort(totals.begin(), totals.end());
  double n = double(frames.size());
  s.mean /= n, s.logic /= n, s.drawlist /= n, s.present /= n;
  s.fillopaque /= n, s.fillblended /= n, s.fillcopied /= n;
  s.median = percentile(totals, 50);
  s.p95 = percentile(totals, 95);
  s.best = totals.front();
  s.worst = totals.back();
  return s;
}

std::string timedemolines(const FrameStats& s, const std::string& display,
                          const std::string& size, long long peakrsskb) {
  char buf[512];
  int n = snprintf(buf, sizeof buf,
                   "timedemo frames=%d mean_ms=%.4f best_ms=%.4f median_ms=%.4f p95_ms=%.4f "
                   "worst_ms=%.4f\ntimedemo logic_ms=%.4f drawlist_ms=%.4f",
                   s.frames, s.mean, s.best, s.median, s.p95, s.worst, s.logic, s.drawlist);
  std::string out(buf, size_t(std::max(0, n)));
  if (display != "headless") {  // headless presents nothing worth timing
    snprintf(buf, sizeof buf,
             " present_ms=%.4f\ntimedemo fill_opaque=%.4f fill_blended=%.4f fill_copied=%.4f",
             s.present, s.fillopaque, s.fillblended, s.fillcopied);
    out += buf;
  }
  snprintf(buf, sizeof buf, "\ntimedemo display=%s size=%s peak_rss_kb=%lld\n", display.c_str(),
           size.c_str(), peakrsskb);
  return out + buf;
}

// A run starts over whenever the platform's frame count does (a new plat_init); a mark line
// throws away what was measured before it, so that the statistics cover one screen only.
void timedemo_phase(int phase) {
  if (!launch.timedemo) return;
  int64_t now = plat_clocknanos();
  switch (phase) {
    case TD_FRAME:
      framestart = now;
      break;
    case TD_LOGIC:  // after the input of the frame was read
      if (input_frame() == 1) samples.clear(), markseen = false, plat_timedraws(true);
      if (input_takemark()) samples.clear(), markseen = true;
      cpustart = plat_threadcpunanos();
      plat_takedrawnanos();
      break;
    case TD_PRESENT:
      current.drawlist = ms(plat_takedrawnanos());
      current.logic = std::max(0.0, ms(plat_threadcpunanos() - cpustart) - current.drawlist);
      presentstart = now;
      break;
    case TD_DONE:
      plat_lastfill(current.fillopaque, current.fillblended, current.fillcopied);
      current.present = ms(now - presentstart);
      current.total = ms(now - framestart);
      samples.push_back(current);
      break;
  }
}

// One full-screen picture, drawn as the menu draws its own: the cheapest frame a screen
// could be, measured in the same run as the screens.
bool timedemo_drawbare() {
  if (!launch.timedemobare || !markseen) return false;
  plat_setviewport(0, 0, screenwidth, screenheight);
  plat_setcolor(255, 255, 255);
  plat_setalpha(1);
  plat_setscale(1, 1);
  plat_setrotation(0);
  plat_setblend(BLEND_ALPHA);
  plat_drawimage(backgroundimage, float(screenwidth / 2), float(screenheight / 2), 0);
  return true;
}

bool timedemo_over() { return launch.timedemo && input_frame() > input_scriptend(); }
bool timedemo_skipwait() { return launch.timedemo && !plat_isheadless(); }

void timedemo_report() {
  if (!launch.timedemo) return;
  std::string display = plat_isheadless() ? "headless" : fullscreen ? "fullscreen" : "window";
  std::string size = std::to_string(windowwidth) + "x" + std::to_string(windowheight);
  fputs(timedemolines(summariseframes(samples), display, size, plat_peakrsskb()).c_str(),
        stdout);
  fflush(stdout);
}
