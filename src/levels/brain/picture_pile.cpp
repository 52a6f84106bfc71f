#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"

/// A pile of pictures: a tap brings up the next, a drag carries the top one, and one of them belongs on the target.
class Level083_SelectBeautyGirl : public Component {
public:
    Ref<SceneObject> RootPicBox;
    Ref<SceneObject> targetRectTrans;
    /// World units.
    float checkDistance = 0;
    /// From the bottom up. The second is the right one.
    List<Ref<SceneObject>> PicturesRect;
    Ref<NodeController_Ex> SuccessNode;

private:
    static constexpr int kRightPicture = 1;
    static constexpr float kReturnSeconds = 0.3f;
    /// World units; allows for rounding on the way home.
    static constexpr float kAtHome = 1e-4f;

    void OnCreate() override {
        const auto relay = NEKToolScripts::EventTriggerListener::Get(Object());
        relay->onDrag.Subscribe(this, [this](const PointerEvent& event) { Carry(event); });
        relay->onUp.Subscribe(this, [this] { LetGo(); });
        currentIndex = PicturesRect.Count() - 1;
        for (const Ref<SceneObject>& picture : PicturesRect) picturesRootPosition.push_back(picture->Position());
    }

    void Carry(const PointerEvent& event) {
        const Ref<SceneObject> top = PicturesRect[currentIndex];
        if (const auto finger = top->ScreenToWorld(event.position)) top->SetPosition(*finger);
    }

    void LetGo() {
        const Ref<SceneObject> top = PicturesRect[currentIndex];
        const Vec3 home = picturesRootPosition[currentIndex];
        if (currentIndex == kRightPicture &&
            Distance3D(top->Position(), targetRectTrans->Position()) <= checkDistance) {
            RootPicBox->Require<Image>()->SetRaycastTarget(false);
            top->SetActive(false);
            SuccessNode->CheckCompletion();
        } else if (Distance3D(top->Position(), home) > kAtHome) {
            const Ref<Image> image = top->Require<Image>();
            image->SetRaycastTarget(false);
            tween::Move(top, home, kReturnSeconds).Ease(Ease::InOutCirc).OnComplete(image, [image] {
                image->SetRaycastTarget(true);
            });
        } else {
            currentIndex = (PicturesRect.Count() + currentIndex - 1) % PicturesRect.Count();
            PicturesRect[currentIndex]->SetAsLastSibling();
        }
    }

    List<Vec3> picturesRootPosition;
    /// The picture on top.
    int currentIndex = 0;
};
COMPONENT(Level083_SelectBeautyGirl, FIELDS(RootPicBox, targetRectTrans, checkDistance, PicturesRect, SuccessNode));
