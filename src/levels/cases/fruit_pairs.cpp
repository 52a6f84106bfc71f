#include <array>

#include "levelframework/dragging/drag_triggers.h"

namespace {

constexpr float kGlideSeconds = 0.3f;

}  // namespace

/// A fruit of some kind, fixed or loose.
class Fruit052 : public Component {
public:
    /// Cabbage, lotus root, orange, watermelon, pear, persimmon.
    enum class FruitType { BC, OU, CZ, XG, LZ, SZ };

    FruitType ft = FruitType::BC;

    void BacktoStartPos() {
        SetDraggable(false);
        tween::Move(Object(), startPos, kGlideSeconds).OnComplete(this, [this] { SetDraggable(true); });
    }

    void SetDraggable(bool draggable) { Object()->Require<UIDragTrigger>()->SetEnabled(draggable); }

private:
    void OnCreate() override { startPos = Object()->Position(); }

    Vec3 startPos;
};
ENUM(Fruit052::FruitType, BC, OU, CZ, XG, LZ, SZ);
COMPONENT(Fruit052, FIELDS(ft), OPERATIONS(BacktoStartPos));

/// Six fixed fruits, each with a place for one loose fruit. The pairs are judged when all places are taken.
class PairFruit052 : public Component {
public:
    /// The fixed fruits; the first child of each is its place.
    List<Ref<SceneObject>> FruitList;
    /// `FailNode` has to restart the level: placed fruits stay put.
    Ref<NodeController_Ex> WinNode, FailNode;

    /// The loose fruit `tt` has been dropped.
    void CheckDis(Ref<SceneObject> tt) {
        const Ref<Fruit052> loose = tt->Require<Fruit052>();
        for (int i = 0; i < FruitList.Count(); ++i) {
            const Ref<SceneObject> fixed = FruitList[i];
            if (!KeyList[i] || Distance(fixed->Position(), tt->Position()) > kReach) continue;
            // Both are spoken for before the glide, so that neither can be used again during it.
            KeyList[i] = false;
            loose->SetDraggable(false);
            const bool matches = loose->ft == fixed->Require<Fruit052>()->ft;
            tween::Move(tt, fixed->Child(0)->Position(), kGlideSeconds).OnComplete(this, [this, matches] {
                CountPair(matches);
            });
            return;
        }
        loose->BacktoStartPos();
    }

private:
    static constexpr int kPairs = 6;
    static constexpr float kReach = 1.5f;

    void OnLoaded() override {
        if (FruitList.Count() != kPairs) throw std::invalid_argument("FruitList needs six fruits");
    }
    void OnCreate() override { KeyList.fill(true); }

    void CountPair(bool matches) {
        if (!matches) isPaired = false;
        if (++PairCount < kPairs) return;
        if (isPaired) {
            WinNode->CheckCompletion();
            return;
        }
        KeyList.fill(true);
        PairCount = 0;
        FailNode->CheckCompletion();
    }

    int PairCount = 0;
    bool isPaired = true;
    /// Which places are free.
    std::array<bool, kPairs> KeyList{};
};
COMPONENT(PairFruit052, FIELDS(FruitList, WinNode, FailNode), OPERATIONS(CheckDis));
