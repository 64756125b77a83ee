# The version header made for another version (as the next release will make it): the
# version it shows changes, the name of the user folder where the saves live does not.
set(PROJECT_VERSION 0.1.0)
set(CMAKE_SOURCE_DIR ${SOURCE})
set(CMAKE_BINARY_DIR ${OUT})
include(${SOURCE}/cmake/version.cmake)
file(READ ${OUT}/generated/core/version.h header)
if(NOT header MATCHES "#define MD_VERSION_TAG \"v-0-1-0\"")
  message(FATAL_ERROR "version 0.1.0 does not show as v-0-1-0:\n${header}")
endif()
if(NOT header MATCHES "#define MD_USERFOLDER \"Marrowdeck v-0-0-9\"")
  message(FATAL_ERROR "version 0.1.0 would look for the saves elsewhere:\n${header}")
endif()
