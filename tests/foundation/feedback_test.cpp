/*
 * Covers what the player hears, feels and can touch: the sound manager, click sounds and button
 * swelling, vibration, and hit tests that depend on a picture's opacity. Storage is opened before
 * anything is placed because the sound manager reads its volumes from the save. Most sound checks
 * place a manager through PlaceSound and then look at its audio sources after set waits, measured
 * against its start delay of one second or the length of a fade.
 */
#include "foundation/sound/button_feedback.h"
#include "foundation/sound/sound_manager.h"
#include "host/bridge/native_bridge.h"
#include "host/storage/storage.h"
#include "support/engine_test.h"

namespace {

using enum AudioTypeDefault;

class FeedbackTest : public EngineTest {
protected:
    FeedbackTest() {
        storage::Open(files.Path());
        SaveHandler::Initialize();
    }

    Ref<SoundManager> PlaceSound() {
        // Three keys face two values, so Audio_Bubble is left without a clip.
        Place(R"(
- with:
    - SoundManager:
        StartDelay: 1
        StartBackgroundMusicAudioClip: sounds/level_up
        dictAudioClipDefault: {_keys: [Audio_Click, Audio_Wrong, Audio_Bubble], _values: [sounds/click, sounds/wrong]}
)");
        // Returns the registered instance and not the object just placed, so a second call shows
        // which of the two managers survived.
        return SoundManager::Instance;
    }
};

TEST_F(FeedbackTest, TheFirstSoundManagerStaysAndAppliesTheSavedVolumesAfterItsDelay) {
    SaveHandler::SetSystemData(SoundManager::SOUND_EFFVOL, 0.5f, true);
    const Ref<SoundManager> sound = PlaceSound();
    EXPECT_EQ(PlaceSound(), sound);
    PlaySound(Audio_Click);
    // Sounds asked for during the delay run at volume 0, before the saved 0.5 is applied.
    EXPECT_EQ(sound->EffectSounds[0]->volume, 0);
    EXPECT_FALSE(sound->BackgroundMusic->IsPlaying());

    player.Wait(1.1f);
    EXPECT_EQ(Player::FindComponents<SoundManager>().Count(), 1);
    EXPECT_EQ(sound->EffectSounds[0]->volume, 0.5f);
    // No music volume was saved here, so 0.8 is the default.
    EXPECT_EQ(sound->BackgroundMusicVolume(), 0.8f);
    EXPECT_TRUE(sound->BackgroundMusic->IsPlaying());

    sound->Mute();
    // The fallback of -1 cannot be a volume, so a 0 proves that muting was really saved.
    EXPECT_EQ(SaveHandler::GetSystemData(SoundManager::SOUND_EFFVOL, -1.0f), 0);
    sound->Mute();
    // The second call undoes the mute and saves full volume, not the 0.8 from before.
    EXPECT_EQ(SaveHandler::GetSystemData(SoundManager::SOUND_BGVOL, -1.0f), 1);
}

TEST_F(FeedbackTest, EffectsShareAGrowingPoolAndFadesEndWhereTheyShould) {
    const Ref<SoundManager> sound = PlaceSound();
    // Four requests, one of them without a clip, play three sounds at once and so need three
    // sources.
    for (const AudioTypeDefault kind : {Audio_Click, Audio_Wrong, Audio_Bubble, Audio_Click}) PlaySound(kind);
    player.Wait(1.1f);
    const AudioClip clip = sound->dictAudioClipDefault[Audio_Wrong];
    sound->PlaySoundEffect(clip, true);
    player.Wait(2);
    // By now the first sounds are over. The looping one took the first source again, so the pool
    // stays at three.
    EXPECT_EQ(sound->EffectSounds.Count(), 3);
    EXPECT_TRUE(sound->EffectSounds[0]->IsPlaying());

    sound->StopPlayingSoundEffect(clip, 0.5f);
    sound->PlayBackgroundMusic(clip, 0.5f);
    player.Wait(0.55f);
    EXPECT_FALSE(sound->EffectSounds[0]->IsPlaying());
    EXPECT_EQ(sound->BackgroundMusic->clip, clip);
    // The music changes in two halves: the old clip fades out for 0.5 seconds, then the new one
    // fades in. At 0.55 the new clip is set but still quiet; at 1.1 it is back at 0.8.
    EXPECT_LT(sound->BackgroundMusicVolume(), 0.3f);
    player.Wait(0.55f);
    EXPECT_EQ(sound->BackgroundMusicVolume(), 0.8f);
}

TEST_F(FeedbackTest, AButtonSwellsSpringsBackAndSoundsOnlyWhenClicked) {
    const Ref<SoundManager> sound = PlaceSound();
    Place("- {name: Go, size: 100, scale: 2, image: {color: red}, with: [Button, ButtonClickSound]}");
    player.Press("Go");
    // Leaving the button with the finger down makes the release no click, so it springs back
    // without a sound. While held it stands at 2 * 1.1 = 2.2.
    player.MoveTo({300, 0});
    EXPECT_FLOAT_EQ(Get("Go")->LocalScale().x, 2.2f);
    player.Release();
    player.Wait(0.5f);
    EXPECT_EQ(Get("Go")->LocalScale().x, 2);
    EXPECT_EQ(sound->EffectSounds.Count(), 0);
    player.Tap("Go");
    EXPECT_EQ(sound->EffectSounds.Count(), 1);

    player.Wait(0.5f);
    // The resting size must be taken afresh at each press; one remembered from the start would
    // bring the button back to 2.
    Get("Go")->SetScale(0.7f);
    player.Tap("Go");
    player.Wait(0.5f);
    EXPECT_FLOAT_EQ(Get("Go")->LocalScale().x, 0.7f) << "it springs back to the size that others gave it";
}

TEST_F(FeedbackTest, EachNewTouchVibratesUnlessThatIsSwitchedOff) {
    Place("- with: [VibrateController]");
    player.Pin({-100, 0});
    player.Tap({100, 0});
    player.Pin({-100, 0});
    player.Pinch({0, 0}, 2);
    EXPECT_EQ(log.Count("vibrating for 10 ms at amplitude -1"), 3);
    VibrateController::SetIsVibrateClose(true);
    player.Tap({0, 0});
    // Matches the shorter text, so a vibration of any length or strength after the switch would
    // raise the count.
    EXPECT_EQ(log.Count("vibrating"), 3);
}

TEST_F(FeedbackTest, AMissingVibrationClassIsLoggedOnce) {
    // The class is replaced by one with nothing in it. The first call logs the failure, and the
    // second must stay silent.
    native_bridge::Define(native_bridge::kVibratorClass, {});
    for (int i = 0; i < 2; ++i) AndroidVibrator::DoVibrator(10, -1);
    EXPECT_EQ(log.Count(native_bridge::kVibratorClass), 1);
}

TEST_F(FeedbackTest, HitFiltersFollowThePicturesOpacity) {
    files.Write("thirds.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="100">
        <rect width="100" height="100"/><rect x="100" width="100" height="100" fill-opacity="0.3"/></svg>)");
    // The expected values run from left to right over the three thirds of the picture: opaque,
    // opacity 0.3, and empty. The raycast filter still accepts 0.3, while SetImageAlpha does not.
    const List<std::pair<std::string, List<bool>>> cases = {
        {"ImageRaycastFilter", {true, true, false}},
        {"ImageRaycastFilter: {reversed: true}", {false, false, true}},
        {"ImageRaycastFilter: {enabled: false}", {true, true, true}},
        {"SetImageAlpha: {images: [.]}", {true, false, false}},
    };
    for (const auto& [filter, expected] : cases) {
        const Ref<SceneObject> picture =
            Place(Format("- {{image: thirds, pivot: [0, 0.5], with: [{}]}}", filter))->Child(0);
        List<bool> hits;
        // With the pivot on the left edge, 50, 150 and 250 hit the middle of each third. Earlier
        // pictures stay in place underneath, so a hit counts only if it lands on the newest one.
        for (const float x : {50, 150, 250}) hits.push_back(input::HitTest(Spot(x, 0).OnScreen()) == picture);
        EXPECT_EQ(hits, expected) << filter;
    }
}

}  // namespace
