// Things that change their size: under a finger, with air, or by coming nearer.

#include "levelframework/nodes/node_controller.h"

namespace {

/// A belly that fills and reddens while it is pressed, and fires its node when it is full.
class g140_anim : public Component {
public:
    Ref<Image> red;
    Ref<SceneObject> body;
    /// Seconds to fill.
    float time = 1;
    Ref<NodeController_Ex> Nc;

    /// One small sip.
    void drinkBlood() {
        tween::ScaleY(body, Clamp(Fullness() + kSipGrowth, 0, 1), kSipSeconds).Ease(Ease::Linear);
        tween::Fade(red, std::min(red->color.a + kSipRedness, 1.0f), kSipSeconds).Ease(Ease::Linear);
    }

    void check() {
        if (Fullness() < 1) return;
        Nc->CheckCompletion();
        end = true;
    }

private:
    static constexpr float kWholeGrowth = 0.6f;
    static constexpr float kSipGrowth = 0.012f;
    static constexpr float kSipRedness = 0.02f;
    static constexpr float kSipSeconds = 1;

    void OnCreate() override {
        redSpeed = 1 / time;
        bodySpeed = kWholeGrowth / time;
        OnPointer(Pointer::Down, [this] { pressed = true; });
        OnPointer(Pointer::Up, [this] { pressed = false; });
    }

    void OnUpdate() override {
        if (!pressed) return;
        if (Fullness() < 1) {
            body->SetLocalScale(body->LocalScale() + Vec3(0, bodySpeed * clocks::Delta(), 0));
            red->SetAlpha(std::min(red->color.a + redSpeed * clocks::Delta(), 1.0f));
        } else if (!end) {
            check();
        }
    }

    float Fullness() const { return body->LocalScale().y; }

    bool pressed = false, end = false;
    float redSpeed = 0, bodySpeed = 0;
};
COMPONENT(g140_anim, FIELDS(red, body, time, Nc), OPERATIONS(drinkBlood, check));

/// One stroke of a balloon pump.
class g15_addAir : public NodeCompleteAction {
public:
    Ref<SceneObject> ball;

    void OnComplete() override {
        tween::Scale(ball, ball->LocalScale() + Vec3(kGrowth, kGrowth, 0), kSeconds).OnKill(this, [this] {
            FinishActing = true;
        });
    }

private:
    static constexpr float kGrowth = 0.3f;
    static constexpr float kSeconds = 1;
};
COMPONENT(g15_addAir, FIELDS(ball));

/// Lets a balloon go slack again, at one unit of scale a second, and shows the escaping air meanwhile.
class g15_leak : public NodeCompleteAction {
public:
    Ref<SceneObject> Ball, air;

    void OnComplete() override {
        air->SetActive(true);
        tween::KillAll(Ball);
        tween::Scale(Ball, Vec3(kSlack, kSlack, 0), Ball->LocalScale().x - kSlack).OnComplete(this, [this] {
            air->SetActive(false);
            FinishActing = true;
        });
    }

private:
    static constexpr float kSlack = 0.7f;
};
COMPONENT(g15_leak, FIELDS(Ball, air));

/// Perspective: `tr` goes from its first scale to its full size as it comes to the height of `pos`.
class g201_scale : public Component {
public:
    Ref<SceneObject> tr, pos;

private:
    void OnCreate() override {
        startScale = tr->LocalScale();
        startY = tr->Position().y;
    }

    void OnUpdate() override {
        const float fullY = pos->Position().y;
        const float nearness = Clamp(1 - (tr->Position().y - fullY) / (startY - fullY), 0, 1);
        tr->SetLocalScale(Lerp(startScale, Vec3(1), nearness));
    }

    Vec3 startScale;
    float startY = 0;
};
COMPONENT(g201_scale, FIELDS(tr, pos));

}  // namespace
