#include "support/OggVorbisFile.h"

#include "OggWriter.h"

namespace testing_support {

// The sound generator's own encoder, so tests read the very kind of stream the game ships.
bool WriteOggVorbis(const std::string& path, const std::vector<float>& interleaved, int channels, int rate) {
    const int frames = channels > 0 ? int(interleaved.size()) / channels : 0;
    return sg::WriteOgg(path, interleaved, frames, channels, rate, 0.4f, nullptr);
}

}  // namespace testing_support
