#include "engine/engine.h"
#include "engine/input/desktop_controls.h"
#include "host/controls/letting_go.h"

namespace {

struct NotesState {
    bool shown = false;
};

}  // namespace

/// Shows what a desktop cannot: the card of keys, the fingers that are not under the mouse, and how the phone is held.
class ControlsDisplay : public Component {
public:
    Ref<SceneObject> card;
    /// Hidden; copied for each finger.
    Ref<SceneObject> fingerMark;
    /// Shown while the phone is not at rest. It holds the picture of the phone, whose back shows when it faces down.
    Ref<SceneObject> postureNote, phone, phoneBack;
    Ref<SceneObject> dimNote, networkNote;

private:
    /// How flat the phone's picture may get, and the pull along the screen below which it has no direction.
    static constexpr float kFlattest = 0.4f, kFaintPull = 0.1f;

    void OnCreate() override {
        // A watcher, as it must follow the keys while the game is paused too.
        timers::EveryFrame(
            this, [this] { Show(DesktopControls::Current(), Handset::Current()); }, FramePhase::End);
    }

    void Show(const DesktopControls& controls, const Handset& handset) {
        card->SetActive(controls.IsHelpShown());
        dimNote->SetActive(handset.brightness < 1);
        networkNote->SetActive(handset.networkCut);
        ShowFingers(controls.UnseenFingers());
        ShowPosture(handset);
        PerRun<NotesState>().shown = dimNote->IsActive() || networkNote->IsActive() || postureNote->IsActive();
    }

    void ShowFingers(const List<Vec2>& fingers) {
        while (marks_.Count() < fingers.Count()) marks_.push_back(Instantiate(fingerMark, fingerMark->Parent()));
        for (int i = 0; i < marks_.Count(); ++i) {
            marks_[i]->SetActive(i < fingers.Count());
            if (i < fingers.Count()) marks_[i]->SetPosition(Camera::ScreenToWorld(fingers[i]));
        }
    }

    void ShowPosture(const Handset& handset) const {
        postureNote->SetActive(handset.IsShaking() || handset.Held() != Handset::Posture());
        if (!postureNote->IsActive()) return;
        const Vec3 gravity = handset.Acceleration();
        const float pull = Length(Vec2(gravity));
        phone->SetLocalAngle(pull > kFaintPull ? SignedAngle(gravity, {0, -1}) : handset.Held().turn);
        phone->SetLocalScale({1, Lerp(kFlattest, 1.0f, pull), 1});
        phoneBack->SetActive(gravity.z > kFaintPull);
    }

    List<Ref<SceneObject>> marks_;
};
COMPONENT(ControlsDisplay, FIELDS(card, fingerMark, postureNote, phone, phoneBack, dimNote, networkNote));

/// A level's line that points a desktop player to F1. It makes way while a note of the display, which lies over it,
/// says what to do instead.
class ControlsHint : public Component {
private:
    void OnLateUpdate() override { Object()->Require<CanvasGroup>()->SetAlpha(PerRun<NotesState>().shown ? 0 : 1); }
};
COMPONENT(ControlsHint);

void LetGoOfTheLevel() {
    DesktopControls& controls = DesktopControls::Current();
    for (const ControlKey key : {ControlKey::LiftPinned, ControlKey::Rest}) {
        controls.SetKey(key, true);
        controls.SetKey(key, false);
    }
    Handset::Current().brightness = 1;
}
