/*
 * Ties three buttons to the stored settings through one helper, Wire, which shows the right mark
 * at the start and, on a click, flips the mark and hands the new state to the setting's own
 * lambda.
 */
#include "foundation/sound/button_feedback.h"
#include "foundation/sound/sound_manager.h"

/// The switches for music, effects and vibration. Each is saved as it is thrown.
class SettingPanelController : public Component {
public:
    Ref<Button> MusicBtn, SFXBtn, VibrateBtn;
    /// Shown while the switch is off.
    Ref<SceneObject> MusicClose, SFXClose, VibrateClose;

private:
    void OnStart() override {
        const Ref<SoundManager> sound = SoundManager::Instance;
        // Volume 0 is what counts as off. The volume before that is not kept, so switching on
        // again brings back the default one.
        Wire(MusicBtn, MusicClose, sound->BackgroundMusicVolume() == 0, [sound](bool off) {
            sound->SetBackgroundMusicVolume(off ? 0 : SoundManager::kDefaultMusicVolume);
            sound->Save();
        });
        Wire(SFXBtn, SFXClose, sound->EffectSoundVolume() == 0, [sound](bool off) {
            sound->SetEffectSoundVolume(off ? 0 : SoundManager::kDefaultEffectVolume);
            sound->Save();
        });
        Wire(VibrateBtn, VibrateClose, VibrateController::IsVibrateClose(), [](bool off) {
            VibrateController::SetIsVibrateClose(off);
            SaveHandler::ApplyChangesToDatabase();
        });
    }

    void Wire(Ref<Button> button, Ref<SceneObject> offMark, bool isOff, std::function<void(bool)> apply) {
        offMark->SetActive(isOff);
        button->onClick.Subscribe(this, [offMark, apply] {
            // The mark itself holds the switch's state, so it is flipped before apply reads it: a
            // hidden mark becomes visible and apply gets true, for off.
            offMark->SetActive(!offMark->IsActive());
            apply(offMark->IsActive());
        });
    }
};
COMPONENT(SettingPanelController, FIELDS(MusicBtn, SFXBtn, VibrateBtn, MusicClose, SFXClose, VibrateClose));
