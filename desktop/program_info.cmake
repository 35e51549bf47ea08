# Reads what the rest of the project needs to know of a window program from its own unit, where
# the learner writes it: the window class from NAME/UNIT.h and the caption from the first
# `Caption = "...";` of NAME/UNIT.cpp (the form's own, in its constructor). Run at build time,
#   cmake -DHEADER=... -DSOURCE=... -DUNIT=... -DSHOWS=... -DHUNGARIAN=... -DOUT=... -P program_info.cmake
# it writes OUT/caption, which the smoke tests, the benchmarks and the menu entries read, and
# OUT/about.cpp, the program's ThisProgram for --help; each only when its text changes, so that
# an edit elsewhere in the unit rebuilds nothing more.

cmake_minimum_required(VERSION 3.25)

function(write_if_changed file text)
  if(EXISTS ${file})
    file(READ ${file} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${file} "${text}")
endfunction()

file(STRINGS ${HEADER} classes ENCODING UTF-8
     REGEX "^[ \t]*class[ \t]+[A-Za-z_][A-Za-z0-9_]*([ \t]+final)?[ \t]*:[ \t]*public[ \t]+TForm")
if(NOT classes)
  message(FATAL_ERROR "${HEADER}: declares no window class (class TfName final : public TForm)")
endif()
list(GET classes 0 class)
string(REGEX REPLACE "^[ \t]*class[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\1" class "${class}")

file(STRINGS ${SOURCE} captions ENCODING UTF-8 REGEX "^[ \t]*Caption[ \t]*=[ \t]*\".*\";")
if(NOT captions)
  message(FATAL_ERROR "${SOURCE}: the window's constructor sets no caption (Caption = \"...\";)")
endif()
list(GET captions 0 caption)
string(REGEX REPLACE "^[ \t]*Caption[ \t]*=[ \t]*\"(.*)\";.*" "\\1" caption "${caption}")
# The caption as the program shows it: the C++ escapes a caption may use undone.
string(REPLACE "\\\"" "\"" caption "${caption}")
string(REPLACE "\\\\" "\\" caption "${caption}")

file(MAKE_DIRECTORY ${OUT})
write_if_changed(${OUT}/caption "${caption}\n")

# What the program shows in Hungarian: the line after its English in HUNGARIAN (run.hu), if any.
set(shows_hungarian "")
set(translations "")
if(HUNGARIAN)
  file(STRINGS ${HUNGARIAN} translations ENCODING UTF-8)
endif()
list(FIND translations "en ${SHOWS}" found)
if(found GREATER -1)
  math(EXPR found "${found} + 1")
  list(GET translations ${found} next)
  if(next MATCHES "^hu (.*)$")
    set(shows_hungarian "${CMAKE_MATCH_1}")
  endif()
endif()
string(REPLACE "\\" "\\\\" shows_hungarian "${shows_hungarian}")
string(REPLACE "\"" "\\\"" shows_hungarian "${shows_hungarian}")

string(REPLACE "\\" "\\\\" shows "${SHOWS}")
string(REPLACE "\"" "\\\"" shows "${shows}")
write_if_changed(${OUT}/about.cpp "// Written by the build from the list of programs and the program's unit.
#include <forms/application.h>

const forms::TProgramInfo forms::ThisProgram = {
    .Shows = \"${shows}\",
    .ShowsHungarian = \"${shows_hungarian}\",
    .FormClass = \"${class}\",
    .Unit = \"${UNIT}\"};
")
