# Installation: the executables in bin, a menu entry and an icon for each window program, the
# sample files in share/eventdemos; and the Debian package made from that tree by CPack.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/entries.cmake)

set(EVENTDEMOS_DATADIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/entry.desktop.in)

# Installs a window program's menu entry, named by the window's exact caption, and its icon.
# The entry's paths are filled in at install time, so that `cmake --install --prefix P` gives
# entries that point into P.
function(desktop_entry name caption)
  set(comment "${desktop_comment_${name}}")
  set(svg ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.svg)
  if(comment STREQUAL "" OR NOT EXISTS ${svg})
    message(FATAL_ERROR "${name}: add its comment to desktop/entries.cmake and desktop/${name}.svg")
  endif()
  set(icon ${PROJECT_NAME}-${name})
  set_property(GLOBAL APPEND PROPERTY EVENTDEMOS_ENTRIES "${name}=${caption}")
  file(READ ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/entry.desktop.in content)
  if(name IN_LIST desktop_in_data_dir)
    string(APPEND content "Path=\${datadir}\n")
  endif()
  set(template ${CMAKE_BINARY_DIR}/desktop/${icon}.desktop.in)
  set(entry ${CMAKE_BINARY_DIR}/desktop/${icon}.desktop)
  file(CONFIGURE OUTPUT ${template} CONTENT "${content}" @ONLY)

  install(CODE "
    set(bindir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    set(datadir \"\${CMAKE_INSTALL_PREFIX}/${EVENTDEMOS_DATADIR}\")
    configure_file(\"${template}\" \"${entry}\")")
  install(FILES ${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${icon}.svg)
endfunction()

# The picture the picture list shows in every row.
if(EXISTS ${CMAKE_SOURCE_DIR}/piclist/SMILE.BMP)
  install(FILES ${CMAKE_SOURCE_DIR}/piclist/SMILE.BMP DESTINATION ${EVENTDEMOS_DATADIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small demonstration programs of event-driven programming")
set(CPACK_PACKAGE_DESCRIPTION
    "Eleven small programs, each showing one technique of event-driven programming: drawing
with the mouse, a timer-driven ball game, a sliding puzzle, eyes that follow the pointer, a
runaway button, two list boxes, an owner-drawn list, labels at mouse presses, text echoed at
three events, a blank window and a console calculator. Their user-interface texts are
Hungarian.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "eventdemos developers <eventdemos@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time, not linked: Qt's X11 platform plugin and the fonts the window font falls
# back to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation | fonts-dejavu-core")
include(CPack)
