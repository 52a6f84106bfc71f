#include "playtest/walkthrough.h"

namespace {

bool Dealt() { return !Player::Sees("CupCover"); }

float Height(std::string_view cup) { return Player::Find(cup)->LocalPosition().y; }

/// Lifts a cup once the cups stand still, and finds nothing under it.
void Lift(LevelPlayer& player, const std::string& cup) {
    player.WaitUntil(Dealt, "the cups to stand still");
    player.Tap(cup + "/Shell");
    player.ExpectWrongMark();
}

/// The lifted cup comes back down before the next deal.
void ExpectLowered(LevelPlayer& player, const std::string& cup) {
    player.WaitUntil([&] { return Height(cup + "/Shell") == 0; }, "the lifted cup to come back down", 2);
}

/// Whether the ball lies on the table top as the cups stand on it, clear of them.
bool BallOnTheTable() {
    const Rect ball = Player::ScreenRect(Player::Find("Ball"));
    for (const char* cup : {"CupA/Shell", "CupB/Shell", "CupC/Shell"}) {
        const Rect shell = Player::ScreenRect(Player::Find(cup));
        if (std::abs(ball.min.y - shell.min.y) > 3 || (ball.max.x > shell.min.x && ball.min.x < shell.max.x))
            return false;
    }
    return true;
}

}  // namespace

WALKTHROUGH(swindler_cups) {
    const auto coins = [] { return Player::FindAll("Coin").Count(); };
    const auto hand = [](const char* picture) {
        return Player::Find("Fist/Hand")->Require<Image>()->sprite == Sprite::Load(picture);
    };
    // He stands behind the table, whose cloth hides his legs, and the fist is the hand at the end of his arm.
    const Rect rogue = Player::ScreenRect(player.Find("Rogue")), table = Player::ScreenRect(player.Find("Table")),
               fist = Player::ScreenRect(player.Find("Fist/Hand"));
    const Vec2 hisHand = rogue.min + rogue.Size() * Vec2(131.0f / 160, 72.0f / 250);
    player.Expect(rogue.min.y < table.max.y - 60 && rogue.min.y > table.min.y && Distance(fist.Center(), hisHand) < 10,
                  "the rogue to stand behind the table, the fist in place of his hand");
    player.Expect(BallOnTheTable(), "the ball to lie on the table before the deal");
    player.ExpectNotCleared(0.6f);
    player.WaitUntil([] { return Player::Find("Ball")->Parent() == Player::Find("CupB/Inside"); },
                     "the ball under a cup");
    player.Tap("Fist");
    player.ExpectWrongMark();
    player.Expect(player.Sees("Nothing") && hand("levels/swindler_cups/open_hand"),
                  "his hand is empty while the ball lies under the cup");
    player.Wait(1);
    player.Expect(hand("levels/swindler_cups/fist"), "he closes his fist again");

    // In the shuffle the ball flies into his fist, and peeps out of it.
    player.WaitUntil(Dealt, "the cups to stand still");
    const Ref<SceneObject> ball = Player::Find("Ball"), grip = Player::Find("Fist/Grip");
    player.Expect(ball->Parent() == grip && glm::distance(ball->Position(), grip->Position()) < 0.05f,
                  "the ball in his fist");

    // Only one cup goes up at a time, and the one the ball went under is as empty as the others.
    player.Tap("CupB/Shell");
    player.Tap("CupA/Shell");
    player.Wait(0.2f);
    player.Expect(Height("CupA/Shell") == 0 && Height("CupB/Shell") > 80, "the second cup stays down");
    player.Expect(Player::Find("CupB/Inside")->ChildCount() == 0, "nothing lies under the cup");
    player.ExpectWrongMark();
    player.Shot("empty");
    player.WaitUntil([&] { return coins() == 1; }, "the rogue to take a coin");
    player.Expect(player.Reads("再来一局"), "he asks for another game");
    player.Wait(0.3f);
    player.Shot("coin");
    ExpectLowered(player, "CupB");

    // He deals again from the start: the ball back on the table, his hand empty, his grin gone.
    player.WaitUntil([] { return Player::Find("Ball")->Parent() == Player::Find("Felt") && BallOnTheTable(); },
                     "the ball back on the table");
    player.Tap("Fist");
    player.ExpectWrongMark();
    player.WaitUntil([] { return Player::Find("Ball")->Parent() == Player::Find("CupB/Inside"); },
                     "the ball under a cup again");
    player.Expect(player.Find("Rogue")->Require<Image>()->sprite == Sprite::Load("people/rogue"),
                  "no grin while he deals");

    // Three coins lost, and it starts again.
    Lift(player, "CupC");
    player.WaitUntil([&] { return coins() == 2; }, "a second coin on his pile");
    const List<Ref<SceneObject>> pile = Player::FindAll("Coin");
    player.Expect(pile[1]->Position().y > pile[0]->Position().y, "the pile grows");
    ExpectLowered(player, "CupC");
    Lift(player, "CupA");
    player.ExpectRestarted();
    player.Expect(coins() == 0, "the coins are back with the player");

    Lift(player, "CupA");
    ExpectLowered(player, "CupA");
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
