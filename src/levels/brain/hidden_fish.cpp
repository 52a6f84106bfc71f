#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"

/// A hidden thing: a tap draws a ring round it, and the scene's fourth ring fires the node named "Success".
class Level095_FindAndShowCircle : public Component {
public:
    /// A second ring, drawn together with its own.
    Ref<Image> tweens;

    void BeFind() {
        for (const Ref<Image>& ring : {circleImg, tweens}) {
            ring->SetRaycastTarget(false);
            tween::Fill(ring, 1, kDrawSeconds).Ease(Ease::Linear);
        }
        if (++PerRun<Finds>().count == kThingsToFind) {
            Scene::Current().Find("Success")->Require<NodeController_Ex>()->CheckCompletion();
        }
    }

private:
    static constexpr int kThingsToFind = 4;
    static constexpr float kDrawSeconds = 1;

    struct Finds {
        int count = 0;
    };

    void OnCreate() override {
        PerRun<Finds>().count = 0;
        circleImg = Object()->Require<Image>();
        circleButton = Object()->Require<Button>();
        circleButton->onClick.Subscribe(this, [this] { BeFind(); });
    }

    Ref<Image> circleImg;
    Ref<Button> circleButton;
};
COMPONENT(Level095_FindAndShowCircle, FIELDS(tweens), OPERATIONS(BeFind));

/// A fish that blows a bubble when pressed. Child 0 is its pressed look and child 1 its resting one.
class Level095_FishClick : public Component {
public:
    bool haveSmallFish = false;
    /// The press that lets the small fish out.
    int bubbleCount = 0;
    /// Hidden things that can be tapped once the small fish is out.
    Ref<Image> findCircle1, findCircle2;
    Ref<SceneObject> smallFish;
    Ref<SceneObject> bubbleRectTrans;

    void BubbleShow() {
        if (bubbleSeq.IsPlaying()) return;
        if (!haveSmallFish || ++count < bubbleCount) {
            bubbleSeq.Restart();
        } else if (!smallFish->IsActive()) {  // later presses must not reopen a ring that is already drawn
            smallFish->SetActive(true);
            findCircle1->SetRaycastTarget(true);
            findCircle2->SetRaycastTarget(true);
        }
    }

private:
    static inline const Vec3 kMouth{-33.6f, 11.2f, 0};
    static constexpr float kRiseSeconds = 1;

    void OnCreate() override {
        bubbleSeq = tween::NewSequence(this)
                        .Append(tween::LocalMove(bubbleRectTrans, kMouth, kRiseSeconds).Ease(Ease::Linear).From())
                        .Join(tween::Scale(bubbleRectTrans, 1.0f, kRiseSeconds).Ease(Ease::Linear))
                        .OnComplete(this, [this] { bubbleRectTrans->SetScale(0); })
                        .Keep()
                        .Pause();
        const auto relay = NEKToolScripts::EventTriggerListener::Get(Object());
        relay->onDown.Subscribe(this, [this] {
            ShowPressed(true);
            BubbleShow();
        });
        relay->onUp.Subscribe(this, [this] { ShowPressed(false); });
    }

    void ShowPressed(bool pressed) {
        Object()->Child(0)->SetActive(pressed);
        Object()->Child(1)->SetActive(!pressed);
    }

    Tween bubbleSeq;
    int count = 0;
};
COMPONENT(Level095_FishClick, FIELDS(haveSmallFish, bubbleCount, bubbleRectTrans),
          OPTIONAL_FIELDS(findCircle1, findCircle2, smallFish), OPERATIONS(BubbleShow));
