#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/drag_and_return.h"

/// A chicken that wants one worm, brought to its object's position.
class Level086_Chicken : public Component {
public:
    /// The fed look.
    Ref<Image> beEat;
    Ref<TweenAnimation> animAngry;

    bool HasEaten() const { return beEat->Object()->IsActive(); }
};
COMPONENT(Level086_Chicken, FIELDS(beEat, animAngry));

/// Every chicken must eat. Once one has, the hungry ones are angry.
class Level086_LevelControll : public Component {
public:
    List<Ref<Level086_Chicken>> chickens;
    List<Ref<NEKToolScripts::SingleDragAndAutoBack>> earthWorms;
    Ref<NodeController_Ex> successNode;

    /// For each drop of a worm.
    void Check() {
        for (const Ref<Level086_Chicken>& chicken : chickens) {
            if (!chicken->HasEaten()) Feed(chicken);
        }
        if (chickenEattingCount == chickens.Count()) {
            for (const Ref<Level086_Chicken>& chicken : chickens) {
                chicken->animAngry->Pause();
                chicken->animAngry->Object()->SetActive(false);
            }
            successNode->CheckCompletion();
        } else if (chickenEattingCount > 0) {
            for (const Ref<Level086_Chicken>& chicken : chickens) {
                if (!chicken->HasEaten()) chicken->animAngry->PlayForward();
            }
        }
    }

private:
    /// World units.
    static constexpr float kReach = 0.3f;

    /// With the first worm within its reach, if any.
    void Feed(Ref<Level086_Chicken> chicken) {
        for (const auto& worm : earthWorms) {
            if (!worm->Object()->IsActive()) continue;
            const float distance = Distance(chicken->Object()->Position(), worm->dragRectTrans->Position());
            logs::Debug("{}", distance);
            if (distance >= kReach) continue;
            worm->Object()->SetActive(false);
            chicken->beEat->Object()->SetActive(true);
            ++chickenEattingCount;
            return;
        }
    }

    int chickenEattingCount = 0;
};
COMPONENT(Level086_LevelControll, FIELDS(chickens, earthWorms, successNode), OPERATIONS(Check));
