# The main world finds the food kinds in the source tree's assets/ unless told otherwise.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/MainWorld.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS TOSSPAN_SOURCE_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets")
