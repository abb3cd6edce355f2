# tm_rasterize_svg(SVG SIZE PNG): makes PNG, SIZE x SIZE pixels, from SVG at build time
# (rsvg-convert, from librsvg2-bin). The caller lists PNG among a target's sources or
# DEPENDS so that something asks for it.
function(tm_rasterize_svg svg size png)
  find_program(TM_RSVG_CONVERT rsvg-convert REQUIRED)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${TM_RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio
            --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rasterizing ${size}x${size} ${png}"
    VERBATIM)
endfunction()
