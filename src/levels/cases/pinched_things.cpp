#include "levelframework/gestures/object_gesture.h"
#include "levelframework/nodes/node_controller.h"

/// An orange that a pinch squeezes sideways. It drips for as long as it is held.
class OrangeScaleGesture : public ObjectGesture {
public:
    /// The stream of juice.
    Ref<SceneObject> Shui;
    /// One drop, sized in world units, and where its copies go.
    Ref<SceneObject> ShuiDiPrefab, ShuiParent;

    void CreateShuidi() {
        const Ref<SceneObject> drop = Instantiate(ShuiDiPrefab, ShuiParent);
        drop->SetLocalScale(Vec3(screen::kPixelsPerWorldUnit));
        drop->SetActive(true);
        if (!startCreate) return;
        nextDrop_ = tween::NewSequence(this).AppendInterval(kSecondsPerDrop).AppendCallback([this] { CreateShuidi(); });
    }

private:
    static constexpr float kSecondsPerDrop = 1;

    void ScaleGestureUpdated() override {
        if (ScaleGesture.State() == GestureState::Began) {
            SetFlowing(true);
            CreateShuidi();
        } else if (ScaleGesture.State() == GestureState::Ended) {
            if (_transform) _transform->SetLocalScale(*startScale);
            SetFlowing(false);
        } else if (_transform) {
            logs::Debug("orange squeezed by {}", ScaleGesture.multiplier);
            ScaleWithinBounds(Vec2(_transform->LocalScale()) * Vec2(ScaleGesture.multiplier, 1));
        }
    }

    void SetFlowing(bool flowing) {
        nextDrop_.Kill();
        startCreate = flowing;
        Shui->SetActive(flowing);
    }

    bool startCreate = true;
    Tween nextDrop_;
};
COMPONENT(OrangeScaleGesture, FIELDS(Shui, ShuiDiPrefab, ShuiParent), OPERATIONS(CreateShuidi));

/// A cup that swallows whatever hits it, and fills with the drops of juice among that.
class AddOrangeJuce : public Component {
public:
    /// The juice, whose height is its level.
    Ref<Image> img;
    Ref<NodeController_Ex> FinishNode;

private:
    static constexpr std::string_view kDropName = "水滴";
    static constexpr float kRisePerDrop = 30;
    static constexpr float kFull = 150;
    static constexpr float kBrim = 155;

    void OnCreate() override {
        rt = img->Object();
        OnContact(Contact::CollisionEnter, [this](Ref<Collider2D> other) {
            if (other->Name().starts_with(kDropName)) Rise();
            other->Object()->Destroy();
        });
    }

    void Rise() {
        const float level = rt->Size().y + kRisePerDrop;
        const bool isFull = level >= kFull;
        rt->SetSize({rt->Size().x, isFull ? kBrim : level});
        if (isFull) FinishNode->CheckCompletion();
    }

    Ref<SceneObject> rt;
};
COMPONENT(AddOrangeJuce, FIELDS(img, FinishNode));

/// Jaws, hinged on their right, that open as two fingers spread and show what is inside when nearly wide open.
class OpenEyMouth : public Component {
public:
    /// The upper and the lower jaw.
    Ref<SceneObject> Shang, Xia;
    Ref<SceneObject> ActiveThing;

    /// `scale` is the fingers' span over what it was when they landed.
    void OpenMouth(float scale) {
        const float openness = Clamp((scale - 1) / (kWideOpenSpread - 1), 0.0f, 1.0f);
        Shang->SetLocalAngle(kUpperLimit * openness);
        Xia->SetLocalAngle(kLowerLimit * openness);
        ActiveThing->SetActive(openness >= kNearlyWideOpen);
    }

private:
    static constexpr float kUpperLimit = -30;
    static constexpr float kLowerLimit = 16;
    static constexpr float kWideOpenSpread = 2.2f;
    static constexpr float kNearlyWideOpen = 0.85f;
};
COMPONENT(OpenEyMouth, FIELDS(Shang, Xia, ActiveThing), OPERATIONS(OpenMouth));

/// A loaf that tears when two fingers on it spread far enough.
class ApartBread : public Component {
public:
    Ref<NodeController_Ex> nc;

    void CheckScaler(float scale) {
        if (scale > kTearingSpread) nc->CheckCompletion();
    }

private:
    static constexpr float kTearingSpread = 3;
};
COMPONENT(ApartBread, FIELDS(nc), OPERATIONS(CheckScaler));
