#include <cstdio>
#include <cstdlib>

#include "core/core.h"
#include "core/options.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  std::string error;
  if (!parseoptions(argc, argv, error)) {
    fprintf(stderr, "marrowdeck: %s\n\n%s", error.c_str(), usagetext().c_str());
    return EXIT_USAGE;
  }
  if (launch.help || launch.version) {
    fputs(launch.help ? usagetext().c_str() : versiontext().c_str(), stdout);
    return EXIT_SUCCESS;
  }
  if (plat_finddatafolder(launch.platform.datadir, error).empty()) {
    error = "marrowdeck: " + error;
    if (!launch.platform.headless) plat_fatal(error);  // a message box for the menu's players
    fprintf(stderr, "%s\n", error.c_str());
    return EXIT_FAILURE;
  }
  return runmain();
}
