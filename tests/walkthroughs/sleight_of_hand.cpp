#include "playtest/walkthrough.h"

namespace {

bool Dealt() { return !Player::Sees("CupCover"); }

float Height(std::string_view cup) { return Player::Find(cup)->LocalPosition().y; }

/// Lifts the cup that the ball went under, as someone who followed it would.
void LiftFollowed(LevelPlayer& player) {
    player.WaitUntil(Dealt, "the cups to stand still");
    player.Tap("CupB/Shell");
    player.ExpectWrongMark();
}

}  // namespace

WALKTHROUGH(swindler_cups) {
    player.ExpectNotCleared(0.6f);
    player.WaitUntil([] { return Player::Find("Ball")->Parent() == Player::Find("CupB/Inside"); },
                     "the ball under a cup");
    player.Tap("Fist");
    player.ExpectWrongMark();
    player.Expect(player.Sees("Nothing"), "his hand is empty while the ball lies under the cup");

    // In the shuffle the ball flies into his fist, and peeps out of it.
    player.WaitUntil(Dealt, "the cups to stand still");
    const Ref<SceneObject> ball = Player::Find("Ball"), grip = Player::Find("Fist/Grip");
    player.Expect(ball->Parent() == grip && glm::distance(ball->Position(), grip->Position()) < 0.05f,
                  "the ball in his fist");

    // Only one cup goes up at a time, and the one the ball went under is as empty as the others.
    player.Tap("CupB/Shell");
    player.Tap("CupA/Shell");
    player.Wait(0.2f);
    player.Expect(Height("CupA/Shell") == 0 && Height("CupB/Shell") > 100, "the second cup stays down");
    player.Expect(Player::Find("CupB/Inside")->ChildCount() == 0, "nothing lies under the cup");
    player.ExpectWrongMark();
    player.Shot("empty");
    player.WaitUntil([] { return Player::FindAll("Coin").Count() == 1; }, "the rogue to take a coin");
    player.Wait(0.3f);
    player.Shot("coin");

    // Three coins lost, and it starts again.
    LiftFollowed(player);
    player.WaitUntil([] { return Player::FindAll("Coin").Count() == 2; }, "a second coin on his pile");
    LiftFollowed(player);
    player.ExpectRestarted();
    player.Expect(Player::FindAll("Coin").empty(), "the coins are back with the player");

    player.WaitUntil(Dealt, "the cups to stand still");
    player.Tap("Fist");
    player.ExpectCleared();
}

WALKTHROUGH(ladybird_dice) {
    const auto die = [] { return Player::Find("Die"); };
    const auto face = [&] {
        const List<Ref<SceneObject>> faces = Player::Find("Faces")->Children();
        return *std::ranges::find_if(faces, &SceneObject::IsActive);
    };
    // A roll hops the die up, flicks its faces by one after another and lands it on another one.
    const auto roll = [&] {
        const float rest = die()->LocalPosition().y;
        bool hopped = false;
        int flicks = 0;
        Ref<SceneObject> shown = face();
        player.Tap("Die");
        player.WaitUntil(
            [&] {
                hopped = hopped || die()->LocalPosition().y > rest + 30;
                if (face() != shown) ++flicks, shown = face();
                return hopped && flicks == 4;
            },
            "the die to hop and tumble onto a face", 1);
    };
    player.ExpectNotCleared();
    bool turned = false;
    for (int rolls = 0; rolls < 3 || (!turned && rolls < 10); ++rolls) {
        const float angle = die()->LocalAngle();
        roll();
        player.ExpectWrongMark();
        turned = turned || std::abs(DeltaAngle(angle, die()->LocalAngle())) > 45;
    }
    player.Expect(turned, "the die to land turned now and then");
    player.Shot("rolled");
    player.Drag("Ladybird", "Die");
    player.WaitFor("Sitting");
    player.Wait(0.4f);
    player.Shot("perched");
    roll();
    player.ExpectCleared();
    const float angle = player.Find("Die")->LocalAngle();
    player.Expect(std::abs(std::remainder(angle, 90.0f)) < 0.5f, "the die to land on a face, not on a corner");
}
