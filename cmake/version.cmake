# The version is set once, in project() of CMakeLists.txt; everything else is made from it:
# the header core/version.h (--version, the user folder "Marrowdeck v-0-0-9", the loading
# screen), the manual page, the AppStream release and the Debian package.
string(REPLACE "." "-" MD_VERSION_TAG "v-${PROJECT_VERSION}")
set(MD_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/version.h.in ${MD_GENERATED_DIR}/core/version.h @ONLY)
