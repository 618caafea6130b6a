# GeneralAsset needs two libraries beyond the engine: PCRE2 for the text save format's patterns
# and stb for the PNG images the preference tree stores.
target_link_libraries(tosspan_game PUBLIC PkgConfig::PCRE2 tosspan_stb)
target_compile_definitions(tosspan_game PRIVATE PCRE2_CODE_UNIT_WIDTH=8)
