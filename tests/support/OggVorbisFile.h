#pragma once
// Writes interleaved float samples as an OGG Vorbis file with libvorbisenc (VBR quality 0.4, as
// the sound generator encodes), for tests and benches that need a real encoder's stream of a
// signal they choose. False when the file cannot be written.
#include <string>
#include <vector>

namespace testing_support {

bool WriteOggVorbis(const std::string& path, const std::vector<float>& interleaved, int channels, int rate);

}  // namespace testing_support
