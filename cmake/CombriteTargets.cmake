# Shared helpers: every library and program gets the same warnings and layout.

function(combrite_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                         -Wno-sign-conversion)
  if(EMSCRIPTEN)
    # size_t is 32 bits in WebAssembly, so every 64-bit count used as an index warns there; the
    # indices the game builds stay far below 2^32, and the 64-bit builds check the rest.
    target_compile_options(${target} PRIVATE -Wno-shorten-64-to-32)
  endif()
  if(COMBRITE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The sanitizers' checks confuse g++'s flow analysis: it then sees uninitialized reads in
    # std::variant moves that the plain builds, which keep the warning, do not.
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  if(COMBRITE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The folder name a library's headers are included by: "gui/Button.hpp", "model/HexGrid.hpp",
# "play/GameManager.hpp" (engine and screen rooms by their own name, other layers by theirs).
function(combrite_room_name dir out)
  file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}/src" "${dir}")
  string(REGEX REPLACE "^(engine|screens)/" "" rel "${rel}")
  set(${out} "${rel}" PARENT_SCOPE)
endfunction()

# Each library sees its own folder by name through a folder of links in the build tree, and no
# other: an include of a layer it does not link fails to compile.
function(combrite_include_root target visibility)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  file(MAKE_DIRECTORY "${root}")
  foreach(dir ${ARGN})
    combrite_room_name("${dir}" room)
    file(CREATE_LINK "${dir}" "${root}/${room}" SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${visibility} "${root}")
endfunction()

# A library made of every .cpp in the calling folder (not recursive), less those named EXCLUDE.
# SMALL: in the browser it is built for size. Its code draws no frame and solves nothing (menus'
# and the editor's logic, services, files), and its download is part of a phone's first wait;
# frames and solving stay at full speed.
function(combrite_library name)
  cmake_parse_arguments(ARG "SMALL" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${excluded}")
  endforeach()
  if(NOT sources)  # headers only
    add_library(${name} INTERFACE)
    combrite_include_root(${name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  combrite_include_root(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  combrite_warnings(${name})
  if(ARG_SMALL AND EMSCRIPTEN)
    target_compile_options(${name} PRIVATE -Oz)
  endif()
endfunction()

# Programs run from the build tree find levels/, vault/ and assets/ beside them.
function(combrite_link_resources)
  file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/bin")
  foreach(dir levels vault assets)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${dir}" "${CMAKE_BINARY_DIR}/bin/${dir}" SYMBOLIC)
  endforeach()
endfunction()

# Installs a program into COMBRITE_PROGRAM_DIR. Every build but Debug installs it stripped: the
# build tree keeps the symbols for debugging, the installed copy is a tenth of the size.
function(combrite_install_program target)
  install(TARGETS ${target} RUNTIME DESTINATION ${COMBRITE_PROGRAM_DIR})
  if(CMAKE_STRIP AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${COMBRITE_PROGRAM_DIR}/$<TARGET_FILE_NAME:${target}>\")")
  endif()
endfunction()
