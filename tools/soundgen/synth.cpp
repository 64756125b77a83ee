/*
 * Implements the reverb, the mixing and level helpers, and the OGG and WAV writers. Voices render
 * Mono buffers, addat mixes them into longer Mono or Stereo buffers, fadeedges and scaleto shape
 * them, and the writers encode the result. Reverb keeps its delay lines and damping state between
 * calls, so run must be called once per sample, in order. Both writers write a .tmp file and
 * rename it only after a successful close.
 */
#include "synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

// Each right-side delay is 23 samples longer than its left twin, so the two sides decorrelate. The
// constructor replaces the one-sample default Lines.
Reverb::Reverb(double room, double dampening) : fb(room), damp(dampening) {
  const int combs[4] = {1557, 1617, 1491, 1422}, aps[2] = {556, 441};
  for (int s = 0; s < 2; s++) {
    for (int i = 0; i < 4; i++) comb[s][i] = Line(combs[i] + s * 23);
    for (int i = 0; i < 2; i++) ap[s][i] = Line(aps[i] + s * 23);
  }
}

// Per side, four combs run in parallel. Each reads its oldest sample, low-passes it by damp (0
// passes it unchanged), and writes a quarter of the input plus that filtered value times fb. Their
// sum then passes through two all-passes in series.
void Reverb::run(float inl, float inr, float& outl, float& outr) {
  float in[2] = {inl, inr}, out[2] = {0, 0};
  for (int s = 0; s < 2; s++) {
    for (int i = 0; i < 4; i++) {
      Line& c = comb[s][i];
      float y = c.buf[c.i];
      lpstate[s][i] = y * (1 - damp) + lpstate[s][i] * damp;
      c.buf[c.i] = float(in[s] * 0.25 + lpstate[s][i] * fb);
      // Wrapping modulo the buffer length makes each delay exactly buf.size() samples.
      c.i = (c.i + 1) % c.buf.size();
      out[s] += y;
    }
    for (int i = 0; i < 2; i++) {
      Line& a = ap[s][i];
      float b = a.buf[a.i];
      // All-pass with gain 0.5: it stores input plus half the delayed value and outputs the
      // delayed value minus half the input.
      a.buf[a.i] = out[s] + b * 0.5f;
      out[s] = b - out[s] * 0.5f;
      a.i = (a.i + 1) % a.buf.size();
    }
  }
  outl = out[0];
  outr = out[1];
}

// Never shrinks a; new samples from resize start at zero. For example, a of 100 samples plus b of
// 50 at 80 grows a to 130.
void addat(Mono& a, const Mono& b, size_t at, double gain) {
  if (a.size() < at + b.size()) a.resize(at + b.size());
  for (size_t i = 0; i < b.size(); i++) a[at + i] += float(b[i] * gain);
}

// size() reads only l, so l and r are always resized together to stay equal.
void addat(Stereo& a, const Mono& b, size_t at, double gain, double pan) {
  if (a.size() < at + b.size()) {
    a.l.resize(at + b.size());
    a.r.resize(at + b.size());
  }
  // Constant-power pan.
  double ang = (pan + 1) * PI / 4;
  // pan -1 gives ang 0, so gl is gain×1.41 and gr is 0. pan 0 gives ang π/4, so both sides get
  // about gain×1.41×0.707, which is about gain.
  float gl = float(gain * std::cos(ang) * 1.4142), gr = float(gain * std::sin(ang) * 1.4142);
  for (size_t i = 0; i < b.size(); i++) {
    a.l[at + i] += b[i] * gl;
    a.r[at + i] += b[i] * gr;
  }
}

void fadeedges(Mono& m, double inms, double outms) {
  // Ramp lengths are clipped to the buffer. A zero length skips its loop, so there is no division
  // by zero. For example, 10 ms is 441 samples.
  size_t in = std::min(m.size(), samples(inms / 1000)), out = std::min(m.size(), samples(outms / 1000));
  for (size_t i = 0; i < in; i++) m[i] *= float(i) / in;
  // Counts from the end, so the last sample becomes 0 and the ramp rises inward.
  for (size_t i = 0; i < out; i++) m[m.size() - 1 - i] *= float(i) / out;
}

// Largest absolute sample; an empty buffer gives 0.
double peakof(const Mono& m) {
  double p = 0;
  for (float v : m) p = std::max(p, double(std::fabs(v)));
  return p;
}

void scaleto(Mono& m, double peak) {
  double p = peakof(m);
  // A silent or empty buffer is left unchanged rather than divided by zero. Otherwise a peak of
  // 0.5 with a target of 0.9 scales every sample by 1.8.
  if (p <= 0) return;
  for (float& v : m) v = float(v * peak / p);
}

bool makedirs(const std::string& file) {
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing.
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  return !ec;
}

// Written to a temporary name and renamed, so that an interrupted build never leaves half a
// file that a later build would take for finished.
bool writeogg(const std::string& file, const std::vector<const Mono*>& ch, double quality) {
  makedirs(file);
  std::string tmp = file + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  // Every channel is read for ch[0]'s length, so each must hold at least that many samples.
  int nch = int(ch.size());
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, nch, RATE, float(quality)) != 0) {
    std::fclose(f);
    return false;
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "marrowdeck soundgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x4D44);  // fixed serial: the same bytes on every build
  ogg_packet hdr, hcomm, hcode;
  // The three header packets must come first. Flushing puts them on their own pages ahead of any
  // audio.
  vorbis_analysis_headerout(&vd, &vc, &hdr, &hcomm, &hcode);
  ogg_stream_packetin(&os, &hdr);
  ogg_stream_packetin(&os, &hcomm);
  ogg_stream_packetin(&os, &hcode);
  ogg_page og;
  ogg_packet op;
  while (ogg_stream_flush(&os, &og)) {
    std::fwrite(og.header, 1, og.header_len, f);
    std::fwrite(og.body, 1, og.body_len, f);
  }
  // Audio goes in 4096-frame chunks. For example, n = 10000 feeds 4096, 4096 and 1808 frames. The
  // next pass writes 0, which marks end of stream, and the loop ends when the page flagged
  // end-of-stream is written.
  size_t n = ch[0]->size(), pos = 0;
  bool eos = false;
  while (!eos) {
    size_t chunk = std::min<size_t>(4096, n - pos);
    if (chunk == 0) {
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, int(chunk));
      for (int c = 0; c < nch; c++)
        for (size_t i = 0; i < chunk; i++) buf[c][i] = (*ch[c])[pos + i];
      vorbis_analysis_wrote(&vd, int(chunk));
      pos += chunk;
    }
    // Drains every block the encoder can produce after each write. pageout returns only complete
    // pages.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) {
          std::fwrite(og.header, 1, og.header_len, f);
          std::fwrite(og.body, 1, og.body_len, f);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  // Renaming only after a clean close means a failed write never replaces the target.
  bool ok = std::fclose(f) == 0;
  if (ok) std::rename(tmp.c_str(), file.c_str());
  return ok;
}

// Little-endian: low byte first; negative values emit their two's-complement bytes.
static void put16(FILE* f, int v) { std::fputc(v & 255, f), std::fputc((v >> 8) & 255, f); }
static void put32(FILE* f, uint32_t v) { put16(f, int(v & 0xFFFF)), put16(f, int(v >> 16)); }

// Writes a 16-bit PCM stereo header at RATE. Each frame is 4 bytes, so one second is 176400 data
// bytes and the RIFF size field is 36 more.
bool writewav(const std::string& file, const Stereo& s) {
  makedirs(file);
  std::string tmp = file + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  uint32_t bytes = uint32_t(s.size() * 4);
  std::fwrite("RIFF", 1, 4, f);
  put32(f, 36 + bytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put32(f, 16);
  put16(f, 1);
  put16(f, 2);
  put32(f, RATE);
  put32(f, RATE * 4);
  put16(f, 4);
  put16(f, 16);
  std::fwrite("data", 1, 4, f);
  put32(f, bytes);
  for (size_t i = 0; i < s.size(); i++) {
    // Clamped to ±1 and scaled by 32767, so -1 maps to -32767.
    put16(f, int(std::lround(std::max(-1.0f, std::min(1.0f, s.l[i])) * 32767)));
    put16(f, int(std::lround(std::max(-1.0f, std::min(1.0f, s.r[i])) * 32767)));
  }
  bool ok = std::fclose(f) == 0;
  if (ok) std::rename(tmp.c_str(), file.c_str());
  return ok;
}
