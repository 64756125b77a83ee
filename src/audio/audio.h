// Sound effects and music.
#pragma once

#include <string>

#include "platform/platform.h"
#include "sfx.h"  // the sounds by name

// --- sound effects ---
extern Sound soundtable[151];     // 1..150; empty where the file is missing or unused
extern int soundplayed[151];      // 1 when started since the last updateaudio
extern int soundavailable;        // 0: the test sound failed, the table stays empty
extern int musicchannel, speechchannel;

void initsound();
Sound loadsfx(const std::string& name, int flags);
const char* soundfilename(int index);  // the table's file below data\sound\, "" when unused
void playsfx(int index, float x);
void playsfxvol(int index, float x, float factor);
void updateaudio();
bool pausepanelshown();           // the pause panel of the main loop is on screen

// --- music ---
extern std::string musicname;
extern int musiclevel;            // 0..300, eases toward musicvolume by 5 a frame

void playmusic(const std::string& name, int flags);
void stopmusic();
void pausemusicchannels();  // on suspension; updateaudio resumes them
void updatemusic();         // the music half of updateaudio
void resetmusic();          // no piece, level 0, no screen history, nothing cached (initsound)
