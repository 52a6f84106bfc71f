// Gifts and worse fall from above, and a catcher counts the gifts.

#include "engine/engine.h"
#include "levelframework/nodes/node_controller.h"

/// Makes a random item every `DuringTime` seconds, as its own child.
class CaiShenCreate : public Component {
public:
    /// Entry 3 is the bomb.
    List<Ref<SceneObject>> ThingList;
    float DuringTime = 3;
    List<Ref<SceneObject>> boomPosition;
    bool canCrate = true;

    void StartCreate() {
        Make(rng::Pick(ThingList), Object());
        if (canCrate) timers::After(this, DuringTime, [this] { StartCreate(); });
    }

    /// An item that is already due still comes.
    void StopCreate() { canCrate = false; }

    /// Clears the air, pauses, drops a bomb at every `boomPosition`, pauses again and goes on.
    void CreateLineBoom() {
        canCrate = false;
        for (const Ref<SceneObject>& item : Object()->Children()) item->Destroy();
        timers::After(this, DuringTime, [this] {
            for (const Ref<SceneObject>& place : boomPosition) Make(ThingList[kBomb], place);
            timers::After(this, DuringTime, [this] {
                canCrate = true;
                StartCreate();
            });
        });
    }

private:
    static constexpr int kBomb = 3;
    static constexpr float kGrowSeconds = 0.5f;

    static void Make(Ref<SceneObject> original, Ref<SceneObject> parent) {
        const Ref<SceneObject> item = Instantiate(original, parent);
        item->SetLocalPosition(Vec3(0));
        item->SetScale(0);
        item->SetActive(true);
        tween::Scale(item, 1, kGrowSeconds);
    }
};
COMPONENT(CaiShenCreate, FIELDS(ThingList, DuringTime, boomPosition, canCrate),
          OPERATIONS(StartCreate, StopCreate, CreateLineBoom));

/// Counts the red envelopes and ingots that it touches, and calls the row of bombs when only one is missing.
class ReciveCaiShen : public Component {
public:
    Ref<NodeController_Ex> WinNode, FailNode;
    Ref<Label> HongBaoText, YuanBaoText;
    int HongBaoTargetCount = 0, YuanBaoTargetCount = 0;
    /// Whether a gift beyond its target is harmless.
    bool AllowOverflow = true;
    Ref<CaiShenCreate> csc;

    void CreateLineBoom() { csc->CreateLineBoom(); }

    void ReciveWin(Ref<SceneObject> gg) {
        gg->Destroy();
        WinNode->CheckCompletion();
    }

    void ReciveFail(Ref<SceneObject> gg) {
        gg->Destroy();
        FailNode->CheckCompletion();
    }

private:
    void OnCreate() override {
        ShowCounts();
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) { Catch(other->Object()); });
    }

    void Catch(Ref<SceneObject> item) {
        const std::string& name = item->Name();
        if (name == "元宝(Clone)") {
            Collect(item, YuanBao, YuanBaoTargetCount);
        } else if (name == "红包(Clone)") {
            Collect(item, HongBao, HongBaoTargetCount);
        } else if (name == "便便(Clone)" || name == "炸弹(Clone)") {
            ReciveFail(item);
        }
    }

    void Collect(Ref<SceneObject> gift, int& count, int target) {
        if (count >= target) return AllowOverflow ? gift->Destroy() : ReciveFail(gift);
        ++count;
        ShowCounts();
        const int missing = HongBaoTargetCount + YuanBaoTargetCount - HongBao - YuanBao;
        if (missing == 0) return ReciveWin(gift);
        gift->Destroy();
        if (missing == 1) CreateLineBoom();
    }

    void ShowCounts() {
        HongBaoText->SetText(Format("{}/{}", HongBao, HongBaoTargetCount));
        YuanBaoText->SetText(Format("{}/{}", YuanBao, YuanBaoTargetCount));
    }

    int HongBao = 0, YuanBao = 0;
};
COMPONENT(ReciveCaiShen,
          FIELDS(WinNode, FailNode, HongBaoText, YuanBaoText, HongBaoTargetCount, YuanBaoTargetCount, AllowOverflow,
                 csc),
          OPERATIONS(CreateLineBoom, ReciveWin, ReciveFail));
