/*
 * Runs bodies and colliders over simulated time and checks where they end up and which contacts
 * they report. Hear listens for six kinds of contact and writes them as lines such as "Floor
 * rests", dropping repeats in a row, since a lasting contact is reported again and again.
 */
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class PhysicsTest : public EngineTest {
protected:
    void Hear(const std::string& name) {
        // Indexed by the value of Contact: the first three are trigger contacts, the last three
        // collisions.
        constexpr const char* kNames[] = {"enters", "stays", "exits", "hits", "rests", "leaves"};
        for (int kind = 0; kind < 6; ++kind) {
            Get<Component>(name)->OnContact(
                static_cast<Contact>(kind), [this, verb = kNames[kind]](Ref<Collider2D> other) {
                    if (const std::string line = other->Name() + " " + verb; heard.empty() || heard.back() != line)
                        heard.push_back(line);
                });
        }
    }

    List<std::string> heard;
};

TEST_F(PhysicsTest, ABodyFallsRestsExactlyAndFallsOnWhenItsFloorGoes) {
    Place(R"(
- {name: Floor, at: [0, -200], size: [600, 100], scale: [-1, 1], with: [BoxCollider2D]}
- {name: Crate, with: [Rigidbody2D], children: [{size: 50, scale: 2, with: [BoxCollider2D]}]})");
    Hear("Crate");
    player.Wait(3);
    // The floor's top is at -200 + 50 = -150 and the child's collider is 50 * 2 = 100 high, so the
    // crate's centre rests at -150 + 50 = -100.
    EXPECT_NEAR(Get("Crate")->LocalPosition().y, -100, 2);
    EXPECT_EQ(Get<Rigidbody2D>("Crate")->velocity, Vec2(0));

    Get<Rigidbody2D>("Crate")->AddForce({0, 200});
    player.Wait(0.3f);
    EXPECT_GT(Get("Crate")->LocalPosition().y, -50);
    player.Wait(3);
    heard.clear();
    player.Wait(0.1f);
    Get<Collider2D>("Floor")->SetEnabled(false);
    player.Wait(1);
    EXPECT_THAT(heard, ElementsAre("Floor rests", "Floor leaves"));
    EXPECT_LT(Get("Crate")->LocalPosition().y, -400);
}

TEST_F(PhysicsTest, TriggersSeeThingsMovedByHandAndFollowAHollowOutline) {
    Place(R"(
- name: Cup
  with: [PolygonCollider2D: {isTrigger: true, points: [[-100, 100], [-100, -100], [100, -100], [100, 100], [80, 100], [80, -80], [-80, -80], [-80, 100]]}]
- {name: Pea, size: 20, with: [CircleCollider2D, Rigidbody2D: {isKinematic: true}]})");
    Hear("Cup");
    player.Wait(0.1f);
    EXPECT_THAT(heard, testing::IsEmpty());
    // At 0 the pea sat in the hollow. The cup's right wall runs from x = 80 to 100, so 90 is
    // inside it.
    Get("Pea")->SetLocalX(90);
    player.Wait(0.1f);
    Get("Pea")->SetScale(0);
    player.Wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("Pea enters", "Pea stays", "Pea exits"));
}

TEST_F(PhysicsTest, EverythingMayChangeInsideAContact) {
    Place(R"(
- {name: Floor, at: [0, -200], size: [600, 100], with: [BoxCollider2D]}
- {name: Ball, size: 50, with: [CircleCollider2D, Rigidbody2D: {continuous: true, velocity: [0, -80]}]})");
    Get<Component>("Floor")->OnContact(Contact::CollisionEnter, [this](Ref<Collider2D> ball) {
        ball->isTrigger = ball->Body()->isKinematic = true;
        ball->Body()->velocity = {};
        ball->Object()->SetParent(Get("Floor"));
        Get<Collider2D>("Floor")->SetEnabled(false);
    });
    player.Wait(1);
    // The height is now relative to Floor, the new parent: half the floor's 100 plus the ball's
    // radius of 25 make 75.
    EXPECT_NEAR(Get("Ball")->LocalPosition().y, 75, 2);
    Get("Floor")->Destroy();
    player.Wait(0.1f);
}

TEST_F(PhysicsTest, AColliderTakesThePressWhereNoGraphicDoes) {
    Place("- {name: Ball, size: 100, with: [CircleCollider2D, EventTrigger: {onDown: .Rotate(1), onUp: .Rotate(10)}]}");
    player.Tap({45, 45});
    player.Tap({20, 20});
    // The tap at (45, 45) is about 64 from the centre, outside the radius of 50, and (20, 20) is
    // about 28 away. So one press counts, with 1 on down and 10 on up.
    EXPECT_EQ(Get("Ball")->LocalAngle(), 11);
}

}  // namespace
