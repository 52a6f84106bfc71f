/*
 * Plays six levels won by dragging, cutting or rubbing, one to a WALKTHROUGH block, by sending
 * gestures through the player and checking the scene after them. Wrong answers come first and must
 * bring the wrong mark or leave the level uncleared; the winning move follows in the same scene.
 * Order therefore matters: later gestures start from what the failed ones left behind, and
 * positions read before a move are compared with those read after it.
 */
#include "playtest/walkthrough.h"

WALKTHROUGH(new_year_queue) {
    const auto hang = [&](const char* animal, int lantern, float seconds = 0.5f) {
        player.Drag(animal, Format("Lantern{}", lantern), seconds);
        player.Wait(0.4f);
    };
    constexpr float kFlick = 0.05f;
    const Vec2 home = Spot("Cow").OnScreen();
    // A medal picked up is carried over the others.
    const Spot mouse = Spot("Mouse").OnScreen() - screen::Center();
    // The mouse's place was kept as a point, not a name: once the medal is carried, its name leads
    // to wherever the finger has taken it, and it could not be brought back.
    player.Press(mouse);
    player.MoveTo("Sheep");
    // A hit test at the sheep's own centre has to find the mouse, which shows that the carried
    // medal lies in front.
    player.Expect(input::HitTest(Spot("Sheep").OnScreen()) == player.Find("Mouse"), "the mouse to show over the sheep");
    player.MoveTo(mouse);
    player.Release();
    player.Wait(0.5f);
    int lantern = 0;
    // The count is raised before use, so Mouse goes to Lantern1 and Cow to Lantern6. This order by
    // size is the tempting wrong answer.
    for (const char* bySize : {"Mouse", "Hen", "Rabbit", "Sheep", "Dog", "Cow"}) hang(bySize, ++lantern);
    player.ExpectWrongMark();

    // The answer is the order of the Chinese zodiac: Mouse, Cow, Rabbit, Sheep, Hen, Dog. Rabbit
    // and Sheep already hang at 3 and 4, so they are left alone. Dog takes Lantern6 from Cow,
    // which has to land back at the place read before the first drag.
    hang("Hen", 5, kFlick);
    hang("Dog", 6, kFlick);
    Player::Expect(Distance(Spot("Cow").OnScreen(), home) < 1, "the cow is pushed back home");
    // Mouse goes to the lantern it was given before, which must not clear the level while Cow is
    // still off the lanterns.
    hang("Mouse", 1, kFlick);
    player.ExpectNotCleared(1);
    hang("Cow", 2, kFlick);
    player.ExpectCleared();
}

WALKTHROUGH(sheep_tower) {
    const auto stack = [&](const char* rider, const char* carrier) {
        player.Drag(rider, Spot(carrier).Offset(10, 190));
        player.Wait(1);
    };
    stack("Ram", "Fluffy");
    player.ExpectWrongMark();
    Player::Expect(Player::Sees("Flattened"), "the fluffy sheep gives way");
    player.Shot("flattened");
    // Read after the sheep is flattened, so that the drag is measured against where it lies now.
    const Vec2 pinned = Spot("Fluffy").OnScreen();
    player.Drag(Spot("Fluffy").Offset(0, -30), Spot("Fluffy").Offset(0, 300));
    Player::Expect(Distance(Spot("Fluffy").OnScreen(), pinned) < 1, "a flattened sheep cannot be picked up");

    stack("Ram", "Ewe");
    Player::Expect(!Player::Sees("Flattened"), "it gets up again");
    // The height is taken relative to the ewe, so it shows how far her back sinks wherever she
    // stands. It is read with the ram alone, must drop by more than 20 under a second rider, and
    // must return to within 1 when that rider leaves.
    const auto rideHeight = [] { return Spot("Ram").OnScreen().y - Spot("Ewe").OnScreen().y; };
    const float onHerBack = rideHeight();
    stack("Fluffy", "Ram");
    player.ExpectWrongMark();
    Player::Expect(rideHeight() < onHerBack - 20, "the ewe gives way under two, and the ram sinks with her");
    player.Drag(Spot("Fluffy").Offset(0, -30), {-85, -340});
    player.Wait(0.5f);
    Player::Expect(!Player::Sees("Flattened") && std::abs(rideHeight() - onHerBack) < 1,
                   "she stands up with him on her back");
    player.Drag("Shorn", {350, -340});
    // Spot(266, 0) turns the meadow's limit into screen coordinates, the same measure as the
    // sheep's position. The drag aimed further out, at 350.
    Player::Expect(Spot("Shorn").OnScreen().x < Spot(266, 0).OnScreen().x, "a sheep stays on the meadow");
    stack("Ram", "Shorn");
    stack("Fluffy", "Ewe");
    player.ExpectNotCleared(1);
    // Two pairs stand ready, Ram on Shorn and Fluffy on Ewe. Setting Ewe on Ram joins them into
    // Shorn, Ram, Ewe, Fluffy from the ground up.
    stack("Ewe", "Ram");
    player.ExpectCleared();
}

WALKTHROUGH(baby_photo) {
    // Each photo but the egg is turned away at the frame, and goes back on the pile.
    const auto refused = [&] {
        player.Drag("Pile", "PhotoFrame");
        player.ExpectWrongMark();
        player.Wait(0.5f);
        player.Expect(player.Reads("不是这一张哦"), "the hen to say it is not that one");
    };
    refused();  // the chick on top
    player.Tap("Pile");
    refused();  // the hen
    player.Shot("refused");
    player.Tap("Pile");
    refused();  // the bird
    // Two taps pass over the egg without offering it. The pile runs chick, hen, bird, egg, duck,
    // so from the duck four taps lead through chick, hen and bird to the egg.
    player.Tap("Pile");
    player.Tap("Pile");
    refused();                                             // the duck, under the egg
    for (int tap = 0; tap < 4; ++tap) player.Tap("Pile");  // round again to the egg
    player.Drag("Pile", Spot("Pile").Offset(200, 0));
    player.ExpectNotCleared(1);
    player.Drag("Pile", "PhotoFrame");
    player.ExpectCleared();
}

WALKTHROUGH(third_worm) {
    player.Drag("Twig", "LeftChick");
    player.ExpectWrongMark();
    player.Drag("LeftWorm", "LeftChick");
    player.Drag("RightWorm", "LeftChick");
    player.Wait(0.5f);
    // The worm just offered to the chick that had already been fed must still be there to drag to
    // the next one.
    player.Drag("RightWorm", "MiddleChick");
    player.ExpectNotCleared();
    player.Shot("angry");
    // Both worms are used up and the right chick has none. The 3 gives itself away by tilting, so
    // any angle other than zero counts.
    player.WaitUntil([] { return Player::Find("NumberWorm")->LocalAngle() != 0; }, "the 3 on the sign to fidget", 6);
    player.Drag("NumberWorm", "RightChick");
    player.ExpectCleared();
}

WALKTHROUGH(big_cheese) {
    const Spot mark = "CutMark";
    player.Drag("Cheese", "MouseHole");
    player.ExpectWrongMark();
    player.Expect(player.Reads("太大啦"), "the mouse to find it too big");
    // Too low, too short, too steep.
    for (const auto& [from, to] :
         {std::pair<Vec2, Vec2>{{-120, -30}, {120, -30}}, {{-55, 0}, {55, 0}}, {{-77, -65}, {77, 65}}}) {
        // The first stroke runs 30 below the mark, the second is 110 wide, and the third climbs
        // 130 over 154, about 40 degrees. The good cut further down is 260 wide, falls by 20 and
        // passes 5 above the mark.
        player.Drag(mark.Offset(from.x, from.y), mark.Offset(to.x, to.y));
        player.ExpectWrongMark();
    }
    player.Wait(1);
    player.Drag(mark.Offset(-130, 15), mark.Offset(130, -5));
    player.Wait(0.3f);
    player.Expect(!player.Sees("WrongMark") && !player.Sees("CutMark"), "the cut to part the cheese along its holes");
    player.ExpectNotCleared(1);
    player.Shot("cut");
    player.Drag("CheeseBase", "MouseHole");
    player.ExpectWrongMark();
    // The tip goes no further than the kitchen's edge.
    player.Press("CheeseTip");
    player.MoveTo({340, 320});
    // Read while the finger is still down at (340, 320), so it shows the limit on carrying and not
    // a place the tip returned to after release.
    const Vec3 held = player.Find("CheeseTip")->LocalPosition();
    player.Expect(held.x <= 271 && held.y <= 261, "the tip to stay in the kitchen");
    player.MoveTo("MouseHole");
    player.Release();
    player.ExpectCleared();
    player.Expect(player.Sees("Heart"), "the mouse glad of it");
}

WALKTHROUGH(santa_steps) {
    player.Tap("Santa");
    player.ExpectWrongMark();
    const auto ball = [] {
        const Ref<SceneObject> ball = Player::Find("Ball");
        return std::pair(ball->Require<Image>()->color.a, ball->LocalScale().x);
    };
    player.Rub("Drift", {40, 0}, 1);
    // The bindings keep the first rub's values, while later calls to ball() read the scene again
    // and can be compared with them.
    const auto [firstAlpha, firstSize] = ball();
    player.Expect(firstAlpha >= 0.9f && firstSize < 0.5f, "the first rub brings out a small ball");
    player.Drag("Snowball", "Doorstep");
    player.ExpectNotCleared(3);
    player.Expect(ball().second > firstSize, "a drag on the pile before the ball is made rolls it bigger");
    player.Shot("half");
    player.Rub("Drift", {60, 0}, 12);
    // Pushed briskly along the snow from the edge of the pile, not lifted to where it comes to rest.
    player.Drag(Spot("Drift").Offset(-90, -20), Spot("Drift").Offset(170, -20), 0.25f);
    player.ExpectCleared();
}
