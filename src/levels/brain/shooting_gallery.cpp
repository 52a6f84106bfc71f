#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/event_trigger_listener.h"
#include "levels/brain/ring.h"

namespace {

/// Turns something that is drawn pointing up.
void Aim(Ref<SceneObject> object, Vec2 direction) { object->SetEulerAngles({0, 0, SignedAngle({0, 1}, direction)}); }

}  // namespace

class Level003_MapController;

/// Someone who strolls up and down a lane: a passer-by, who leaves in time, or a rogue, who must be hit in time.
class Level003_NPC : public Component {
public:
    enum class NPCtype { normal, hentai };

    /// The figure, which a hit squashes.
    Ref<SceneObject> rootTrans;
    /// The passer-by's look and the rogue's.
    Ref<Image> npcNormal, npcHentai;
    NPCtype type = NPCtype::normal;
    Ref<Level003_MapController> controller;

    /// Steps into a lane at its left end. One that `changes` is a rogue in disguise.
    void Enter(int lane, Ref<SceneObject> left, Ref<SceneObject> right, bool changes) {
        isChange = changes;
        ShowIndex = lane;
        SpownL = left;
        SpownR = right;
        Object()->SetActive(true);
        Object()->SetPosition(left->Position());
        Object()->SetParent(left);
        rootTrans->SetLocalScale(Vec3(1));
        npcHentai->SetColor(palette::kWhite);
        ShowRogue(type == NPCtype::hentai);
        StartMove();
    }

    void StartMove() { moveCor = StartRoutine(Stroll()); }
    void StopMove() { moveCor.Cancel(); }
    void Freeze() {
        JumpSeq.Kill();
        StopMove();
    }
    Vec2 HitCenter() const { return (type == NPCtype::hentai ? npcHentai : npcNormal)->Object()->Position(); }
    void beHit();

private:
    /// Counts twice: it shortens a walk and speeds up its clock.
    static constexpr float moveSpeed = 1.75f;
    static constexpr float kDisguiseSeconds = 3, kStaySeconds = 5;
    static constexpr float kNearestStop = 0.2f, kFarthestStop = 0.8f;
    static constexpr float kShortestPause = 0.2f, kLongestPause = 0.5f;
    static constexpr float kFallSeconds = 0.5f, kHopSeconds = 0.3f;
    static constexpr int kHops = 3;

    bool IsRogue() const { return type == NPCtype::hentai || isChanged; }
    void ShowRogue(bool rogue) {
        npcNormal->Object()->SetActive(!rogue);
        npcHentai->Object()->SetActive(rogue);
    }

    Routine Stroll() {
        float shown = 0;
        while (true) {
            const float from = Object()->Position().x;
            const float to = Lerp(SpownL->Position().x, SpownR->Position().x, rng::Float(kNearestStop, kFarthestStop));
            const float span = std::abs(to - from) / moveSpeed;
            for (float progress = 0; progress < span; co_await NextFrame()) {
                Object()->SetPosition(Vec2(Lerp(from, to, progress / span), Object()->Position().y));
                progress += moveSpeed * clocks::Delta();
                shown += clocks::Delta();
                HentaiMaskToRed(shown);
            }
            if (IsRogue()) {
                if (shown > kStaySeconds) HentaiToJump();
            } else if (isChange && shown > kDisguiseSeconds) {
                ChangeToHentai();
                shown = 0;
            } else if (!isChange && shown > kStaySeconds) {
                LeaveAway();
                co_return;
            }
            const float pause = rng::Float(kShortestPause, kLongestPause);
            shown += pause;
            HentaiMaskToRed(shown);
            co_await Seconds(pause);
        }
    }

    /// A rogue starts to redden half-way through his stay, and is half red at its end.
    void HentaiMaskToRed(float count) {
        if (!IsRogue()) return;
        const float pale = Clamp01(1.5f - count / kStaySeconds);
        npcHentai->SetColor({npcHentai->color.r, pale, pale, 1});
    }

    void ChangeToHentai() {
        ShowRogue(true);
        isChanged = true;
    }

    void LeaveAway();
    void HentaiToJump();
    void Vanish();

    bool isChange = false, isChanged = false;
    int ShowIndex = 0;
    Ref<SceneObject> SpownL, SpownR;
    Sequence JumpSeq;
    Tween BeHitTwnr;
    Subscription moveCor;
};
ENUM(Level003_NPC::NPCtype, normal, hentai);
COMPONENT(Level003_NPC, FIELDS(rootTrans, npcNormal, npcHentai, type));

/// A shot that flies to the tapped point and bursts there.
class Level003_Pill : public Component {
public:
    /// The square root of its speed in world units a second.
    float flySpeed = 0;
    Ref<Image> pillImg, boomImg;
    Vec2 startPoint, target;
    Ref<Level003_MapController> controller;

    void StartFly() {
        ShowBurst(false);
        Aim(Object(), target - startPoint);
        flyCor.Cancel();
        flyCor = StartRoutine(Fly());
    }

private:
    static constexpr float kBurstSeconds = 0.15f;
    /// World units.
    static constexpr float kBurstReach = 0.7f;

    void ShowBurst(bool burst) {
        pillImg->SetEnabled(!burst);
        boomImg->SetEnabled(burst);
    }

    Routine Fly() {
        const float span = Distance(startPoint, target) / flySpeed;
        for (float progress = 0; progress < span; co_await NextFrame()) {
            Object()->SetPosition(Lerp(startPoint, target, progress / span));
            progress += flySpeed * clocks::Delta();
        }
        Object()->SetPosition(target);
        ShowBurst(true);
        DistanceCheck();
        co_await Seconds(kBurstSeconds);
        Object()->SetActive(false);
    }

    void DistanceCheck();

    Subscription flyCor;
};
COMPONENT(Level003_Pill, FIELDS(flySpeed, pillImg, boomImg));

/// The gallery: sends people into four lanes and fires the cannon at taps. Hitting the last of them once he has
/// dropped his disguise wins.
class Level003_MapController : public Component {
public:
    int spownCount = 0;
    Ref<Image> clickArea;
    Ref<SceneObject> artillery, pillSpownPoint, npcSpownPoint;
    /// The left and the right end of each lane in turn.
    List<Ref<SceneObject>> spownPoints;
    /// The passer-by, then the rogue.
    List<Ref<SceneObject>> npcs;
    Ref<SceneObject> pillObj;
    Ref<NodeController_Ex> SuccessNode, FailedNode;

    /// Those who can be hit.
    List<Ref<Level003_NPC>> showingNpc;

    void FreeLane(int lane) { ShowFlag[lane] = false; }
    void GameSuccess() { Finish(SuccessNode); }
    void GameOver() { Finish(FailedNode); }

private:
    static constexpr int kLanes = 4, kPills = 20, kPeopleOfAKind = 10;
    static constexpr int kOnePasserByIn = 4;
    static constexpr float kSpawnSeconds = 0.5f;

    void OnCreate() override {
        const auto relay = NEKToolScripts::EventTriggerListener::Get(clickArea->Object());
        relay->onClick.Subscribe(this, [this](const PointerEvent& event) { Fire(event); });
        pillPool.Fill(pillObj, pillSpownPoint, kPills);
        NNPCPool.Fill(npcs[0], npcSpownPoint, kPeopleOfAKind);
        HNPCPool.Fill(npcs[1], npcSpownPoint, kPeopleOfAKind);
    }

    void OnStart() override { SpownCor = StartRoutine(SendPeople()); }

    Routine SendPeople() {
        while (SpownedCount < spownCount) {
            const bool last = SpownedCount == spownCount - 1;
            Spown(last, last);
            co_await Seconds(kSpawnSeconds);
        }
    }

    /// Does nothing when the lane that it draws is taken.
    void Spown(bool isSpownN, bool isChange) {
        const int lane = rng::Int(0, kLanes);
        if (ShowFlag[lane]) return;
        ShowFlag[lane] = true;
        const bool passerBy = rng::Int(0, kOnePasserByIn) == 0 || isSpownN;
        const Ref<Level003_NPC> person = (passerBy ? NNPCPool : HNPCPool).Take();
        showingNpc.push_back(person);
        ++SpownedCount;
        person->controller = this;
        person->Enter(lane, spownPoints[2 * lane], spownPoints[2 * lane + 1], isChange);
    }

    void Fire(const PointerEvent& event) {
        const Vec2 point = event.WorldPosition();
        Aim(artillery, point - Vec2(artillery->Position()));
        ShootPill(point.x, point.y);
    }

    void ShootPill(float x, float y) {
        const Ref<Level003_Pill> pill = pillPool.Take();
        pill->Object()->SetActive(true);
        pill->controller = this;
        pill->startPoint = artillery->Position();
        pill->target = {x, y};
        pill->StartFly();
    }

    /// The first result stands, although falls and jumps that are under way still end and report theirs.
    void Finish(Ref<NodeController_Ex> result) {
        if (std::exchange(isGameover, true)) return;
        SpownCor.Cancel();
        for (const Ref<Level003_NPC>& person : showingNpc) person->Freeze();
        for (const Ref<Level003_Pill>& pill : pillPool) pill->StopAllRoutines();
        result->CheckCompletion();
    }

    List<bool> ShowFlag = List<bool>(kLanes, false);
    Ring<Level003_Pill> pillPool;
    Ring<Level003_NPC> NNPCPool, HNPCPool;
    bool isGameover = false;
    int SpownedCount = 0;
    Subscription SpownCor;
};
COMPONENT(Level003_MapController, FIELDS(spownCount, clickArea, artillery, pillSpownPoint, npcSpownPoint, spownPoints,
                                         npcs, pillObj, SuccessNode, FailedNode));

void Level003_NPC::beHit() {
    if (BeHitTwnr.IsAlive()) return;  // a second fall would free the lane under whoever has taken it since
    StopMove();
    BeHitTwnr = tween::ScaleY(rootTrans, 0, kFallSeconds).Ease(Ease::OutBounce).OnComplete(this, [this] {
        controller->showingNpc.Remove(this);
        Vanish();
        if (isChanged) return controller->GameSuccess();
        if (type == NPCtype::normal) controller->GameOver();
    });
}

void Level003_NPC::LeaveAway() {
    controller->showingNpc.Remove(this);
    const float exit = SpownR->Position().x;
    tween::MoveX(Object(), exit, std::abs(Object()->Position().x - exit) / moveSpeed)
        .Ease(Ease::InBack)
        .OnComplete(this, [this] { Vanish(); });
}

void Level003_NPC::HentaiToJump() {
    npcHentai->SetColor(palette::kWhite);
    JumpSeq = tween::NewSequence(this);
    for (const float facing : {-1.0f, 1.0f}) {
        JumpSeq.AppendCallback([this, facing] {
                   npcHentai->Object()->SetLocalScale({facing, 1, 1});
               })
            .AppendInterval(kHopSeconds);
    }
    JumpSeq.Loops(kHops).OnComplete(this, [this] { controller->GameOver(); });
}

void Level003_NPC::Vanish() {
    controller->FreeLane(ShowIndex);
    Object()->SetActive(false);
}

void Level003_Pill::DistanceCheck() {
    for (const Ref<Level003_NPC>& person : controller->showingNpc) {
        if (Distance(person->HitCenter(), Object()->Position()) < kBurstReach) person->beHit();
    }
}
