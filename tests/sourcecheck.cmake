# Rules of the source tree that the compiler cannot see:
# - no weak symbols: every routine has one definition, and the linker sees them all;
# - the rules library never reaches the platform or the game's drawing code;
# - the player records (`players[...]`: the profile, the saved boards) are written only by the
#   rules library and the save files' code (players/playerfile.cpp): what a player earns is
#   booked by the rules, screens and effects only show it;
# - sounds, effect kinds, button kinds and popups are named: no call of playsfx, playsfxvol,
#   openpopup, spawneffect, button or buttonclicked passes a number (or a choice between
#   numbers) where it names one.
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
# One argument of a call: anything but a comma, a semicolon or a bracket, or brackets two deep.
set(arg "([^,;()]|\\([^()]*\\)|\\([^()]*\\([^()]*\\)[^()]*\\))*")
set(callstart "(^|[^A-Za-z0-9_])")
set(idfirst "${callstart}(playsfx|playsfxvol|openpopup|openpopupfully)\\((${arg})")
set(idthird "${callstart}(spawneffect|button|buttonclicked)\\((${arg}),(${arg}),(${arg})")
# A number, or a choice between numbers, outside any brackets.
set(literal "^[0-9]|^[^()]*[?:][ \n]*[0-9]")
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
  foreach(shape "idfirst;3" "idthird;7")
    list(GET shape 0 rx)
    list(GET shape 1 group)
    string(REGEX MATCHALL "${${rx}}" calls "${text}")
    foreach(c ${calls})
      string(REGEX MATCH "${${rx}}" c "${c}")
      string(STRIP "${CMAKE_MATCH_${group}}" id)
      if(id MATCHES "${literal}")
        string(REGEX REPLACE "^[^A-Za-z_]+" "" c "${c}")
        string(APPEND problems "${f}: a number where a name belongs: ${c}\n")
      endif()
    endforeach()
  endforeach()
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
