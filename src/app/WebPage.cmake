# The browser build of the game: combrite.js and combrite.wasm with the page beside them in
# dist/. The resources travel in compressed packs that the page unpacks into the file tree:
# combrite.data before the game starts, combrite-vault.data, combrite-sounds.data and
# combrite-music.data after its first frame (the browser has gzip built in; Emscripten's own preload would send them
# uncompressed). The web app manifest, the service worker and the icons make it installable and
# playable offline; every file that compresses lies beside its gzip copy. The code stays at -O3:
# built for size it was 0.1 MB smaller compressed but drew frames two to three times slower.
set(dist "${CMAKE_BINARY_DIR}/dist")
add_executable(combrite web_main.cpp)
target_link_libraries(combrite PRIVATE combrite_screens combrite_services combrite_engine_web)
combrite_include_root(combrite PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
combrite_warnings(combrite)
set_target_properties(combrite PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${dist}" SUFFIX ".js")
# SDL's audio needs these two runtime helpers, which the linker does not pull in by itself.
file(WRITE "${CMAKE_BINARY_DIR}/library-funcs.txt" "$autoResumeAudioContext\n$dynCall\n")
target_link_options(combrite PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_combrite_music_arrived,_combrite_vault_arrived,_combrite_vault_failed
  -sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency,FS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.txt")

set(page_dir "${CMAKE_CURRENT_SOURCE_DIR}/web")
set(pack_tool "${PROJECT_SOURCE_DIR}/scripts/web-pack")
file(GLOB_RECURSE shipped CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/levels/*" "${PROJECT_SOURCE_DIR}/vault/*"
     "${PROJECT_SOURCE_DIR}/assets/*")
# The fonts keep the characters that the game's own texts use.
file(GLOB_RECURSE texts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.hpp")
add_custom_command(OUTPUT "${dist}/combrite.data" "${dist}/combrite-vault.data" "${dist}/combrite-sounds.data"
          "${dist}/combrite-music.data"
  COMMAND "${pack_tool}" "${dist}/combrite.data" "${dist}/combrite-vault.data" "${dist}/combrite-sounds.data"
          "${dist}/combrite-music.data"
          "${PROJECT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/pack-work"
  DEPENDS ${shipped} ${texts} "${pack_tool}"
  COMMENT "Packing the shipped resources and fonts")

# The icon tool of the desktop build, built here to run under node, draws the installed icons.
set(icon_dir "${PROJECT_SOURCE_DIR}/tools/icon")
add_executable(combrite-web-icon "${icon_dir}/main.cpp")
target_include_directories(combrite-web-icon SYSTEM PRIVATE "${CMAKE_BINARY_DIR}/host-headers/stb")
target_link_libraries(combrite-web-icon PRIVATE combrite_presentation)
# One file: node then never fetches the code.
target_link_options(combrite-web-icon PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
set(icons "${CMAKE_BINARY_DIR}/web-icons/hicolor")
add_custom_command(OUTPUT "${dist}/icon.svg" "${dist}/icon-192.png" "${dist}/icon-512.png"
  COMMAND node "$<TARGET_FILE:combrite-web-icon>" combrite "${CMAKE_BINARY_DIR}/web-icons"
  COMMAND ${CMAKE_COMMAND} -E copy "${icons}/scalable/apps/combrite.svg" "${dist}/icon.svg"
  COMMAND ${CMAKE_COMMAND} -E copy "${icons}/192x192/apps/combrite.png" "${dist}/icon-192.png"
  COMMAND ${CMAKE_COMMAND} -E copy "${icons}/512x512/apps/combrite.png" "${dist}/icon-512.png"
  DEPENDS combrite-web-icon
  COMMENT "Drawing the page's icons")

add_custom_command(OUTPUT "${dist}/favicon.svg" "${dist}/combrite.webmanifest"
  COMMAND ${CMAKE_COMMAND} -E copy "${page_dir}/favicon.svg" "${page_dir}/combrite.webmanifest" "${dist}/"
  DEPENDS "${page_dir}/favicon.svg" "${page_dir}/combrite.webmanifest")
add_custom_target(combrite_page ALL DEPENDS "${dist}/combrite.data" "${dist}/combrite-vault.data"
  "${dist}/combrite-sounds.data" "${dist}/combrite-music.data" "${dist}/favicon.svg"
  "${dist}/combrite.webmanifest" "${dist}/icon.svg" "${dist}/icon-192.png" "${dist}/icon-512.png")
add_dependencies(combrite combrite_page)
# The page and the service worker learn the build's files, and the compressed copies are made;
# a change of the page or the worker alone links again, so that this runs.
set_target_properties(combrite PROPERTIES
  LINK_DEPENDS "${page_dir}/index.html;${page_dir}/sw.js;${PROJECT_SOURCE_DIR}/scripts/web-dist")
add_custom_command(TARGET combrite POST_BUILD
  COMMAND "${PROJECT_SOURCE_DIR}/scripts/web-dist" "${dist}" "${page_dir}"
  COMMENT "Completing the page, the service worker and the compressed copies")
