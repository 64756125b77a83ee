// Between the button routine and the focus (inside the widget layer only).
#pragma once

#include "ui/ui.h"

// A button or focus area about to be reported as the frame's next entry: whether it holds
// the focus; `pressed` is set when confirm presses it this frame (the press is taken).
bool focuson(const ButtonReport& r, bool& pressed);
void loadfocusimages();
void reportbutton(const ButtonReport& r);  // the frame's next entry
void markpreferred();  // the entry reported last is where its group's focus starts
void markslider(float trackx, int trackhw);  // the entry reported last is a slider's knob
