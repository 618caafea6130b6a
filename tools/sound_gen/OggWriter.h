#pragma once
// Writes float samples (-1..1, interleaved) as an Ogg Vorbis file through libvorbisenc, the
// reference encoder: what the game ships (a tenth of the size of the same sound as WAV, which
// matters for the browser build's download). Deterministic: the same samples give the same bytes.
#include <string>
#include <vector>

namespace sg {

// Variable bit rate at `quality` (-0.1 .. 1; 0.4 is about 128 kbit/s for stereo music).
bool WriteOgg(const std::string& path, const std::vector<float>& interleaved, int frames, int channels, int rate,
              float quality, std::string* error);

}  // namespace sg
