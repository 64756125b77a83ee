# The version is set once, in project() of CMakeLists.txt; everything else is made from it:
# the header core/version.h (--version, the loading screen), the manual page, the AppStream
# release and the Debian package.
string(REPLACE "." "-" MD_VERSION_TAG "v-${PROJECT_VERSION}")
# The user folder is not made from the version: the players' saves have lived in
# "Marrowdeck v-0-0-9" since the first release, and a new version that named its folder after
# itself would start with no profiles. Every version keeps this name.
set(MD_USERFOLDER "Marrowdeck v-0-0-9")
set(MD_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_SOURCE_DIR}/cmake/version.h.in ${MD_GENERATED_DIR}/core/version.h @ONLY)
