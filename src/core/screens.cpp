#include "core/screens.h"

#include "core/splash.h"
#include "menu/menu.h"

// Release routines of screen families that are not written yet; each subsystem defines its
// own, which replaces these.
__attribute__((weak)) void deletemapstuff_dynamic() {}
__attribute__((weak)) void deletegamestuff_dynamic() {}
__attribute__((weak)) void deleteshopstuff_dynamic() {}
__attribute__((weak)) void deletestorystuff_dynamic() {}
__attribute__((weak)) void deleteoutrostuff_dynamic() {}

static const struct {
  int state;
  void (*release)();
} families[] = {
    {-2, deleteintrostuff_dynamic}, {-1, deleteloadstuff_dynamic},
    {0, deletemenustuff_dynamic},   {12, deletegamestuff_dynamic},
    {13, deletemapstuff_dynamic},   {14, deletestorystuff_dynamic},
    {15, deleteoutrostuff_dynamic}, {21, deleteshopstuff_dynamic},
};

void releaseotherscreens(int keep) {
  for (const auto& f : families)
    if (f.state != keep) f.release();
}
