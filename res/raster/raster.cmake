# The bars' and corner buttons' pictures at 1x and 2x, drawn from the SVG sources at the
# build into raw pixels (Rasterize.cpp) and compiled, uncompressed, into the program under
# ":/raster/<name>-<px>.argb". A name with a folder ("images/tip") is res/<name>.svg,
# otherwise res/icons/<name>.svg.
#
# The pictures drawn on a screen at 1x and those only a 2x screen uses are compiled
# apart (raster.qrc, raster-2x.qrc), so each set lies together in the program file and
# a 1x start never pages in the larger pictures. The window icon's sizes all go to the
# window manager at once, so they are all in the first set.
add_executable(tallymere-rasterize ${CMAKE_CURRENT_LIST_DIR}/Rasterize.cpp)
target_link_libraries(tallymere-rasterize PRIVATE Qt6::Gui Qt6::Svg)

set(TM_RASTER_DIR ${CMAKE_BINARY_DIR}/raster)
file(MAKE_DIRECTORY ${TM_RASTER_DIR})
# size:names: toolbar and Tools palette 32 px (16 px in the menus), corner buttons 28 px,
# the window icon at the sizes a window manager asks for.
set(TM_RASTER_GROUPS
  "32:open save wizard mortgage loan savings bonds retirement internet profile calculator glossary help futurevalue presentvalue futurevalueannuity presentvalueannuity aftertax aftertaxinflation dividend realrate"
  "16:open save wizard mortgage loan savings bonds retirement internet profile calculator glossary help futurevalue presentvalue futurevalueannuity presentvalueannuity aftertax aftertaxinflation dividend realrate"
  "32:cashflow debts scenarios"
  "16:cashflow debts scenarios"
  "28:calc-corner help-corner"
  "48:images/tip"
  "16:tallymere" "24:tallymere" "32:tallymere" "48:tallymere" "64:tallymere")
set(TM_RASTER_FILES)
set(TM_RASTER_QRC "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/raster\">\n")
set(TM_RASTER_QRC_2X "${TM_RASTER_QRC}")
foreach(group ${TM_RASTER_GROUPS})
  string(REPLACE ":" ";" parts "${group}")
  list(GET parts 0 size)
  list(GET parts 1 names)
  separate_arguments(names)
  math(EXPR double "${size} * 2")
  foreach(px ${size} ${double})
    set(sources)
    set(outputs)
    foreach(name ${names})
      if(name MATCHES "/")
        list(APPEND sources ${CMAKE_SOURCE_DIR}/res/${name}.svg)
      else()
        list(APPEND sources ${CMAKE_SOURCE_DIR}/res/icons/${name}.svg)
      endif()
      get_filename_component(base ${name} NAME)
      set(raw ${TM_RASTER_DIR}/${base}-${px}.argb)
      if(NOT raw IN_LIST TM_RASTER_FILES)
        list(APPEND outputs ${raw})
        list(APPEND TM_RASTER_FILES ${raw})
        set(entry "    <file alias=\"${base}-${px}.argb\">${raw}</file>\n")
        if(px EQUAL size OR base STREQUAL "tallymere")
          string(APPEND TM_RASTER_QRC "${entry}")
        else()
          string(APPEND TM_RASTER_QRC_2X "${entry}")
        endif()
      endif()
    endforeach()
    if(outputs)
      add_custom_command(OUTPUT ${outputs}
        COMMAND tallymere-rasterize ${TM_RASTER_DIR} ${px} ${sources}
        DEPENDS tallymere-rasterize ${sources}
        COMMENT "Drawing ${px} px pictures" VERBATIM)
    endif()
  endforeach()
endforeach()
string(APPEND TM_RASTER_QRC "  </qresource>\n</RCC>\n")
string(APPEND TM_RASTER_QRC_2X "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${TM_RASTER_DIR}/raster.qrc CONTENT "${TM_RASTER_QRC}")
file(CONFIGURE OUTPUT ${TM_RASTER_DIR}/raster-2x.qrc CONTENT "${TM_RASTER_QRC_2X}")
set_source_files_properties(${TM_RASTER_DIR}/raster.qrc ${TM_RASTER_DIR}/raster-2x.qrc
  PROPERTIES SKIP_AUTORCC ON)
qt_add_resources(TM_RASTER_RCC ${TM_RASTER_DIR}/raster.qrc ${TM_RASTER_DIR}/raster-2x.qrc
  OPTIONS --no-compress)
add_custom_target(tallymere_raster DEPENDS ${TM_RASTER_FILES})
