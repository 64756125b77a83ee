// Buttons, popups and coin sprays.
#pragma once

extern int popupid;
extern float popupanim;

void openpopup(int id);
void drawpopups();
void drawtooltips();
