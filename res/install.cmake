# Data files and desktop integration, installed beside the program. Paths are relative to
# this folder so the file works wherever the top-level build includes it from.
set(TM_RES_DIR ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${TM_RES_DIR}/tips.txt ${TM_RES_DIR}/tips.fr.txt ${TM_RES_DIR}/fflinks.htm
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tallymere)
install(DIRECTORY ${TM_RES_DIR}/help/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tallymere/help
  FILES_MATCHING PATTERN "*.html" PATTERN "*.css" PATTERN "topics.txt")

install(FILES ${TM_RES_DIR}/tallymere.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TM_RES_DIR}/tallymere-mime.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tallymere.xml)
# AppStream wants the file named after the component id.
install(FILES ${TM_RES_DIR}/tallymere.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME org.quennick.Tallymere.metainfo.xml)

install(FILES ${TM_RES_DIR}/icons/tallymere.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The PNG sizes are made from it at build time (cmake/Packaging.cmake).

# The same data files beside the built program (build/share/tallymere), so a run from
# the build tree finds them where an installed program would.
foreach(f tips.txt tips.fr.txt fflinks.htm)
  configure_file(${TM_RES_DIR}/${f} ${CMAKE_BINARY_DIR}/share/tallymere/${f} COPYONLY)
endforeach()
