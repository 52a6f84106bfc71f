/*
 * Plays one music track and any number of overlapping effects, and keeps their two volumes in the
 * save. The music volume lives in its AudioSource alone, while the effect volume is kept in a
 * field and copied to the pooled sources. Fades are tweens on a source's volume, so code that
 * reuses a source has to end its fade first. Undo loads the volumes and Save writes them.
 */
#include "foundation/sound/sound_manager.h"

namespace {

Tween FadeVolume(Ref<AudioSource> source, float to, float seconds) {
    return tween::Value(source, source->volume, to, seconds, [source](float volume) { source->SetVolume(volume); });
}

}  // namespace

void SoundManager::OnCreate() {
    if (Instance) return Object()->Destroy();
    Instance = this;
    Object()->KeepAcrossScenes();

    BackgroundMusic = Object()->AddComponent<AudioSource>();
    BackgroundMusic->clip = StartBackgroundMusicAudioClip;
    BackgroundMusic->loop = true;
    // effectSoundVolume is 0 until Undo runs here, so an effect played during the delay is silent
    // at first. Undo comes before Play so that the music starts at its saved volume.
    timers::After(this, static_cast<float>(StartDelay), [this] {
        Undo();
        if (BackgroundMusic->clip) BackgroundMusic->Play();
    });
}

void SoundManager::SetEffectSoundVolume(float volume) {
    effectSoundVolume = volume;
    for (const Ref<AudioSource>& source : EffectSounds) source->SetVolume(volume);
}

void SoundManager::Save() {
    SaveHandler::SetSystemData(SOUND_BGVOL, BackgroundMusicVolume(), true);
    SaveHandler::SetSystemData(SOUND_EFFVOL, effectSoundVolume, true);
    SaveHandler::ApplyChangesToDatabase();
}

void SoundManager::Undo() {
    SetBackgroundMusicVolume(SaveHandler::GetSystemData(SOUND_BGVOL, kDefaultMusicVolume));
    SetEffectSoundVolume(SaveHandler::GetSystemData(SOUND_EFFVOL, kDefaultEffectVolume));
}

// The two volumes switch independently: music at 0.8 with effects at 0 becomes music at 0 with
// effects at 1. The earlier level is not remembered.
void SoundManager::Mute() {
    SetBackgroundMusicVolume(BackgroundMusicVolume() == 0 ? 1 : 0);
    SetEffectSoundVolume(effectSoundVolume == 0 ? 1 : 0);
    Save();
}

void SoundManager::PlayBackgroundMusic(AudioClip ac, float fadeTime) {
    // The volume is captured before the fade begins, because the source itself holds 0 by the time
    // the new clip starts. From 0.8 it goes down to 0 and then back up to 0.8.
    FadeVolume(BackgroundMusic, 0, fadeTime).OnComplete(this, [this, ac, fadeTime, volume = BackgroundMusicVolume()] {
        BackgroundMusic->clip = ac;
        BackgroundMusic->Play();
        FadeVolume(BackgroundMusic, volume, fadeTime);
    });
}

// Reuses the first source that is not playing and adds one only when all are busy. Three effects
// that overlap leave three sources, which stay for later use.
Ref<AudioSource> SoundManager::FreeEffectSource() {
    for (const Ref<AudioSource>& source : EffectSounds) {
        if (!source->IsPlaying()) return source;
    }
    return EffectSounds.emplace_back(Object()->AddComponent<AudioSource>());
}

void SoundManager::PlaySoundEffect(const AudioClip& ac, bool isLooping) {
    const Ref<AudioSource> source = FreeEffectSource();
    // A fade left over from its last clip would silence this one.
    tween::KillAll(source);
    // The clip is set and played only after the kill, because a fade made by
    // StopPlayingSoundEffect stops its source when it is killed.
    source->clip = ac;
    source->SetVolume(effectSoundVolume);
    source->loop = isLooping;
    source->Play();
}

void SoundManager::PlaySoundEffect(AudioTypeDefault kind) {
    const auto entry = dictAudioClipDefault.find(kind);
    if (entry != dictAudioClipDefault.end() && entry->second) PlaySoundEffect(entry->second, false);
}

void SoundManager::StopPlayingSoundEffect(const AudioClip& ac, float fadeTime) {
    for (const Ref<AudioSource>& source : EffectSounds) {
        // Stopping the source, not just silencing it, makes it free for FreeEffectSource even if
        // its clip loops.
        if (source->clip == ac) FadeVolume(source, 0, fadeTime).OnKill(source, [source] { source->Stop(); });
    }
}

void PlaySound(AudioTypeDefault kind) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySoundEffect(kind);
}

ENUM(AudioTypeDefault, Audio_Click, Audio_Success, Audio_Correct, Audio_Wrong, Audio_Bubble, Audio_LevelUp,
     Audio_SetPlant, Audio_GetKey, Audio_KeyReady);
STRUCT(SoundManager::MyDictionary, FIELDS(_keys, _values));
COMPONENT(SoundManager, FIELDS(dictAudioClipDefault, StartDelay),
          OPTIONAL_FIELDS(StartBackgroundMusicAudioClip, ZhenTanBackgroundMusicAudioClip),
          OPERATIONS(Save, Undo, Mute, showAD, StopBackgroundMusic, PlayButtonSound));
