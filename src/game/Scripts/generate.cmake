# The main world finds the food kinds in the source tree's assets/ unless told otherwise.
# (In the browser: the page's asset package.)
set(source_assets ${PROJECT_SOURCE_DIR}/assets)
if(EMSCRIPTEN)
  set(source_assets /assets)
endif()
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/MainWorld.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS TOSSPAN_SOURCE_ASSET_DIR="${source_assets}")
# The share endpoint is a setting of the build: the social network's intent for a new post
# (path "/intent/tweet" on the service's host); cmake -DTOSSPAN_SHARE_ENDPOINT=... for another.
set(TOSSPAN_SHARE_ENDPOINT "https://twitter.com/intent/tweet" CACHE STRING "The share button's web intent address")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/Tweet.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS TOSSPAN_SHARE_ENDPOINT="${TOSSPAN_SHARE_ENDPOINT}")
