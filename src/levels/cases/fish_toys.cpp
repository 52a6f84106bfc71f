// Fish that swim past, and one that comes to a finger.

#include "engine/engine.h"

/// Keeps sending random fish across the screen.
class CreateFish : public Component {
public:
    /// Four kinds, from the commonest to the rarest.
    List<Ref<SceneObject>> FishList;
    List<Ref<SceneObject>> BirthPlace;
    /// Fish swim to its local x.
    Ref<SceneObject> endValue;
    /// The puffer fish.
    Ref<SceneObject> PengZhangFish;

    void CreateManyFish() {
        // Drawing the limit anew before each fish makes large shoals rare.
        for (int made = 0; made < rng::Int(0, kLargestShoal + 1); ++made) CreateOneFish();
        timers::After(this, kShoalInterval, [this] { CreateManyFish(); });
    }

    void CreateOneFish() {
        static const List<int> kKindsByChance{0, 0, 0, 0, 1, 1, 1, 2, 2, 3};
        const Ref<SceneObject> fish = Instantiate(FishList[rng::Pick(kKindsByChance)], Object());
        fish->SetLocalPosition(rng::Pick(BirthPlace)->LocalPosition());
        fish->SetActive(true);
        tween::LocalX(fish, endValue->LocalPosition().x, rng::Float(kFastestSeconds, kSlowestSeconds))
            .OnComplete(fish, [fish] { fish->Destroy(); });
    }

    /// Sets the puffer fish bobbing for good.
    void PengPeng() { tween::LocalY(PengZhangFish, kBobTop, kBobSeconds).Loops(Tween::kForever, LoopType::Yoyo); }

private:
    static constexpr int kLargestShoal = 3;
    static constexpr float kShoalInterval = 2, kFastestSeconds = 3, kSlowestSeconds = 6;
    static constexpr float kBobTop = 120, kBobSeconds = 1;

    void OnCreate() override { CreateManyFish(); }
};
COMPONENT(CreateFish, FIELDS(FishList, BirthPlace, endValue, PengZhangFish),
          OPERATIONS(CreateManyFish, CreateOneFish, PengPeng));

/// The water. A press leaves a scent in it, and the piranha comes to a finger that keeps still.
class ClickCreateBlood : public Component {
public:
    /// The scent to copy, and the piranha.
    Ref<SceneObject> Blood, ShiRenYu;

private:
    static constexpr float kLureSeconds = 2, kDashSeconds = 0.5f;

    void OnCreate() override {
        OnPointer(Pointer::Down, [this](const PointerEvent& event) { Lure(event.WorldPosition()); });
        for (const Pointer stir : {Pointer::Drag, Pointer::Up}) {
            OnPointer(stir, [this] {
                isUP = true;
                StopScents();
            });
        }
    }

    void Lure(Vec2 point) {
        isUP = false;
        const Ref<SceneObject> scent = Instantiate(Blood, Object());
        scent->SetPosition(point);
        scent->SetActive(true);
        timers::After(this, kLureSeconds, [this, scent] {
            if (isUP) return;
            StopScents();
            ShiRenYu->SetActive(true);
            tween::Move(ShiRenYu, scent->Position(), kDashSeconds);
        });
    }

    void StopScents() {
        for (const Ref<Particles>& scent : Object()->GetComponentsInChildren<Particles>()) scent->Stop();
    }

    bool isUP = false;
};
COMPONENT(ClickCreateBlood, FIELDS(Blood, ShiRenYu));
