# cmake --install <build> [--prefix DIR]: the game for a desktop.
#   bin/tosspan, bin/tosspan-sim, bin/tosspan-save
#   share/tosspan/assets/             the data assets (assets/) and what the build generated
#   share/applications/tosspan.desktop
#   share/icons/hicolor/<N>x<N>/apps/tosspan.png
# The installed executables find share/tosspan/assets beside their bin/ (engine/core/AssetPaths).
# A development build (TOSSPAN_DEVELOPMENT_BUILD) is refused: it would put the developers'
# shortcuts in a player's hands.
include(GNUInstallDirs)
if(TOSSPAN_DEVELOPMENT_BUILD)
  install(CODE "message(FATAL_ERROR \"This is a development build (TOSSPAN_DEVELOPMENT_BUILD=ON): configure it with -DTOSSPAN_DEVELOPMENT_BUILD=OFF to install the game.\")")
endif()
install(TARGETS tosspan tosspan-sim tosspan-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tosspan/assets)
install(DIRECTORY ${TOSSPAN_ASSET_OUT}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tosspan/assets)
install(FILES ${PROJECT_SOURCE_DIR}/src/app/tosspan/tosspan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${TOSSPAN_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
