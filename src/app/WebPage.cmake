# The browser build of the game: combrite.js and combrite.wasm with the page beside them in
# dist/. The resources travel in one compressed pack, combrite.data, that the page unpacks into
# the file tree before the game starts (the browser has gzip built in; Emscripten's own preload
# would send them uncompressed).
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
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=addRunDependency,removeRunDependency,FS
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/library-funcs.txt")

set(page_dir "${CMAKE_CURRENT_SOURCE_DIR}/web")
set(pack_tool "${PROJECT_SOURCE_DIR}/scripts/web-pack")
file(GLOB_RECURSE shipped CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/levels/*" "${PROJECT_SOURCE_DIR}/vault/*"
     "${PROJECT_SOURCE_DIR}/assets/*")
# The fonts keep the characters that the game's own texts use.
file(GLOB_RECURSE texts CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/*.cpp" "${PROJECT_SOURCE_DIR}/src/*.hpp")
add_custom_command(OUTPUT "${dist}/combrite.data"
  COMMAND "${pack_tool}" "${dist}/combrite.data" "${PROJECT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/pack-work"
  DEPENDS ${shipped} ${texts} "${pack_tool}"
  COMMENT "Packing the shipped resources and fonts")
add_custom_command(OUTPUT "${dist}/index.html" "${dist}/favicon.svg"
  COMMAND ${CMAKE_COMMAND} -E copy "${page_dir}/index.html" "${page_dir}/favicon.svg" "${dist}/"
  DEPENDS "${page_dir}/index.html" "${page_dir}/favicon.svg")
add_custom_target(combrite_page ALL DEPENDS "${dist}/combrite.data" "${dist}/index.html" "${dist}/favicon.svg")
add_dependencies(combrite combrite_page)
