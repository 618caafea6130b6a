#include "engine/audio/SdlAudioDevice.h"

#include <SDL.h>

#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {
// 512 frames = 10.7 ms per callback: short enough that a tap's sound follows the tap.
constexpr Uint16 kCallbackFrames = 512;
}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::OpenPaused(AudioMixer& mixer, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    // Made before the device starts, so the callback's `user` is valid from its first call.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer, 0, ""));
    SDL_AudioSpec want{};
    want.freq = AudioMixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = kCallbackFrames;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts for us, so the callback always gets our format.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        if (error) *error = SDL_GetError();
        device.reset();  // its destructor sees id 0 and only quits the subsystem
        return nullptr;
    }
    device->id = id;
    const char* driver = SDL_GetCurrentAudioDriver();
    device->driverName = driver ? driver : "sdl";
    return device;
}

void SdlAudioDevice::Start() {
    // While the device is open, a full command ring is drained under SDL's device lock, which
    // keeps the callback out for that moment.
    mixer.SetQueueFullHandler([mixer = &mixer, id = id] {
        SDL_LockAudioDevice(id);
        mixer->ApplyCommands();
        SDL_UnlockAudioDevice(id);
    });
    SDL_PauseAudioDevice(id, 0);
}

SdlAudioDevice::SdlAudioDevice(AudioMixer& mixer, uint32_t id, std::string driverName)
    : mixer(mixer), id(id), driverName(std::move(driverName)) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (id != 0) {
        SDL_CloseAudioDevice(id);  // waits for a running callback to return
        mixer.SetQueueFullHandler(nullptr);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL's audio thread. Mix neither allocates nor blocks.
void SdlAudioDevice::Callback(void* user, uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    const int frames = bytes / int(sizeof(float) * AudioMixer::kChannels);
    self->mixer.Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
