#include "levelframework/nodes/node_controller.h"

/// Two fingers that spread side by side push the big cloud right and the small one left, as far as their end marks.
class Level097_MoveAwayCloud : public Component {
public:
    Ref<SceneObject> dragArea;
    /// All four have one parent.
    Ref<SceneObject> BigCloud, BigCloudEnd, SmallCloud, SmallCloudEnd;
    /// A cloud's pixels a second for each pixel that the fingers spread in a frame.
    int moveSpeed = 0;
    /// Fired in every frame in which two fingers are down and both clouds are on their marks.
    Ref<NodeController_Ex> Node;

private:
    /// The cosine of the steepest line between the fingers, about 37 degrees.
    static constexpr float kLeastLevelness = 0.8f;

    void OnUpdate() override {
        const List<Touch>& touches = input::Touches();
        if (touches.Count() != 2) return;
        const Vec2 touch1Posi = InArea(touches[0]), touch2Posi = InArea(touches[1]);
        const float distance = Distance(touch1Posi, touch2Posi);
        const float before = std::exchange(oldDis, distance);
        if (before == 0) return;
        if (distance > before && std::abs(Normalized(touch1Posi - touch2Posi).x) > kLeastLevelness) {
            Part(clocks::Delta() * (distance - before) * static_cast<float>(moveSpeed));
        }
        if (X(SmallCloud) == X(SmallCloudEnd) && X(BigCloud) == X(BigCloudEnd)) Node->CheckCompletion();
    }

    void Part(float step) {
        BigCloud->SetLocalX(X(BigCloud) + step);
        if (X(BigCloud) > X(BigCloudEnd)) BigCloud->SetLocalPosition(Vec2(BigCloudEnd->LocalPosition()));
        SmallCloud->SetLocalX(std::max(X(SmallCloud) - step, X(SmallCloudEnd)));
    }

    Vec2 InArea(const Touch& touch) const { return dragArea->ScreenToLocal(touch.position).value_or(Vec2()); }
    static float X(Ref<SceneObject> object) { return object->LocalPosition().x; }

    /// The fingers' distance at the last reading, even if they have lifted since; 0 before the first.
    float oldDis = 0;
};
COMPONENT(Level097_MoveAwayCloud, FIELDS(dragArea, BigCloud, BigCloudEnd, SmallCloud, SmallCloudEnd, moveSpeed, Node));
