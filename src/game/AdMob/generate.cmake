# The ad unit identifiers are settings of the build: the offline network accepts any that is not
# empty; a build for a real network sets its own (cmake -DTOSSPAN_AD_UNIT_BANNER=...).
set(TOSSPAN_AD_UNIT_BANNER "offline-banner" CACHE STRING "The banner's ad unit identifier")
set(TOSSPAN_AD_UNIT_INTERSTITIAL "offline-interstitial" CACHE STRING "The interstitial's ad unit identifier")
set(TOSSPAN_AD_UNIT_REWARDED "offline-rewarded" CACHE STRING "The rewarded video's ad unit identifier")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/BannerViewController.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS TOSSPAN_AD_UNIT_BANNER="${TOSSPAN_AD_UNIT_BANNER}")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/FullScreenAdController.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS TOSSPAN_AD_UNIT_INTERSTITIAL="${TOSSPAN_AD_UNIT_INTERSTITIAL}"
  TOSSPAN_AD_UNIT_REWARDED="${TOSSPAN_AD_UNIT_REWARDED}")
