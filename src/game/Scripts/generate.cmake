# The share endpoint is a setting of the build: the social network's intent for a new post
# (path "/intent/tweet" on the service's host); cmake -DTOSSPAN_SHARE_ENDPOINT=... for another.
set(TOSSPAN_SHARE_ENDPOINT "https://twitter.com/intent/tweet" CACHE STRING "The share button's web intent address")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/Tweet.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS TOSSPAN_SHARE_ENDPOINT="${TOSSPAN_SHARE_ENDPOINT}")
