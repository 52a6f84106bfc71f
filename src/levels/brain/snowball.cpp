#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"

/// Rubbing a pack of snow brings out a snowball, over as many strokes as it takes.
class Level087_GrowSnowBall : public Component {
public:
    /// Takes the touches in place of `pack` once the ball is made.
    Ref<SceneObject> packRoot;
    Ref<SceneObject> pack;
    Ref<SceneObject> snowBall;
    /// The rubbing needed, and what one pixel of finger travel counts towards it.
    float MainDistance = 1;
    float ShowSpeed = 1;
    /// Once rubbing has begun, the ball shows at least this opaque and this big, a share of its own size, and
    /// grows to its full self as the rubbing goes on.
    float faintest = 0;
    float smallest = 1;

private:
    void OnStart() override {
        const auto relay = NEKToolScripts::EventTriggerListener::Get(pack);
        relay->onBeginDrag.Subscribe(this, [this](const PointerEvent& event) { oldPosi = event.position; });
        relay->onDrag.Subscribe(this, [this](const PointerEvent& event) { Rub(event.position); });
        relay->onEndDrag.Subscribe(this, [this] { EndStroke(); });
    }

    void Rub(Vec2 finger) {
        curDistance += Distance(std::exchange(oldPosi, finger), finger) * ShowSpeed;
        if (curDistance <= 0) return;
        const float share = Clamp01(curDistance / MainDistance);
        snowBall->Require<Image>()->SetAlpha(Lerp(faintest, 1.0f, share));
        snowBall->SetScale(Lerp(smallest, 1.0f, share));
    }

    void EndStroke() {
        if (curDistance < MainDistance) return;
        pack->Require<Image>()->SetRaycastTarget(false);
        packRoot->Require<Image>()->SetRaycastTarget(true);
    }

    Vec2 oldPosi;
    float curDistance = 0;
};
COMPONENT(Level087_GrowSnowBall, FIELDS(packRoot, pack, snowBall, MainDistance, ShowSpeed),
          OPTIONAL_FIELDS(faintest, smallest));

/// The jump that ends the snowball puzzle.
class Level087_SantaCluasJump : public Component {
public:
    Ref<Animation> SantaJumpAnim;
    Ref<NodeController_Ex> SuccessNode;

    void PlayAnimation() {
        SantaJumpAnim->PlayDefault();
        SuccessNode->CheckCompletion();
    }
};
COMPONENT(Level087_SantaCluasJump, FIELDS(SantaJumpAnim, SuccessNode), OPERATIONS(PlayAnimation));
