# Rules of the source tree that the compiler cannot see:
# - no weak symbols: a subsystem not written yet is a stub file listed in the build;
# - the rules library never reaches the platform or the game's drawing code;
# - the player records (`players[...]`: the profile, the saved boards) are written only by the
#   rules library and the save files' code (players/playerfile.cpp): what a player earns is
#   booked by the rules, screens and effects only show it.
file(GLOB_RECURSE files ${SRC}/*.cpp ${SRC}/*.h)
set(problems "")
# A record, or any field of it: players[slot] (the slot may hold one subscript of its own),
# then members and subscripts.
set(sub "\\[([^][\n]|\\[[^]\n]*\\])*\\]")
set(record "players${sub}(\\.[A-Za-z0-9_]+(${sub})*)*")
# Three shapes of a write (kept in separate variables: a list would split them at the
# brackets): an assignment or step after the record or its field, a step before it, and a
# reference bound to it.
set(assigned "(^|[^A-Za-z0-9_.>])${record}[ ]*([-+*/|&]?=[^=]|\\+\\+|--|\\.(clear|push_back|pop_back|append|assign)\\()")
set(stepped "(\\+\\+|--)[ ]*${record}")
set(bound "&[ ]*[A-Za-z_][A-Za-z0-9_]*[ ]*=[ ]*players\\[")
foreach(f ${files})
  file(READ ${f} text)
  if(text MATCHES "__attribute__ *\\(\\(weak|#pragma +weak")
    string(APPEND problems "${f}: weak symbol\n")
  endif()
  if(NOT f MATCHES "/src/rules/" AND NOT f MATCHES "/src/players/playerfile\\.cpp$")
    foreach(rx assigned stepped bound)
      string(REGEX MATCHALL "${${rx}}" found "${text}")
      foreach(w ${found})
        string(STRIP "${w}" w)
        string(APPEND problems "${f}: writes the player record: ${w}\n")
      endforeach()
    endforeach()
  endif()
  if(f MATCHES "/src/rules/")
    string(REGEX MATCHALL "#include +\"[^\"]+\"" incs "${text}")
    foreach(i ${incs})
      if(i MATCHES "\\.\\./|platform/|SDL|GL/")
        string(APPEND problems "${f}: ${i}\n")
      endif()
    endforeach()
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
