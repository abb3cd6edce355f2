# What an installed Tallymere has besides the two programs and res/install.cmake's files:
# the manual pages, the bash completion of tallymere-calc and the program icon's PNGs,
# all made at build time; and the Debian package of the lot (make package).
include(${CMAKE_CURRENT_LIST_DIR}/RasterizeSvg.cmake)
find_program(TM_PYTHON python3 REQUIRED)
find_program(TM_GZIP gzip REQUIRED)

set(TM_MAINTAINER "Quennick Technologies <packages@quennick.example>")
set(TM_GENERATED ${CMAKE_BINARY_DIR}/generated)
set(TM_CALC_DOCS ${CMAKE_SOURCE_DIR}/scripts/calc-help-docs)

# The release date is the metainfo's, so the pages, the changelog and the software
# centre say the same.
file(STRINGS ${CMAKE_SOURCE_DIR}/res/tallymere.metainfo.xml tm_release
  REGEX "<release version=\"${PROJECT_VERSION}\"")
if(NOT tm_release MATCHES "date=\"([0-9]+-[0-9]+-[0-9]+)\"")
  message(FATAL_ERROR "res/tallymere.metainfo.xml has no release ${PROJECT_VERSION} with a date")
endif()
set(TM_RELEASE_DATE ${CMAKE_MATCH_1})
execute_process(COMMAND date -u -R -d "${TM_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE TM_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

# tallymere(1) is written by hand; tallymere-calc(1) and the completion are read from
# tallymere-calc's own --help, so they cannot tell another story than the program.
configure_file(${CMAKE_SOURCE_DIR}/res/man/tallymere.1 ${TM_GENERATED}/man/tallymere.1 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/res/debian/changelog.in ${TM_GENERATED}/doc/changelog @ONLY)
set(TM_CALC_PAGE ${TM_GENERATED}/man/tallymere-calc.1)
set(TM_CALC_COMPLETION ${TM_GENERATED}/completion/tallymere-calc)
add_custom_command(OUTPUT ${TM_CALC_PAGE} ${TM_CALC_COMPLETION}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TM_GENERATED}/completion
  COMMAND ${TM_PYTHON} ${TM_CALC_DOCS} man $<TARGET_FILE:tallymere-calc> ${PROJECT_VERSION}
          ${TM_RELEASE_DATE} ${TM_CALC_PAGE}
  COMMAND ${TM_PYTHON} ${TM_CALC_DOCS} completion $<TARGET_FILE:tallymere-calc> ${TM_CALC_COMPLETION}
  DEPENDS tallymere-calc ${TM_CALC_DOCS}
  COMMENT "Manual page and bash completion of tallymere-calc from its --help"
  VERBATIM)
# Debian wants manual pages and changelogs compressed as gzip -9n makes them: no name,
# no time stamp, so two builds give the same bytes.
set(tm_compressed)
foreach(file man/tallymere.1 man/tallymere-calc.1 doc/changelog)
  add_custom_command(OUTPUT ${TM_GENERATED}/${file}.gz
    COMMAND ${TM_GZIP} -9nkf ${TM_GENERATED}/${file}
    DEPENDS ${TM_GENERATED}/${file}
    VERBATIM)
  list(APPEND tm_compressed ${TM_GENERATED}/${file}.gz)
endforeach()

set(tm_icons)
foreach(size 48 128 256)
  set(png ${TM_GENERATED}/icons/${size}x${size}/apps/tallymere.png)
  tm_rasterize_svg(${CMAKE_SOURCE_DIR}/res/icons/tallymere.svg ${size} ${png})
  list(APPEND tm_icons ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

add_custom_target(tallymere_install_files ALL DEPENDS ${tm_compressed} ${TM_CALC_COMPLETION} ${tm_icons})

install(FILES ${TM_GENERATED}/man/tallymere.1.gz ${TM_GENERATED}/man/tallymere-calc.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TM_CALC_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${TM_GENERATED}/doc/changelog.gz ${CMAKE_SOURCE_DIR}/res/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tallymere)

if(TM_BUILD_TESTS)
  add_test(NAME package.calc-manual-and-completion
    COMMAND ${TM_PYTHON} ${TM_CALC_DOCS} check $<TARGET_FILE:tallymere-calc> ${TM_CALC_PAGE}
            ${TM_CALC_COMPLETION})
  find_program(TM_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
  find_program(TM_APPSTREAMCLI appstreamcli REQUIRED)
  add_test(NAME package.desktop-file
    COMMAND ${TM_DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/res/tallymere.desktop)
  # Every kind of file the program opens (the document and the files that open in their
  # form, CCorvaleView::IsCalculatorFile) has a MIME type the desktop file and the
  # metainfo list.
  add_test(NAME package.mime-types
    COMMAND ${TM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/check-mime-types
            ${CMAKE_SOURCE_DIR}/res/tallymere-mime.xml ${CMAKE_SOURCE_DIR}/res/tallymere.desktop
            ${CMAKE_SOURCE_DIR}/res/tallymere.metainfo.xml tmd mtg lon ret tsc)
  # --strict: a warning fails too; the one pedantic hint left (an upper-case letter in
  # the component id, kept because the metainfo file is named after it) is only shown.
  add_test(NAME package.metainfo
    COMMAND ${TM_APPSTREAMCLI} validate --no-net --strict --pedantic
            ${CMAKE_SOURCE_DIR}/res/tallymere.metainfo.xml)
endif()

# The Debian package. Depends is what dpkg-shlibdeps reads from the binaries, and the
# packages of the Qt plugins the program loads at run time, which it cannot see: on
# Debian 12 the xcb platform plugin and the JPEG/GIF image formats are in libqt6gui6, the
# SVG image format and icon engine (every icon) in libqt6svg6, the CUPS print support in
# libqt6printsupport6. No maintainer scripts: the MIME, desktop and icon caches are
# updated by the triggers of the packages that own them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallymere)
set(CPACK_PACKAGE_VENDOR "Quennick Technologies")
set(CPACK_PACKAGE_CONTACT "${TM_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "household financial calculations")
# CPack writes the summary as the first line; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tallymere does the sums of a household's finances: mortgage and loan payments
with their amortization schedule, graph and printout, refinancing and lump-sum
payments, two loan offers side by side, savings, bonds, a retirement plan and
eight everyday formulas. Canadian and United States mortgage rates are both
handled.
.
tallymere-calc runs the same calculations from the command line, for scripts
and spreadsheets.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libxlsxwriter is opened only when a workbook is written, so the library scan does not
# see it; Qt's own French (file and print dialogs) is welcome, not needed.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6gui6, libqt6svg6, libqt6printsupport6, libxlsxwriter4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)
