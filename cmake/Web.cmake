# The browser build's targets: the engine, the game and the game's executable as tosspan.js +
# tosspan.wasm (scripts/web packages the assets and writes the page around them).
#   -DTOSSPAN_HOST_BUILD=DIR  a desktop build tree whose asset tools have run (gen/, assets/)
#   -DTOSSPAN_WEB_OPT=-O2     the optimization of our code and of the link
if(NOT TOSSPAN_HOST_BUILD OR NOT EXISTS ${TOSSPAN_HOST_BUILD}/gen/game/SL/_SL.h)
  message(FATAL_ERROR "The browser build needs -DTOSSPAN_HOST_BUILD: a desktop build tree that has made its assets")
endif()
set(TOSSPAN_WEB_OPT "-O2" CACHE STRING "Optimization of the browser build")
# Exceptions end a failing routine or job, as on the desktop; the routines' coroutines need tail
# calls; libc++ 13 brings <coroutine> only through our shim.
add_compile_options(${TOSSPAN_WEB_OPT} -fexceptions -mtail-call)
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/src/engine/platform/web/compat)
add_link_options(${TOSSPAN_WEB_OPT} -fexceptions -mtail-call)
add_subdirectory(src/engine)
add_subdirectory(src/game)
add_subdirectory(src/app/tosspan)
