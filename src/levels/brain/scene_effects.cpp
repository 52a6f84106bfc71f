// Small effects that each serve one level, whose nodes decide the outcome.
#include "levelframework/actions/instant_action.h"
#include "levelframework/nodes/node_controller.h"

namespace {

/// Coins that drop out in a heap and spread into a row, once.
class Level018_CoinController : public Component {
public:
    Ref<SceneObject> Coin;
    /// The coins are made beside it.
    Ref<SceneObject> SpownPoint;
    /// The parent of the finished row.
    Ref<SceneObject> OutPoint;
    Ref<SceneObject> ShowedFlag;
    int Num = 5;

    void CoinsShow() {
        if (ShowedFlag->IsActive()) return;
        float x = -kSpacing * static_cast<float>(Num - 1) / 2;
        for (const Ref<SceneObject>& coin : coinsRectTrans) {
            coin->SetActive(true);
            tween::NewSequence(this)
                .Append(tween::LocalY(coin, kRowY, kStepSeconds).Ease(Ease::OutCubic))
                .AppendCallback([coin, row = OutPoint] { coin->SetParent(row); })
                .Append(tween::LocalMove(coin, Vec2(x, kRowY), kStepSeconds).Ease(Ease::OutCubic));
            x += kSpacing;
        }
        ShowedFlag->SetActive(true);
    }

private:
    static constexpr float kRowY = -220;
    static constexpr float kSpacing = 100;
    static constexpr float kStepSeconds = 0.5f;

    void OnCreate() override {
        for (int i = 0; i < Num; ++i) {
            const Ref<SceneObject> coin = Instantiate(Coin, SpownPoint->Parent());
            coin->SetActive(false);
            coinsRectTrans.push_back(coin);
        }
    }

    List<Ref<SceneObject>> coinsRectTrans;
};
COMPONENT(Level018_CoinController, FIELDS(Coin, SpownPoint, OutPoint, ShowedFlag, Num), OPERATIONS(CoinsShow));

/// Lands its own object, the mosquito, which then drinks its fill. The branch does not wait.
class Level046_MosquitoAction : public InstantAction {
public:
    Ref<Image> MosquitoDrag;
    /// The bump.
    Ref<Image> PustuleImg;
    /// The belly.
    Ref<Image> MosquitoImg;

private:
    static constexpr float kBiteX = 53, kBiteY = -34;
    static constexpr float kLandSeconds = 0.5f;
    static constexpr float kDrinkSeconds = 2;
    static constexpr float kSwellSeconds = 1;

    void Act() override {
        MosquitoDrag->SetRaycastTarget(false);
        tween::LocalMove(Object(), Vec3(kBiteX, kBiteY, 0), kLandSeconds).Ease(Ease::Linear).OnComplete(this, [this] {
            tween::Fill(MosquitoImg, 1, kDrinkSeconds);
            tween::Fade(PustuleImg, 1, kSwellSeconds);
        });
    }
};
COMPONENT(Level046_MosquitoAction, FIELDS(MosquitoDrag, PustuleImg, MosquitoImg));

/// A padlock's shackle, which rises and swings round its pivot.
class Level068_LockHead : public Component {
public:
    Ref<NodeController_Ex> SuccessNode;

    void OpenLock() { LockerSeq.Restart(); }

private:
    static constexpr float kRaisedY = 101;
    static constexpr float kSwingDegrees = 180;
    static constexpr float kStepSeconds = 0.5f;

    void OnCreate() override {
        LockerSeq = tween::NewSequence(this)
                        .Append(tween::LocalY(Object(), kRaisedY, kStepSeconds).Ease(Ease::Linear))
                        .Append(tween::LocalRotate(Object(), {0, kSwingDegrees, 0}, kStepSeconds).Ease(Ease::Linear))
                        .OnComplete(this, [this] { SuccessNode->CheckCompletion(); })
                        .Keep()
                        .Rewind();
    }

    Tween LockerSeq;
};
COMPONENT(Level068_LockHead, FIELDS(SuccessNode), OPERATIONS(OpenLock));

/// A cover that gives way twice, then shows what it hides.
class Level075_OpenCover : public Component {
public:
    Ref<SceneObject> rectTrans;
    Ref<SceneObject> Flag;

    void OpenCover() {
        if (Count >= kLifts) return Flag->SetActive(true);
        ++Count;
        CurrentY += kLiftHeight;
        tween::LocalY(rectTrans, CurrentY, kLiftSeconds).Ease(Ease::Linear);
    }

private:
    static constexpr int kLifts = 2;
    static constexpr float kLiftHeight = 20;
    static constexpr float kLiftSeconds = 0.5f;

    void OnCreate() override { CurrentY = rectTrans->LocalPosition().y; }

    float CurrentY = 0;
    int Count = 0;
};
COMPONENT(Level075_OpenCover, FIELDS(rectTrans, Flag), OPERATIONS(OpenCover));

/// Slides a roll out of its box, far enough to be picked up. The branch does not wait.
class Level080_DropOutCigar : public InstantAction {
public:
    Ref<Image> Cigar;
    Ref<Image> CigarBox;

private:
    static constexpr float kOutX = 112;
    static constexpr float kSlideSeconds = 1;

    void Act() override {
        CigarBox->SetRaycastTarget(false);
        tween::LocalX(Cigar->Object(), kOutX, kSlideSeconds).OnComplete(this, [this] {
            Cigar->SetRaycastTarget(true);
        });
    }
};
COMPONENT(Level080_DropOutCigar, FIELDS(Cigar, CigarBox));

/// A fruit that falls from its tree.
class Level084_DurianFallAnim : public Component {
public:
    /// When it is down.
    Event<> FallDownAction;

    void FallAnim() {
        tween::LocalY(Object(), kLandingY, kFallSeconds).Ease(Ease::Linear).OnComplete(this, [this] {
            FallDownAction.Invoke();
        });
    }

private:
    static constexpr float kLandingY = 98;
    static constexpr float kFallSeconds = 1;
};
COMPONENT(Level084_DurianFallAnim, FIELDS(FallDownAction), OPERATIONS(FallAnim));

/// Melts an iceberg a step at a time.
class Lv101_IceMountain : public Component {
public:
    Ref<SceneObject> transIceMountain;

    void DoScale() { tween::Scale(transIceMountain, Vec3(-kStep), kStepSeconds).Relative(); }

private:
    static constexpr float kStep = 0.1f;
    static constexpr float kStepSeconds = 0.5f;
};
COMPONENT(Lv101_IceMountain, FIELDS(transIceMountain), OPERATIONS(DoScale));

/// Is told of each apple that is packed. The scene itself shows the packing.
class Lv79_Apple : public Component {
public:
    void Pack(Ref<SceneObject> /*transTarget*/) {}
};
COMPONENT(Lv79_Apple, OPERATIONS(Pack));

/// The two switches of the road that the old woman wants to cross.
class Lv87_Road : public Component {
public:
    Ref<SceneObject> oldWoman;
    Ref<SceneObject> transWatermelon;
    List<Ref<SceneObject>> listCars;

    /// The melon stays where it is and no longer moves with her.
    void UnlinkWatermelon() { transWatermelon->SetParent(oldWoman->Parent()); }

    void EnableBoxColliders() {
        for (const Ref<SceneObject>& car : listCars) car->Require<BoxCollider2D>()->SetEnabled(true);
    }
};
COMPONENT(Lv87_Road, FIELDS(oldWoman, transWatermelon, listCars), OPERATIONS(UnlinkWatermelon, EnableBoxColliders));

}  // namespace
