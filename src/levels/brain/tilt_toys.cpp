// Things that follow the phone in the hand: a bottle that floats a boat, and a compass needle.

#include "engine/engine.h"

namespace {

/// Leans an object with the phone, up to a moderate tilt to the left. Returns the sideways share of gravity, or
/// nothing when the phone is held otherwise and the object stays as it is.
std::optional<float> FollowLeftTilt(Ref<SceneObject> object) {
    constexpr float kFurthest = -0.5f, kDegreesPerGravity = -100;
    const float x = Handset::Current().Acceleration().x;
    if (x < kFurthest || x > 0) return std::nullopt;
    object->SetEulerAngles({0, 0, x * kDegreesPerGravity});
    return x;
}

/// The water and the boat move for as long as a bottle is tipped far enough to drip.
class Lv103_Boat : public Component {
public:
    /// Turned against the phone, when that has a gyroscope.
    Ref<SceneObject> transCircle;
    /// Holds two bottles: for a phone with a gyroscope, and for one without.
    Ref<SceneObject> transBottle;
    /// The drip without a gyroscope, and with one.
    Ref<SceneObject> transDropWater1, transDropWater2;
    Ref<TweenAnimation> animWater1, animWater2, animBoat;

private:
    static constexpr float kPouringDegrees = 130, kPouringGravity = -0.4f;

    static float PhoneTurn() { return ToEuler(Handset::Current().Attitude()).z; }

    void OnCreate() override {
        const bool gyroscope = Handset::Current().hasGyroscope;
        transBottle->Child(0)->SetActive(gyroscope);
        transBottle->Child(1)->SetActive(!gyroscope);
        fBegin = PhoneTurn();
        timers::EveryFrame(this, [this, gyroscope] { gyroscope ? FollowTurn() : FollowTilt(); });
        timers::WatchValue(
            this, [this] { return transDropWater1->IsActive() || transDropWater2->IsActive(); },
            [this](bool dripping) { SetFlowing(dripping); });
    }

    void FollowTurn() const {
        const float turn = DeltaAngle(PhoneTurn(), fBegin);
        transCircle->SetEulerAngles({0, 0, turn});
        transDropWater2->SetActive(std::abs(turn) > kPouringDegrees);
    }

    void FollowTilt() const {
        if (const auto x = FollowLeftTilt(transBottle->Child(1))) transDropWater1->SetActive(*x <= kPouringGravity);
    }

    void SetFlowing(bool flowing) const {
        for (const Ref<TweenAnimation>& animation : {animWater1, animWater2, animBoat})
            flowing ? animation->PlayForward() : animation->Pause();
    }

    float fBegin = 0;
};
COMPONENT(Lv103_Boat,
          FIELDS(transCircle, transBottle, transDropWater1, transDropWater2, animWater1, animWater2, animBoat));

/// A needle that leans with the phone until it is stopped.
class Lv127_Luopan : public Component {
public:
    Ref<SceneObject> transPointer;

    void Stop() { bStop = true; }

private:
    void OnCreate() override {
        bStop = false;
        timers::EveryFrame(this, [this] {
            if (!bStop) FollowLeftTilt(transPointer);
        });
    }

    bool bStop = false;
};
COMPONENT(Lv127_Luopan, FIELDS(transPointer), OPERATIONS(Stop));

}  // namespace
