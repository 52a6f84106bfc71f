/*
 * The player drags monsters onto one another to merge them, then presses start, and the plane
 * shoots at what is left. Level092_AllControll builds the monsters and a ring of shots, and its
 * watcher ends the level once a monster has arrived or none is active. StartGame ends the merging,
 * sets the monsters crawling and starts the gun. A hit goes from the contact handler through
 * TakeHit to Dead, which adds the monster's core to the score label.
 */
#include "levelframework/nodes/node_controller.h"
#include "levelframework/tools/drag_and_return.h"
#include "levels/brain/homing.h"
#include "levels/brain/ring.h"

class Level092_AllControll;

/// A shot that flies straight up until it hits or is needed again.
class Level092_Ammo : public Component {
public:
    /// Local units a second.
    float flySpeed = 0;
    /// Where it waits between flights.
    Ref<SceneObject> spownParent;

    bool IsFlying() const { return flyCor.IsActive(); }
    void StartFly() { flyCor = StartRoutine(Fly()); }
    void StopFly() { flyCor.Cancel(); }
    void Hide() {
        StopFly();
        Object()->SetParent(spownParent);
        // Measured from spownParent, so the parent has to be set first.
        Object()->SetLocalPosition(Vec3(0));
        Object()->SetActive(false);
    }

private:
    Routine Fly() {
        for (;; co_await NextFrame()) Object()->SetLocalY(Object()->LocalPosition().y + flySpeed * clocks::Delta());
    }

    Subscription flyCor;
};
COMPONENT(Level092_Ammo, FIELDS(flySpeed));

/// Before the start it swallows the monsters that it is dragged over; after it, it crawls at the plane.
class Level092_Monster : public Component {
public:
    /// The score for killing it.
    int core = 0;
    /// World units a second.
    float monsterSpeed = 0;

    bool arritveFlag = false;
    Ref<SceneObject> targetRectTrans;
    Ref<Level092_AllControll> mainController;

    /// For its drag tool to call.
    void SetBeDraged(bool dragged) { BeDraged = dragged; }
    // The raycast flag does two jobs. It ends the touches, and the contact handler reads it, so a
    // monster still marked as dragged cannot swallow others that it meets on its crawl.
    void EndMerging() {
        monsterImg->SetRaycastTarget(false);
        Object()->Require<NEKToolScripts::SingleDragAndAutoBack>()->SetEnabled(false);
    }
    void StartMove() { moveCor = StartRoutine(Crawl()); }
    void StopMove() { moveCor.Cancel(); }

private:
    static constexpr int kMonstersInAGiant = 10, kGiantHp = 30, kGiantScore = 500, kMergeBonus = 20;
    static constexpr float kGiantScale = 1.5f;
    /// World units.
    static constexpr float kArrivalReach = 0.01f;

    void OnCreate() override {
        monsterImg = Object()->Require<Image>();
        OnContact(Contact::TriggerEnter, [this](Ref<Collider2D> other) {
            if (const auto shot = other->GetComponent<Level092_Ammo>()) return TakeHit(shot);
            const auto monster = other->GetComponent<Level092_Monster>();
            // Only the dragged monster of a touching pair acts, so the two cannot swallow each
            // other.
            if (monster && BeDraged && monsterImg->raycastTarget) Swallow(monster);
        });
    }

    void Swallow(Ref<Level092_Monster> other) {
        other->Hide();
        mergeCount += other->mergeCount;
        // A monster of 4 that swallows one of 6 reaches 10 and becomes a giant. From then on its
        // hp and score are fixed and not summed, so an eleventh monster changes neither.
        const bool giant = mergeCount >= kMonstersInAGiant;
        Object()->SetLocalScale(Vec3(giant ? kGiantScale : 1));
        hp = giant ? kGiantHp : hp + other->hp;
        // Below giant size, two fresh monsters with a core of 10 make one of 10 + 10 + 20 = 40,
        // with 6 hp.
        core = giant ? kGiantScore : core + other->core + kMergeBonus;
    }

    void TakeHit(Ref<Level092_Ammo> shot) {
        shot->Hide();
        // The test is for exactly 0, so one more hit, which takes hp to -1, does not score the
        // same kill twice.
        if (--hp == 0) Dead();
    }

    Routine Crawl() {
        while (!HomeIn(Object(), targetRectTrans, monsterSpeed, kArrivalReach)) co_await NextFrame();
        arritveFlag = true;
    }

    void Hide() { Object()->SetActive(false); }
    void Dead();

    int hp = 3;
    /// Itself included.
    int mergeCount = 1;
    bool BeDraged = false;
    Ref<Image> monsterImg;
    Subscription moveCor;
};
COMPONENT(Level092_Monster, FIELDS(core, monsterSpeed), OPERATIONS(SetBeDraged));

/// The board: lines the monsters up, fires the plane's gun, and wants them all dead for exactly the giant's score.
class Level092_AllControll : public Component {
public:
    Ref<SceneObject> monster, ammo;
    Ref<SceneObject> plane;
    /// The parents of waiting shots, of flying shots and of the monsters.
    Ref<SceneObject> ammoSpownPoint, ammoFlyParent, monsterSpownParent;
    int ammoPoolCount = 0, monsterSpownCount = 0;
    /// Takes the touches from the start on.
    Ref<Image> startMask;
    /// The score.
    Ref<Label> textCore;
    Ref<Button> startBtn;
    Ref<NodeController_Ex> successNode, FailedNode;

    // The label's text is the only store of the score, so whatever number it shows in the scene is
    // where the count begins.
    void AddCore(int core) { textCore->SetText(std::to_string(ParseInt(textCore->text) + core)); }

private:
    // Compared as text, and has to match kGiantScore. Counting from 0, one giant gives exactly
    // this; killing another monster with a core above 0 as well takes the score past it.
    static constexpr std::string_view kWinningScore = "500";
    static constexpr int kColumns = 5;
    static constexpr float kFirstColumnX = -200, kColumnWidth = 100, kRowHeight = 150, kSmallScale = 0.5f;
    static constexpr float kSecondsPerShot = 0.3f;

    void OnCreate() override {
        startMask->SetRaycastTarget(false);
        startBtn->onClick.Subscribe(this, [this] { StartGame(); });
        // With five columns, monster 7 gets column 2 of row 1, which is x = -200 + 100 * 2 = 0 and
        // y = 150.
        for (int i = 0; i < monsterSpownCount; ++i) AddMonster(i % kColumns, i / kColumns);
        ammoPool.Fill(ammo, ammoSpownPoint, ammoPoolCount);
        for (const Ref<Level092_Ammo>& shot : ammoPool) shot->spownParent = ammoSpownPoint;
    }

    void OnStart() override {
        // An empty list counts as all dead, so the watch begins only after OnCreate has made the
        // monsters. An arrival loses whatever the score is.
        timers::When(
            this, [this] { return HasAnyArrived() || AreAllDead(); },
            [this] { GameOver(!HasAnyArrived() && textCore->text == kWinningScore); });
    }

    void AddMonster(int column, int row) {
        const Ref<SceneObject> object = Instantiate(monster, monsterSpownParent);
        object->SetLocalPosition(
            Vec3(kFirstColumnX + kColumnWidth * static_cast<float>(column), kRowHeight * static_cast<float>(row), 0));
        object->SetLocalScale(Vec3(kSmallScale));
        const auto body = object->AddComponent<Rigidbody2D>();
        body->isKinematic = body->continuous = true;
        const auto added = object->Require<Level092_Monster>();
        added->targetRectTrans = plane;
        added->mainController = this;
        monsters.push_back(added);
        object->SetActive(true);
    }

    bool HasAnyArrived() const {
        return std::ranges::any_of(monsters, [](const auto& one) { return one->arritveFlag; });
    }
    // Swallowed monsters stay in the list but are inactive, so they count as dead here.
    bool AreAllDead() const {
        return std::ranges::none_of(monsters, [](const auto& one) { return one->Object()->IsActive(); });
    }

    void StartGame() {
        startMask->SetRaycastTarget(true);
        for (const Ref<Level092_Monster>& one : monsters) {
            one->StartMove();
            one->EndMerging();
        }
        planeShootCor = StartRoutine(KeepShooting());
    }

    Routine KeepShooting() {
        for (;; co_await Seconds(kSecondsPerShot)) ShootAmmo();
    }

    void ShootAmmo() {
        const Ref<Level092_Ammo> shot = ammoPool.Take();
        // A ring of 10 shots comes round after 10 * 0.3 = 3 seconds. A shot still in the air by
        // then is sent home first, or its next flight would begin from wherever it had got to.
        if (shot->IsFlying()) shot->Hide();
        shot->Object()->SetActive(true);
        shot->Object()->SetParent(ammoFlyParent);
        shot->StartFly();
    }

    void GameOver(bool won) {
        planeShootCor.Cancel();
        for (const Ref<Level092_Monster>& one : monsters) one->StopMove();
        for (const Ref<Level092_Ammo>& shot : ammoPool) shot->Hide();
        (won ? successNode : FailedNode)->CheckCompletion();
    }

    List<Ref<Level092_Monster>> monsters;
    Ring<Level092_Ammo> ammoPool;
    Subscription planeShootCor;
};
COMPONENT(Level092_AllControll,
          FIELDS(monster, ammo, plane, ammoSpownPoint, ammoFlyParent, monsterSpownParent, ammoPoolCount,
                 monsterSpownCount, startMask, textCore, startBtn, successNode, FailedNode));

// Defined down here because AddCore needs the controller's full type. Hiding and scoring share one
// call, so the watcher does not find the last monster gone before its core is counted.
void Level092_Monster::Dead() {
    Hide();
    mainController->AddCore(core);
}
