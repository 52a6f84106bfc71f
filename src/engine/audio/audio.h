#pragma once

#include <memory>
#include <string>

#include "engine/content/node.h"
#include "engine/scene/component.h"

/// A sound as a value. Content names it without ".wav": `sounds/click`.
class AudioClip {
public:
    AudioClip() = default;
    static AudioClip FromContent(const ContentNode& node);

    explicit operator bool() const { return sound_ != nullptr; }
    bool operator==(const AudioClip&) const = default;
    /// Seconds.
    float Length() const;

private:
    friend class AudioSource;
    struct Sound;
    std::shared_ptr<Sound> sound_;
};

/// Plays one clip at a time. It keeps time by itself, so the game behaves the same with and without a sound device.
/// It falls silent while the game is paused, and stops when it is hidden.
class AudioSource : public Component {
public:
    AudioClip clip;
    /// 0..1
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    /// From the start.
    void Play();
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(sounding_); }
    void SetVolume(float value) { volume = Clamp01(value); }

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnLateUpdate() override;

    AudioClip sounding_;
    double startedAt_ = 0;
    /// The mixer's, once it has been told.
    std::optional<int> channel_;
};

/// The sound device, for as long as this lives. Without one the game runs on in silence.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();
};
