#pragma once
// The editor's mark on a string field that holds a music track id (an id of BGM's entries), so
// tools that list fields can offer the track ids for it. Nothing reads it at run time.
struct BGMAttribute {};
