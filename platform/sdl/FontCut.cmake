# The game's font, cut at build time from Debian's DejaVu Sans Bold to the characters the game's
# font code draws (Latin-1: every text, name, digit and punctuation mark of the game is among
# them), without hinting, which the rasteriser ignores. The desktop and the browser builds both
# draw with this cut: ${TRYVARO_FONT}, made by the target tryvaro_font.
set(TRYVARO_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf CACHE FILEPATH
  "The full font the game's font is cut from (Debian's fonts-dejavu-core)")
set(TRYVARO_FONT_CHARACTERS "U+0020-007E,U+00A0-00FF")
set(TRYVARO_FONT ${CMAKE_BINARY_DIR}/assets/DejaVuSans-Bold.ttf)

# Debian's fonttools belongs to Debian's own Python, which another python3 earlier on the PATH
# does not see.
find_program(TRYVARO_FONT_PYTHON python3 HINTS /usr/bin NO_CACHE)
execute_process(COMMAND ${TRYVARO_FONT_PYTHON} -c "import fontTools.subset" RESULT_VARIABLE no_fonttools
  OUTPUT_QUIET ERROR_QUIET)
if(no_fonttools)
  message(FATAL_ERROR "Cutting the font needs Debian's fonttools: apt-get install python3-fonttools")
endif()
if(NOT EXISTS ${TRYVARO_FONT_SOURCE})
  message(FATAL_ERROR "No font at ${TRYVARO_FONT_SOURCE}: apt-get install fonts-dejavu-core")
endif()

# Kerning is the only layout the game's text uses; glyph substitution and hinting go.
add_custom_command(OUTPUT ${TRYVARO_FONT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/assets
  COMMAND ${TRYVARO_FONT_PYTHON} -m fontTools.subset ${TRYVARO_FONT_SOURCE}
    --unicodes=${TRYVARO_FONT_CHARACTERS} --no-hinting --layout-features=kern --drop-tables+=GSUB,GDEF,FFTM
    --output-file=${TRYVARO_FONT}
  DEPENDS ${TRYVARO_FONT_SOURCE} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Cutting the game's font to the characters it draws"
  VERBATIM)
add_custom_target(tryvaro_font ALL DEPENDS ${TRYVARO_FONT})
