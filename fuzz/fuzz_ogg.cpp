// libFuzzer target: the decoding path every sound and piece of music goes through.
#include <cstddef>
#include <cstdint>

#include "platform/audio_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AudioPCM pcm;
  if (audio_decode(data, size, pcm)) {
    // What the mixer relies on: whole frames of one or two channels.
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.samples.size() % pcm.channels) __builtin_trap();
  }
  return 0;
}
