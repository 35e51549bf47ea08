# Installation: the programs in a folder of their own (lib/eventdemos), one launcher on the PATH,
# a menu entry and an icon for each window program, the sample files in share/eventdemos, the
# manual page, the AppStream metainfo, the README with every program's sources; and the Debian
# package made from that tree by CPack.
include(GNUInstallDirs)

set(EVENTDEMOS_LIBDIR lib/${PROJECT_NAME})
set(EVENTDEMOS_DATADIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
set(EVENTDEMOS_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${PROJECT_NAME})
set(desktop_dir ${CMAKE_CURRENT_LIST_DIR})
# The project's mail domain: the maintainer's address, and reversed, the AppStream component's id.
set(EVENTDEMOS_DOMAIN example.org CACHE STRING "The mail domain of the package's maintainer")
string(REPLACE "." ";" labels ${EVENTDEMOS_DOMAIN})
list(REVERSE labels)
list(JOIN labels "." component_id)
string(APPEND component_id ".${PROJECT_NAME}")
set(generated ${CMAKE_BINARY_DIR}/desktop)
file(MAKE_DIRECTORY ${generated})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${desktop_dir}/entry.desktop.in ${desktop_dir}/eventdemos.in
             ${desktop_dir}/eventdemos.1.in ${desktop_dir}/eventdemos.metainfo.xml.in
             ${desktop_dir}/changelog ${desktop_dir}/programs.hu ${CMAKE_SOURCE_DIR}/LICENSE)

# The programs' Hungarian texts, program_hu_FIELD_NAME, for the menu entries and the metainfo.
file(STRINGS ${desktop_dir}/programs.hu hu_lines REGEX "^[^#]" ENCODING UTF-8)
foreach(hu_line IN LISTS hu_lines)
  string(REPLACE "|" ";" hu_fields "${hu_line}")
  list(POP_FRONT hu_fields hu_name hu_comment hu_generic hu_keywords)
  foreach(field comment generic keywords)
    set(program_hu_${field}_${hu_name} "${hu_${field}}")
  endforeach()
endforeach()
foreach(hu_name IN LISTS PROGRAMS)
  if(NOT DEFINED program_hu_comment_${hu_name} OR "${program_hu_keywords_${hu_name}}" STREQUAL "")
    message(FATAL_ERROR "desktop/programs.hu: no whole line for ${hu_name}")
  endif()
endforeach()

# A program's executable, stripped as Debian's own tools strip, its sources for the reader of the
# README and the sample files it reads from its working folder.
function(install_program name)
  install(TARGETS ${name} DESTINATION ${EVENTDEMOS_LIBDIR})
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${EVENTDEMOS_LIBDIR}/${name}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/${name}/ DESTINATION ${EVENTDEMOS_DOCDIR}/${name}
          FILES_MATCHING PATTERN "*.cpp" PATTERN "*.h")
  foreach(file IN LISTS program_files_${name})
    install(FILES ${CMAKE_SOURCE_DIR}/${name}/${file} DESTINATION ${EVENTDEMOS_DATADIR})
  endforeach()
endfunction()

# Installs a window program's menu entry, named by the window's exact caption, and its icon.
# The entry starts the program itself, not the launcher; its paths are filled in at install
# time, so that `cmake --install --prefix P` gives entries that point into P.
function(desktop_entry name caption)
  set(svg ${desktop_dir}/${name}.svg)
  if(NOT EXISTS ${svg})
    message(FATAL_ERROR "${name}: draw its icon in desktop/${name}.svg")
  endif()
  set(comment "${program_comment_${name}}")
  set(generic "${program_generic_${name}}")
  string(REPLACE "," ";" keywords "${program_keywords_${name}};")
  set(comment_hu "${program_hu_comment_${name}}")
  set(generic_hu "${program_hu_generic_${name}}")
  string(REPLACE "," ";" keywords_hu "${program_hu_keywords_${name}};")
  set(icon ${PROJECT_NAME}-${name})
  file(READ ${desktop_dir}/entry.desktop.in content)
  if(NOT program_files_${name} STREQUAL "")
    string(APPEND content "Path=\${datadir}\n")
  endif()
  set(template ${generated}/${icon}.desktop.in)
  set(entry ${generated}/${icon}.desktop)
  file(CONFIGURE OUTPUT ${template} CONTENT "${content}" @ONLY)

  install(CODE "
    set(libdir \"\${CMAKE_INSTALL_PREFIX}/${EVENTDEMOS_LIBDIR}\")
    set(datadir \"\${CMAKE_INSTALL_PREFIX}/${EVENTDEMOS_DATADIR}\")
    configure_file(\"${template}\" \"${entry}\")")
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${icon}.svg)
endfunction()

# The launcher, its manual page and the metainfo list every program; the launcher finds the
# programs beside its own folder, so that it works under any prefix.
function(install_launcher)
  set(names "")
  set(listing "")
  set(in_data "")
  set(man_programs "")
  set(launchables "")
  set(summaries "")
  foreach(name IN LISTS PROGRAMS)
    set(caption "${program_caption_${name}}")
    set(comment "${program_comment_${name}}")
    list(APPEND names ${name})
    string(LENGTH "${name}" length)
    math(EXPR pad "13 - ${length}")
    string(REPEAT " " ${pad} spaces)
    string(APPEND listing "  ${name}${spaces}${comment}\n")
    if(NOT program_files_${name} STREQUAL "")
      list(APPEND in_data ${name})
    endif()
    if(caption STREQUAL "")
      string(APPEND man_programs ".TP\n.B ${name}\n${comment}, on standard input and output.\n")
      string(APPEND summaries "      <li>${name}: ${comment}</li>\n"
             "      <li xml:lang=\"hu\">${name}: ${program_hu_comment_${name}}</li>\n")
    else()
      string(APPEND man_programs ".TP\n.B ${name}\n${comment}; its window is \"${caption}\".\n")
      string(APPEND launchables
             "  <launchable type=\"desktop-id\">${PROJECT_NAME}-${name}.desktop</launchable>\n")
      string(APPEND summaries "      <li>${caption} (${name}): ${comment}</li>\n"
             "      <li xml:lang=\"hu\">${caption} (${name}): ${program_hu_comment_${name}}</li>\n")
    endif()
  endforeach()
  list(JOIN names "|" name_pattern)
  list(JOIN in_data "|" data_pattern)
  string(STRIP "${listing}" listing)
  set(listing "  ${listing}")
  configure_file(${desktop_dir}/eventdemos.in ${generated}/eventdemos @ONLY)
  install(PROGRAMS ${generated}/eventdemos DESTINATION ${CMAKE_INSTALL_BINDIR})

  # The manual page names the installed files, so it is made at install time, for the prefix;
  # it is dated by the newest changelog entry.
  file(STRINGS ${desktop_dir}/changelog dates REGEX "^ -- ")
  list(GET dates 0 date)
  string(REGEX REPLACE "^ -- .*>  " "" date "${date}")
  execute_process(COMMAND date -u -d "${date}" +%F OUTPUT_VARIABLE date
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(prefix "@prefix@")
  configure_file(${desktop_dir}/eventdemos.1.in ${generated}/eventdemos.1.in @ONLY)
  install(CODE "
    set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(\"${generated}/eventdemos.1.in\" \"${generated}/eventdemos.1\" @ONLY)
    execute_process(COMMAND gzip -9nf \"${generated}/eventdemos.1\" COMMAND_ERROR_IS_FATAL ANY)")
  install(FILES ${generated}/eventdemos.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

  configure_file(${desktop_dir}/eventdemos.metainfo.xml.in
                 ${generated}/${component_id}.metainfo.xml @ONLY)
  install(FILES ${generated}/${component_id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()

# The README, in English and in Hungarian, with its pictures, so that its links to the units and
# screenshots resolve; the licence as Debian's machine-readable copyright file; the changelog.
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/README.hu.md
        DESTINATION ${EVENTDEMOS_DOCDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/screenshots DESTINATION ${EVENTDEMOS_DOCDIR}/docs)

file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE licence_holder REGEX "^Copyright")
string(REGEX REPLACE "^Copyright \\(c\\) " "" licence_holder "${licence_holder}")
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence_text)
string(REGEX REPLACE "^.*${licence_holder}\n\n" "" licence_text "${licence_text}")
string(REGEX REPLACE "\n$" "" licence_text "${licence_text}")
string(REGEX REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REGEX REPLACE "\n" "\n " licence_text "${licence_text}")
file(WRITE ${generated}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: ${licence_holder}
License: Expat
 ${licence_text}
")
install(FILES ${generated}/copyright DESTINATION ${EVENTDEMOS_DOCDIR})

file(STRINGS ${desktop_dir}/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^${PROJECT_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "desktop/changelog: its first entry is not version ${PROJECT_VERSION}")
endif()
# Compressed as Debian wants it: at most, and with no time stamp.
execute_process(COMMAND gzip -9nc ${desktop_dir}/changelog OUTPUT_FILE ${generated}/changelog.gz
                COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${generated}/changelog.gz DESTINATION ${EVENTDEMOS_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small demonstration programs of event-driven programming")
set(CPACK_PACKAGE_DESCRIPTION
    "Eleven small programs, each showing one technique of event-driven programming:
drawing with the mouse, a timer-driven ball game, a sliding puzzle, eyes that
follow the pointer, a runaway button, two list boxes, an owner-drawn list,
labels at mouse presses, text echoed at three events, a blank window and a
console calculator. Their user-interface texts are Hungarian. The launcher
eventdemos starts them by name; their sources are in /usr/share/doc/eventdemos.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "eventdemos developers <eventdemos@${EVENTDEMOS_DOMAIN}>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time, not linked: Qt's X11 platform plugin and the fonts the window font falls
# back to. The windows' icons are compiled in as pixels, which need no image plugin.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation | fonts-dejavu-core")
# Found at run time where installed: the Wayland platform, where an X display is out of reach,
# and Qt's own texts in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
