#pragma once

#include "foundation/save/saved_values.h"

enum class AudioTypeDefault {
    Audio_Click,
    Audio_Success,
    Audio_Correct,
    Audio_Wrong,
    Audio_Bubble,
    Audio_LevelUp,
    Audio_SetPlant,
    Audio_GetKey,
    Audio_KeyReady,
};

/// The one sound service: a looping music track, a growing pool of effect sources, and the two saved volumes.
class SoundManager : public Component {
public:
    using MyDictionary = SerializableDictionary<AudioTypeDefault, AudioClip>;

    static constexpr char SOUND_BGVOL[] = "BackgroundMusicVolumeTitle";
    static constexpr char SOUND_EFFVOL[] = "EffectSoundVolumeTitle";
    static constexpr float kDefaultMusicVolume = 0.8f;
    static constexpr float kDefaultEffectVolume = 1;

    static inline Ref<SoundManager> Instance;

    Ref<AudioSource> BackgroundMusic;
    AudioClip StartBackgroundMusicAudioClip;
    AudioClip ZhenTanBackgroundMusicAudioClip;
    MyDictionary dictAudioClipDefault;
    /// Seconds of silence before the saved volumes apply and the music starts.
    int StartDelay = 0;
    List<Ref<AudioSource>> EffectSounds;

    // Setting a volume does not save it.
    float BackgroundMusicVolume() const { return BackgroundMusic->volume; }
    void SetBackgroundMusicVolume(float volume) { BackgroundMusic->SetVolume(volume); }
    float EffectSoundVolume() const { return effectSoundVolume; }
    void SetEffectSoundVolume(float volume);
    void Save();
    /// Back to the saved volumes.
    void Undo();
    /// Switches each volume between silence and full, and saves.
    void Mute();
    void showAD(bool isShow) { SetBackgroundMusicVolume(isShow ? 0 : kDefaultMusicVolume); }

    /// Fades the present track out and then `ac` in, each over `fadeTime` seconds.
    void PlayBackgroundMusic(AudioClip ac, float fadeTime);
    void StopBackgroundMusic() { BackgroundMusic->Stop(); }

    void PlaySoundEffect(const AudioClip& ac, bool isLooping);
    /// Silent for a kind that has no clip.
    void PlaySoundEffect(AudioTypeDefault kind);
    void PlayButtonSound() { PlaySoundEffect(AudioTypeDefault::Audio_Click); }
    void StopPlayingSoundEffect(const AudioClip& ac, float fadeTime);

private:
    void OnCreate() override;
    Ref<AudioSource> FreeEffectSource();

    float effectSoundVolume = 0;
};

/// A standard effect through the living sound manager, if there is one.
void PlaySound(AudioTypeDefault kind);
