/*
 * Plays a hand game in which each button fixes both signs beforehand. A press goes through `Throw`
 * to one shared shake of the fists, and the signs show only when it completes. Rock ties and
 * leaves the round open for another press, while scissors and paper reach `FailedNode`. Success
 * comes through `StartAnim` alone, which none of the three buttons calls.
 */
#include "levelframework/nodes/node_controller.h"

/// Rock, scissors, paper against a rival who never loses. Only hitting the rival's hand wins.
class CaiQuanController : public Component {
public:
    Ref<Button> StoneBtn, CutBtn, ClothBtn;
    /// The player's hand and the rival's. Their children are rock, scissors and paper.
    Ref<SceneObject> Left, Right;
    Ref<Animation> hitAnim;
    Ref<NodeController_Ex> SuccessNode, FailedNode;

    void ShowStone() { Throw(kRock, kRock); }
    void ShowCut() { Throw(kScissors, kRock); }
    void ShowCloth() { Throw(kPaper, kScissors); }

    void StartAnim() {
        hitAnim->Play("HandHitAnim");
        SuccessNode->CheckCompletion();
    }

    /// Shakes both fists and then runs `callback`. Ignored during a shake.
    void HandAnim(Action callback) {
        if (Anim.IsPlaying()) return;
        // The last throw's signs may still be showing, so both hands return to fists before they
        // shake.
        ResetHand();
        Anim.OnComplete(this, std::move(callback)).Restart();
    }

    void ResetHand() { Show(kRock, kRock); }

    void AllHide() {
        for (const Ref<SceneObject>& hand : {Left, Right}) {
            for (const Ref<SceneObject>& sign : hand->Children()) sign->SetActive(false);
        }
    }

private:
    // The values double as child indices in `Show`, so their order must match the children of both
    // hands.
    enum Sign { kRock, kScissors, kPaper };

    static constexpr float kShakeDegrees = 28;
    static constexpr float kSwingSeconds = 0.5f;

    void OnCreate() override {
        StoneBtn->onClick.Subscribe(this, [this] { ShowStone(); });
        CutBtn->onClick.Subscribe(this, [this] { ShowCut(); });
        ClothBtn->onClick.Subscribe(this, [this] { ShowCloth(); });
        Anim = tween::NewSequence(this).Append(Shake(Left, kShakeDegrees)).Join(Shake(Right, -kShakeDegrees));
        // Kept after completion so that `HandAnim` can restart it for each throw.
        Anim.Keep().Rewind();
    }

    static Tween Shake(Ref<SceneObject> hand, float degrees) {
        // Two yoyo loops swing out and back, so a shake takes 2 * 0.5 = 1 second and ends where it
        // began.
        return tween::LocalRotate(hand, {0, 0, degrees}, kSwingSeconds).Loops(2, LoopType::Yoyo).Ease(Ease::OutCirc);
    }

    void Throw(Sign player, Sign rival) {
        HandAnim([this, player, rival] {
            Show(player, rival);
            if (player != rival) FailedNode->CheckCompletion();
        });
    }

    void Show(Sign player, Sign rival) {
        AllHide();
        Left->Child(player)->SetActive(true);
        Right->Child(rival)->SetActive(true);
    }

    Sequence Anim;
};
COMPONENT(CaiQuanController, FIELDS(StoneBtn, CutBtn, ClothBtn, Left, Right, hitAnim, SuccessNode, FailedNode),
          OPERATIONS(ShowStone, ShowCut, ShowCloth, StartAnim, ResetHand, AllHide));
