# The string library is built from its XML sources: tools/sl_gen writes the enumeration SL_ID
# (game/SL/_SL.h in the generated include folder) and the library asset the game loads
# (sl/string_library.json in the built assets). The sources are listed in library order: the
# entries, and so the SL_ID values, follow it.
set(sl_sources ${PROJECT_SOURCE_DIR}/assets/sl/strings.xml)
set(sl_snippets ${PROJECT_SOURCE_DIR}/assets/sl/snippets.xml)
set(sl_header ${TOSSPAN_GEN_DIR}/game/SL/_SL.h)
set(sl_list ${TOSSPAN_ASSET_OUT}/sl/string_library.json)

if(EMSCRIPTEN)
  # The browser build takes both from the desktop tree that made its assets.
  configure_file(${TOSSPAN_HOST_BUILD}/gen/game/SL/_SL.h ${sl_header} COPYONLY)
  add_custom_target(tosspan_sl_generate)
else()
add_custom_command(
  OUTPUT ${sl_header} ${sl_list}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TOSSPAN_GEN_DIR}/game/SL ${TOSSPAN_ASSET_OUT}/sl
  COMMAND sl_gen --snippets ${sl_snippets} --header ${sl_header} --list ${sl_list} ${sl_sources}
  DEPENDS sl_gen ${sl_sources} ${sl_snippets}
  COMMENT "Generating the string library"
  VERBATIM)
add_custom_target(tosspan_sl_generate ALL DEPENDS ${sl_header} ${sl_list})
endif()
add_dependencies(tosspan_game_generated tosspan_sl_generate)
list(APPEND game_generated_headers ${sl_header})
list(APPEND game_generated_includes game/SL/_SL.h)
