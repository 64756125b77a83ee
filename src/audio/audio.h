// Sound effects and music.
#pragma once

#include <string>

void initsound();
void playsfx(int index, float x);
void updateaudio();
void playmusic(const std::string& name, int flags);
void stopmusic();
void pausemusicchannels();  // on suspension; updateaudio resumes them
