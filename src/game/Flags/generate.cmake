# Flags: the flag fields (_Flags.h / _Flags.cpp) are generated from flags.txt at build time.
set(flags_dir ${CMAKE_CURRENT_LIST_DIR})
set(flags_out ${TOSSPAN_GEN_DIR}/game/Flags)
file(MAKE_DIRECTORY ${flags_out})
add_custom_command(
  OUTPUT ${flags_out}/_Flags.h ${flags_out}/_Flags.cpp
  COMMAND ${CMAKE_COMMAND} -DFLAG_LIST=${flags_dir}/flags.txt -DOUT_DIR=${flags_out}
          -P ${flags_dir}/GenerateFlags.cmake
  DEPENDS ${flags_dir}/flags.txt ${flags_dir}/GenerateFlags.cmake
  COMMENT "Generating _Flags from the flag list"
  VERBATIM)
target_sources(tosspan_game PRIVATE ${flags_out}/_Flags.h ${flags_out}/_Flags.cpp)
