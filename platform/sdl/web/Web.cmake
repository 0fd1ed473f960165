# The browser build: the game as tryvaro.js/.wasm/.data beside its own page, written to one folder
# that a static server can serve as it stands.
set(TRYVARO_WEB_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder the browser site is written to")
set(web ${CMAKE_SOURCE_DIR}/platform/sdl/web)

set_target_properties(tryvaro PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TRYVARO_WEB_SITE} SUFFIX ".js")
target_link_options(tryvaro PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # SDL's audio resumes its context on the first touch through these, which nothing else pulls in.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library-funcs.json"
  -lidbfs.js
  --pre-js ${web}/pre.js
  --js-library ${web}/pixel-ratio.js
  --preload-file ${CMAKE_SOURCE_DIR}/assets/DejaVuSans-Bold.ttf@/assets/DejaVuSans-Bold.ttf)
set_property(TARGET tryvaro APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/pixel-ratio.js ${web}/library-funcs.json
  ${CMAKE_SOURCE_DIR}/assets/DejaVuSans-Bold.ttf)

add_custom_command(TARGET tryvaro POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${TRYVARO_WEB_SITE} -DTEMPLATE=${web}/index.html.in -P ${web}/WriteIndex.cmake
  VERBATIM)
set_property(TARGET tryvaro APPEND PROPERTY LINK_DEPENDS ${web}/index.html.in)

# stb is a header-only Debian package; only its own folder is shown to the browser's compiler,
# which must not see the rest of the system's headers.
set(stb_include ${CMAKE_BINARY_DIR}/stb-include)
file(MAKE_DIRECTORY ${stb_include})
file(CREATE_LINK /usr/include/stb ${stb_include}/stb SYMBOLIC)
target_include_directories(platform_sdl SYSTEM PUBLIC ${stb_include})
