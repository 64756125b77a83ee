// The main menu and the common interface images.
#pragma once

#include "platform/platform.h"

extern int prevscreen, menuframes;
extern Image popupsmall2image;

void loadmenustuff();
void instmenu();
void showmenu();
