# Prepares an installed tree for the tests of test_install (run by ctest as a fixture):
#   STEP=destdir  cmake --install BUILD --prefix /usr with DESTDIR=WORK/destdir
#   STEP=package  cpack -G DEB into WORK/package, unpacked with dpkg-deb -x into
#                 WORK/package-root
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${code}):\n${out}")
  endif()
endfunction()

if(STEP STREQUAL "destdir")
  file(REMOVE_RECURSE ${WORK}/destdir)
  set(ENV{DESTDIR} ${WORK}/destdir)
  run(${CMAKE_COMMAND} --install ${BUILD} --prefix /usr)
elseif(STEP STREQUAL "package")
  file(REMOVE_RECURSE ${WORK}/package ${WORK}/package-root)
  run(${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK}/package)
  file(GLOB debs ${WORK}/package/*.deb)
  list(LENGTH debs n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "cpack made ${n} packages: ${debs}")
  endif()
  run(${DPKG_DEB} -x ${debs} ${WORK}/package-root)
else()
  message(FATAL_ERROR "prepare.cmake: no step ${STEP}")
endif()
