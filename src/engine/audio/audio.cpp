/*
 * Times sounds by the real clock and lets the mixer follow. `Play` notes what sounds and since
 * when; the late update then claims a free channel, starts the samples, keeps the volume current
 * and ends a finished sound. Clips of the same key share one `Sound` within a run. The device flag
 * and the table of taken channels are shared by the sources, and `Stop` gives a channel back.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/content/files.h"
#include "engine/content/reflection.h"
#include "engine/core/run.h"

namespace {

constexpr int kSampleRate = 22050, kBufferSamples = 512, kChannels = 32;

bool deviceIsOpen = false;
/// A channel is a source's until it stops, even when the mixer has finished a little earlier.
bool channelIsTaken[kChannels];

}  // namespace

struct AudioClip::Sound {
    std::string path;
    float seconds = 0;
    /// Read when it is first heard.
    Mix_Chunk* chunk = nullptr;

    // A sound that was never heard still has a null chunk, which `Mix_FreeChunk` ignores.
    ~Sound() { Mix_FreeChunk(chunk); }
};

AudioClip AudioClip::FromContent(const ContentNode& node) {
    struct Sounds {
        std::map<std::string, std::weak_ptr<Sound>> byKey;
    };
    const std::string key = node.AsKey();
    std::weak_ptr<Sound>& known = PerRun<Sounds>().byKey[key];
    AudioClip clip;
    // The table holds weak references, so a sound goes with its last clip and its file is looked
    // up again when the key is next asked for.
    if ((clip.sound_ = known.lock())) return clip;

    const auto path = content::Locate(key + ".wav");
    if (!path) node.Fail(Format("there is no sound '{}'", key));
    // The plain 44-byte header gives the length without the samples being read.
    constexpr int kHeaderSize = 44, kByteRateAt = 28;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(SDL_RWFromFile(path->c_str(), "rb"), SDL_RWclose);
    char magic[4] = {};
    const bool isWave = file && SDL_RWread(file.get(), magic, 4, 1) == 1 && std::string_view(magic, 4) == "RIFF" &&
                        SDL_RWseek(file.get(), kByteRateAt, RW_SEEK_SET) >= 0;
    const Uint32 bytesPerSecond = isWave ? SDL_ReadLE32(file.get()) : 0;
    // Also keeps a rate of zero out of the division below. The key's entry is still empty here, so
    // a later request tries the file again.
    if (bytesPerSecond == 0) node.Fail(Format("{}.wav is no WAV file", key));
    known = clip.sound_ = std::make_shared<Sound>();
    clip.sound_->path = *path;
    // A file of 44144 bytes at 44100 bytes per second holds (44144 - 44) / 44100 = 1 second.
    clip.sound_->seconds =
        static_cast<float>(SDL_RWsize(file.get()) - kHeaderSize) / static_cast<float>(bytesPerSecond);
    return clip;
}

float AudioClip::Length() const { return sound_ ? sound_->seconds : 0; }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Gives back the old channel first. On a hidden or disabled source nothing new begins, so
    // playing it amounts to a stop.
    Stop();
    if (IsActiveAndEnabled()) sounding_ = clip;
    startedAt_ = clocks::RealTime();
}

void AudioSource::Stop() {
    if (const auto channel = std::exchange(channel_, std::nullopt)) {
        // Halted before the channel is marked free, or the old sound would run on in a channel
        // that another source may claim.
        if (deviceIsOpen) Mix_HaltChannel(*channel);
        channelIsTaken[*channel] = false;
    }
    sounding_ = {};
}

// The mixer hears of a play only here, so that `loop` and `volume` may be set after it.
void AudioSource::OnLateUpdate() {
    if (!IsPlaying()) return;
    const bool mixerIsDone = !channel_ || !Mix_Playing(*channel_);
    // Both the mixer and the clock must be done. Without a channel the mixer counts as done, so a
    // clip of 2 seconds ends after 2 seconds even with no device.
    if (!loop && mixerIsDone && clocks::RealTime() - startedAt_ >= sounding_.Length()) return Stop();
    if (!deviceIsOpen) return;

    const bool isNew = !channel_;
    if (isNew) {
        bool* const free = std::ranges::find(channelIsTaken, false);
        // With every channel taken the source stays silent and tries again next frame, while its
        // time runs on.
        if (free == std::end(channelIsTaken)) return;
        *free = true;
        channel_ = free - channelIsTaken;
    }
    // Set each frame, so a pause mutes the sound without stopping it. A volume of 0.5 gives 64 of
    // the mixer's 128.
    Mix_Volume(*channel_, clocks::IsPaused() ? 0 : static_cast<int>(Clamp01(volume) * MIX_MAX_VOLUME));
    if (!isNew) return;
    AudioClip::Sound& sound = *sounding_.sound_;
    if (!sound.chunk) sound.chunk = Mix_LoadWAV(sound.path.c_str());
    // If the file cannot be read, the channel stays claimed and silent until the source stops.
    if (sound.chunk) Mix_PlayChannel(*channel_, sound.chunk, loop ? -1 : 0);
}

AudioDevice::AudioDevice() {
    deviceIsOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                   Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
    if (deviceIsOpen) {
        Mix_AllocateChannels(kChannels);
    } else {
        logs::Debug("no sound device: {}", SDL_GetError());
    }
}

AudioDevice::~AudioDevice() {
    // The flag is cleared before the mixer closes, so a source stopped later leaves the mixer
    // alone.
    if (std::exchange(deviceIsOpen, false)) Mix_CloseAudio();
}

COMPONENT(AudioSource, OPTIONAL_FIELDS(clip), FIELDS(volume, loop, playOnAwake), OPERATIONS(Play, Stop, SetVolume));
