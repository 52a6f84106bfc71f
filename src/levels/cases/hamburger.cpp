#include "levelframework/dragging/drag_triggers.h"

namespace {

/// Builds a model burger, lets foods fall, and judges the stack that the player catches against the model.
class g193_createFood : public Component {
public:
    /// Seconds between foods, and before the judging.
    float time = 0;
    /// The same foods in the same order, falling and stacked. The last is the top bun.
    List<Ref<SceneObject>> fallFoods, getFoods;
    Ref<SceneObject> fallParent;
    /// The plate. Its children are the base, the layers and, last, a marker.
    Ref<SceneObject> getParent;
    Ref<SceneObject> startHamburger;
    Ref<NodeController_Ex> win, fail;

    void create() {
        ShowCopy(rng::Pick(fallFoods), fallParent)->SetLocalPosition(Vec3(rng::Float(-kSpread, kSpread), 0, 0));
        nextFood_ = timers::After(this, time, [this] { create(); });
    }

    void stopCreate() { nextFood_.Cancel(); }

    /// `Tr` has reached the plate.
    void getFood(Ref<SceneObject> Tr) {
        const Ref<SceneObject> marker = getParent->Child(getParent->ChildCount() - 1);
        for (const Ref<SceneObject>& layer : getFoods) {
            if (!IsNamed(Tr, layer->Name())) continue;
            ShowCopy(layer, getParent);
            marker->SetAsLastSibling();
        }
        if (IsNamed(Tr, kTopBun)) {
            stopCreate();
            fallParent->SetActive(false);
            marker->SetActive(false);
            StartRoutine(Judge());
        }
        Tr->Destroy();
    }

private:
    static constexpr std::string_view kTopBun = "汉堡上";
    static constexpr float kSpread = 250;
    static constexpr float kPlateX = 180, kModelX = -150;
    static constexpr float kLineUpSeconds = 1;
    static constexpr int kBaseAndMarker = 2;

    static bool IsNamed(Ref<SceneObject> food, std::string_view name) {
        return food->Name().find(name) != std::string::npos;
    }

    static Ref<SceneObject> ShowCopy(Ref<SceneObject> food, Ref<SceneObject> parent) {
        const Ref<SceneObject> copy = Instantiate(food, parent);
        copy->SetActive(true);
        return copy;
    }

    void OnCreate() override {
        const int topBun = getFoods.Count() - 1;
        const int fillings = rng::Int(static_cast<int>(layerMinMax.x), static_cast<int>(layerMinMax.y));
        for (int i = 0; i < fillings; ++i) answer.push_back(rng::Int(0, topBun));
        answer.push_back(topBun);
        for (const int food : answer) ShowCopy(getFoods[food], startHamburger);
    }

    Routine Judge() {
        getParent->Require<UIDragTriggerLocal>()->bStopDrag = true;
        co_await Seconds(time);
        startHamburger->SetActive(true);
        tween::LocalX(getParent, kPlateX, kLineUpSeconds);
        tween::LocalX(startHamburger, kModelX, kLineUpSeconds).OnComplete(this, [this] {
            (MatchesModel() ? win : fail)->CheckCompletion();
        });
    }

    bool MatchesModel() const {
        if (getParent->ChildCount() != answer.Count() + kBaseAndMarker) return false;
        for (int i = 0; i < answer.Count(); ++i) {
            const Ref<SceneObject> layer = getParent->Child(i + 1);
            if (IsNamed(layer, fallFoods[answer[i]]->Name())) continue;
            logs::Debug("{}", layer->Name());
            return false;
        }
        return true;
    }

    /// How many fillings the model has; never the upper end.
    Vec2 layerMinMax{3, 6};
    List<int> answer;
    Subscription nextFood_;
};
COMPONENT(g193_createFood, FIELDS(time, fallFoods, getFoods, fallParent, getParent, startHamburger, win, fail),
          OPERATIONS(create, stopCreate, getFood));

/// The trigger on top of the stack, which hands whatever falls into it to the kitchen.
class FoodCatcher : public Component {
public:
    Ref<g193_createFood> kitchen;

private:
    void OnCreate() override {
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> food) { kitchen->getFood(food->Object()); });
    }
};
COMPONENT(FoodCatcher, FIELDS(kitchen));

}  // namespace
