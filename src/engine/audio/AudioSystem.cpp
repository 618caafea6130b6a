/*
 * Connects one mixer to the device that plays it and decides, on the main thread, when that device
 * changes. It starts offline; a real device is opened paused, directly or on a background thread,
 * and takes over only in Adopt. The end-of-frame hook drives the current device, lets the mixer
 * free retired clips and picks up a finished background open.
 */
#include "engine/audio/AudioSystem.h"

#include <chrono>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/OfflineAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world(world), mixer(std::make_shared<AudioMixer>()) {
    // The device must exist before the hook is added, since OnEndFrame uses it unchecked.
    UseOffline();
    hookId = world.AddHook(FramePhase::EndFrame, [this] { OnEndFrame(); });
}

AudioSystem::~AudioSystem() {
    // The hook captures this, so it must be gone before the members are.
    world.RemoveHook(hookId);
    // The background task holds a bare pointer to the mixer and must finish while the mixer
    // exists.
    if (opening.valid()) opening.wait();  // its device closes with it, unused
    device.reset();  // a real device's thread stops here, before the mixer can go
}

AudioSystem& AudioSystem::Current() { return World::Current().registry.Get<AudioSystem>(); }

void AudioSystem::UseOffline() {
    auto offlineDevice = std::make_unique<OfflineAudioDevice>(*mixer);
    offline = offlineDevice.get();
    device = std::move(offlineDevice);
    // Device time counts from the switch: taking over at 120 s, a frame ending at 120.5 s passes
    // 0.5.
    deviceStartTime = world.time.unscaledTime;
}

bool AudioSystem::OpenSystemDevice() {
    if (!IsOffline()) return true;
    // Waits for the open already under way instead of opening a second device; get also empties
    // the future.
    if (opening.valid()) {
        Opened opened = opening.get();
        return Adopt(std::move(opened.device), opened.error);
    }
    std::string error;
    auto real = SdlAudioDevice::OpenPaused(*mixer, &error);
    return Adopt(std::move(real), error);
}

void AudioSystem::OpenSystemDeviceInBackground() {
    if (!IsOffline() || opening.valid()) return;
#ifdef __EMSCRIPTEN__
    // A single-threaded build has no background: the page's audio device opens on the main
    // thread (Web Audio must), at once.
    OpenSystemDevice();
    return;
#endif
    // The task touches no member of the service: device and error travel back through the future,
    // and the device stays paused until the main thread starts it.
    opening = std::async(std::launch::async, [mixer = mixer.get()] {
        Opened opened;
        opened.device = SdlAudioDevice::OpenPaused(*mixer, &opened.error);
        return opened;
    });
}

bool AudioSystem::Adopt(std::unique_ptr<SdlAudioDevice> real, const std::string& error) {
    if (!real) {
        Log::Warning("No audio device (" + error + "); sound is mixed offline");
        return false;
    }
    real->Start();
    // Cleared because the assignment below destroys the offline device it points to.
    offline = nullptr;
    device = std::move(real);
    deviceStartTime = world.time.unscaledTime;
    Log::Info(std::string("Audio plays through ") + device->Name());
    return true;
}

void AudioSystem::CloseSystemDevice() {
    // Comes before the offline check, as the service is still offline while a device opens;
    // otherwise that device would take over at a later frame.
    if (opening.valid()) opening.get();  // a device still opening is closed unused
    if (IsOffline()) return;
    // The real device goes first, so that it and the offline one never both drive the mixer.
    device.reset();
    UseOffline();
}

bool AudioSystem::IsOffline() const { return offline != nullptr; }
OfflineAudioDevice* AudioSystem::Offline() { return offline; }
const char* AudioSystem::DeviceName() const { return device->Name(); }

void AudioSystem::SetMasterVolume(float volume) { mixer->SetMasterVolume(volume); }
float AudioSystem::MasterVolume() const { return mixer->MasterVolume(); }
double AudioSystem::DspTime() const { return mixer->DspTime(); }

void AudioSystem::OnEndFrame() {
    device->OnFrame(world.time.unscaledTime - deviceStartTime);
    mixer->Collect();
    // A zero wait only polls, so the frame never stalls. Checking valid first is required, as
    // waiting on an empty future is undefined. An adopted device gets its first OnFrame in the
    // next frame.
    if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Opened opened = opening.get();
        Adopt(std::move(opened.device), opened.error);
    }
}

}  // namespace engine
