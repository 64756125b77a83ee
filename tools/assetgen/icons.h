// Object icons shared by cards, pointers, effects and the shop. Each draws centred on (0, 0)
// in a box of about 100 x 100 units; scale the context before calling.
#pragma once
#include <cairo.h>

void iconRaven(cairo_t *cr, bool wingsUp = false);
void iconLeaves(cairo_t *cr, unsigned seed);
void iconChain(cairo_t *cr, double angleDeg, double length);  // links along a line through (0,0)
void iconPadlock(cairo_t *cr);
void iconCannon(cairo_t *cr);
void iconMachete(cairo_t *cr);
void iconCutter(cairo_t *cr, bool open);
void iconBat(cairo_t *cr);
void iconShotgun(cairo_t *cr);
void iconBowling(cairo_t *cr);
void iconJester(cairo_t *cr);
void iconLightning(cairo_t *cr);
void iconArrowsUp(cairo_t *cr);
void iconSun(cairo_t *cr, double x, double y, double r);
void iconQuestion(cairo_t *cr);
void iconCardStack(cairo_t *cr);
void iconFeather(cairo_t *cr);
void iconLeaf(cairo_t *cr, double hue);
void iconNote(cairo_t *cr);
void iconSpeaker(cairo_t *cr);
void iconZombieHead(cairo_t *cr, int look);  // the five zombies, facing right
void iconKey(cairo_t *cr);
