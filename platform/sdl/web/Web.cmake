# The browser build: the game as tryvaro.js/.wasm with the font embedded, its icons drawn by the
# game's own art, then packed by pack-site.mjs into one folder that a static server serves as it
# stands: every file but the page and its service worker named by its content, each with brotli
# and gzip copies beside it.
set(TRYVARO_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder the browser site is written to")
set(web ${CMAKE_SOURCE_DIR}/platform/sdl/web)
# What the linker and the icon tool write, for the packer to read.
set(raw ${CMAKE_BINARY_DIR}/raw)

set_target_properties(tryvaro PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${raw} SUFFIX ".js")
target_link_options(tryvaro PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # WebGL's extensions are not all switched on at start: the renderer draws with WebGL 1 alone,
  # and asking for each of them is a good part of a slow device's start.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  # SDL's audio resumes its context on the first touch through these, which nothing else pulls in.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json"
  -lidbfs.js
  --pre-js ${web}/pre.js
  --js-library ${web}/pixel-ratio.js
  # In the wasm, which is compiled while it downloads: no file of its own to wait for.
  --embed-file ${TRYVARO_FONT}@/assets/DejaVuSans-Bold.ttf)
set_property(TARGET tryvaro APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/pixel-ratio.js ${web}/library-funcs.json
  ${TRYVARO_FONT})

# The icons are drawn by the game's own art through the desktop build's icon tool: its software
# renderer is one the page leaves out of its SDL.
set(TRYVARO_ICON_TOOL "" CACHE FILEPATH "The desktop build's tryvaro_icon, which draws the page's icons")
if(NOT EXISTS "${TRYVARO_ICON_TOOL}")
  message(FATAL_ERROR "No icon tool at '${TRYVARO_ICON_TOOL}': scripts/web builds it")
endif()
# The sizes browsers ask for: a tab's icon, Apple's home screen, and the two of an installed app.
set(icon_sizes 32 180 192 512)
set(icons)
foreach(size ${icon_sizes})
  set(icon ${raw}/icon-${size}.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${raw}
    COMMAND ${TRYVARO_ICON_TOOL} ${icon} ${size}
    DEPENDS ${TRYVARO_ICON_TOOL}
    COMMENT "Drawing the ${size} px icon"
    VERBATIM)
  list(APPEND icons ${icon})
endforeach()
add_custom_target(tryvaro_web_icons DEPENDS ${icons})
add_dependencies(tryvaro tryvaro_web_icons)

add_custom_command(TARGET tryvaro POST_BUILD
  COMMAND node ${web}/pack-site.mjs ${raw} ${TRYVARO_WEB_SITE}
  VERBATIM)
set_property(TARGET tryvaro APPEND PROPERTY LINK_DEPENDS ${web}/index.html.in ${web}/sw.js.in ${web}/pack-site.mjs)

# stb is a header-only Debian package; only its own folder is shown to the browser's compiler,
# which must not see the rest of the system's headers.
set(stb_include ${CMAKE_BINARY_DIR}/stb-include)
file(MAKE_DIRECTORY ${stb_include})
file(CREATE_LINK /usr/include/stb ${stb_include}/stb SYMBOLIC)
target_include_directories(platform_sdl SYSTEM PUBLIC ${stb_include})
