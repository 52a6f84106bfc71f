// Instant actions that put objects somewhere.

#include "engine/engine.h"
#include "levelframework/actions/instant_action.h"

namespace {

using Objects = List<Ref<SceneObject>>;

List<Vec3> PositionsOf(const Objects& objects) {
    List<Vec3> positions;
    for (const Ref<SceneObject>& object : objects) positions.push_back(object->Position());
    return positions;
}

void PlaceAt(const Objects& objects, const List<Vec3>& positions) {
    for (int i = 0; i < objects.Count(); ++i) objects[i]->SetPosition(positions[i]);
}

/// Every arrangement is equally likely, the present one included.
void TradePlaces(const Objects& objects) {
    List<Vec3> positions = PositionsOf(objects);
    rng::Shuffle(positions);
    PlaceAt(objects, positions);
}

/// Hands an object to a new parent, where it stands.
class SetParentAction : public InstantAction {
public:
    Ref<SceneObject> target, parent;

private:
    void Act() override { target->SetParent(parent); }
};
COMPONENT(SetParentAction, FIELDS(target, parent));

/// Puts `Item` at an offset from `Target`, in world units or, with `useLocal`, in local ones.
class SetRelativePositionAction : public InstantAction {
public:
    Ref<SceneObject> Item, Target;
    Vec3 Postition;
    bool useLocal = false;

private:
    void Act() override {
        if (useLocal) {
            Item->SetLocalPosition(Target->LocalPosition() + Postition);
        } else {
            Item->SetPosition(Target->Position() + Postition);
        }
    }
};
COMPONENT(SetRelativePositionAction, FIELDS(Item, Target, Postition, useLocal));

/// Has objects trade places at random.
class randomExchangePos : public InstantAction {
public:
    Objects transformList;

private:
    void Act() override { TradePlaces(transformList); }
};
COMPONENT(randomExchangePos, FIELDS(transformList));

/// The same without a node: when the level starts, or by a binding.
class RandomChangePos : public Component {
public:
    Objects transTargets;
    bool ChangeInStart = true;

    void Change() { TradePlaces(transTargets); }

private:
    void OnStart() override {
        if (ChangeInStart) Change();
    }
};
COMPONENT(RandomChangePos, FIELDS(transTargets, ChangeInStart), OPERATIONS(Change));

/// Puts objects back where they stood when this component started.
class resetPosAction : public InstantAction {
public:
    Objects trs;

private:
    void OnStart() override { poss = PositionsOf(trs); }
    void Act() override { PlaceAt(trs, poss); }

    List<Vec3> poss;
};
COMPONENT(resetPosAction, FIELDS(trs));

/// Shows a copy of `Go` where `Pos` stands.
class CloneGameObject : public InstantAction {
public:
    Ref<SceneObject> Go, Pos, Parent;
    bool RandomAngle = false;

private:
    void Act() override {
        const Ref<SceneObject> copy = Instantiate(Go, Parent);
        if (RandomAngle) copy->SetEulerAngles(Vec3(0, 0, rng::Int(0, 360)));
        copy->SetPosition(Pos->Position());
        copy->SetActive(true);
    }
};
COMPONENT(CloneGameObject, FIELDS(Go, Pos, RandomAngle), OPTIONAL_FIELDS(Parent));

}  // namespace
