#pragma once
// The GL functions: libepoxy's loader on the desktop (OpenGL 3.3 core or GLES 3.0); in the
// browser build the GLES 3.0 headers (WebGL 2), with the two questions epoxy answers elsewhere.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
inline bool epoxy_is_desktop_gl() { return false; }
inline int epoxy_gl_version() { return 30; }
#else
#include <epoxy/gl.h>
#endif
