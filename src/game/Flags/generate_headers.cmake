# Flags: the flag fields (_Flags.h) are generated from flags.txt at build time.
set(flags_dir ${CMAKE_CURRENT_LIST_DIR})
set(flags_out ${TOSSPAN_GEN_DIR}/game/Flags)
file(MAKE_DIRECTORY ${flags_out})
add_custom_command(
  OUTPUT ${flags_out}/_Flags.h
  COMMAND ${CMAKE_COMMAND} -DFLAG_LIST=${flags_dir}/flags.txt -DOUT_DIR=${flags_out}
          -P ${flags_dir}/GenerateFlags.cmake
  DEPENDS ${flags_dir}/flags.txt ${flags_dir}/GenerateFlags.cmake
  COMMENT "Generating _Flags from the flag list"
  VERBATIM)
add_custom_target(tosspan_flags_generate ALL DEPENDS ${flags_out}/_Flags.h)
add_dependencies(tosspan_game_generated tosspan_flags_generate)
list(APPEND game_generated_headers ${flags_out}/_Flags.h)
list(APPEND game_generated_includes game/Flags/_Flags.h)
