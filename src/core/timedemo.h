// Frame statistics (--timedemo FILE): the script is replayed as fast as the machine draws,
// without the 50 Hz wait and without vertical sync, and at the end a few lines on standard
// output give the number of frames, the mean, best, median, 95th percentile and worst frame
// time, the game thread's CPU time per frame in game logic and in recording the draw list,
// the time in presenting the frame (window only; these three are means) and the peak
// resident memory. Milliseconds to a tenth of a microsecond, as headless frames take a few:
//
//   timedemo frames=500 mean_ms=4.2100 best_ms=3.9000 median_ms=4.1000 p95_ms=5.0200 ...
//            ... worst_ms=9.8000   (one line)
//   timedemo logic_ms=0.0310 drawlist_ms=0.0120 present_ms=3.7000
//   timedemo fill_opaque=1.0000 fill_blended=0.4210 fill_copied=1.0000   (window only)
//   timedemo display=window size=1200x674 peak_rss_kb=301234
//
// The fill is the mean of the pixels each frame filled, in multiples of the drawing area:
// opaque (drawn or copied without blending) and blended apart, and of the opaque fill what
// was copied from the picture of the layers that stood still.
//
// Statistics start afresh at each "mark" line of the script (from frame 1 without one) and
// end one frame after its last event, or at --frames. With --timedemo-bare every frame from
// the mark on draws only the full-screen background picture: the yardstick the benchmark's
// screens are measured against. With --headless nothing is drawn, so the figures are the CPU
// side alone, and the headless clock still moves one frame a pass.
#pragma once

#include <string>
#include <vector>

// The main loop's hooks, called in this order each pass. They do nothing without --timedemo.
enum { TD_FRAME, TD_LOGIC, TD_PRESENT, TD_DONE };
void timedemo_phase(int phase);
bool timedemo_drawbare();  // true when it drew the bare frame in place of the screens
bool timedemo_over();      // the script has played out
bool timedemo_skipwait();  // no 50 Hz wait (the headless clock still moves a frame)
void timedemo_report();    // the lines above on standard output

// One measured frame, in milliseconds.
struct FrameSample {
  double total = 0, logic = 0, drawlist = 0, present = 0;
  double fillopaque = 0, fillblended = 0, fillcopied = 0;  // screens
};

struct FrameStats {
  int frames = 0;
  double mean = 0, best = 0, median = 0, p95 = 0, worst = 0;  // whole frames
  double logic = 0, drawlist = 0, present = 0;      // means per frame
  double fillopaque = 0, fillblended = 0, fillcopied = 0;  // means per frame
};

// The p-th percentile (0..100) of sorted values, interpolated linearly between the two
// nearest ranks (the 50th of 1, 2, 3, 4 is 2.5); 0 for no values.
double percentile(const std::vector<double>& sorted, double p);
FrameStats summariseframes(const std::vector<FrameSample>& frames);
// The report's lines; `display` is "headless" or "window", `size` like "1920x1080".
std::string timedemolines(const FrameStats& s, const std::string& display,
                          const std::string& size, long long peakrsskb);
