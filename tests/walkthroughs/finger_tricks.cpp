/*
 * Plays six levels that depend on how a finger moves or stays: rubbing, slicing, holding, pulling
 * fast and circling. Near misses come first, such as a cut the wrong way, a hold that is too short
 * or a pull that is too slow, and the right gesture follows. Several blocks go on after
 * ExpectCleared to check the ending that the level plays, so their waits are tied to its timing.
 * Small lambdas read positions, angles and sprites afresh at each call.
 */
#include "playtest/walkthrough.h"

WALKTHROUGH(polar_bear) {
    player.Tap("Panda");
    player.ExpectWrongMark();
    player.Tap("Mud");
    player.ExpectWrongMark();
    // A short rub leaves some mud on, which the next tap needs: it has to land on a bear that is
    // partly white but not yet clean.
    player.Rub("Mud", {50, 0}, 3);
    player.ExpectNotCleared();
    player.Shot("half_clean");
    player.Tap("Mud");  // white under the mud: no longer a wrong bear
    player.Wait(0.5f);
    player.Expect(!player.Sees("WrongMark"), "no mark for the bear that shows white");
    const Spot bear = "PolarBear";
    player.Press(bear);
    // Strokes go 60 to the right, then 60 to the left, without lifting the finger. The loop stops
    // once the puddle is gone; the limit of 12 keeps it from running forever if the puddle never
    // goes, and the checks below then fail.
    for (int stroke = 0; stroke < 12 && player.Sees("Puddle"); ++stroke) {
        player.MoveTo(bear.Offset(stroke % 2 == 0 ? 60 : -60, 0), 0.1f);
    }
    player.Release();
    player.WaitUntil([] { return Player::Find("Fur")->LocalPosition().y > 20; }, "the clean bear to jump for joy", 1);
    player.Expect(!player.Sees("Mud") && !player.Sees("Puddle"), "the mud and its puddle gone");
    // The same tap brought a wrong mark at the start.
    player.Tap("Panda");
    player.Expect(!player.Sees("WrongMark"), "once the bear is clean, nothing else answers");
    player.ExpectCleared();
}

WALKTHROUGH(two_doughnuts) {
    const Spot eight = "Eight";
    player.Tap("Counter");
    player.ExpectWrongMark();
    // This cut runs from top to bottom and is refused. The one that wins goes sideways through the
    // middle of the 8 and leaves one ring above and one below.
    player.Drag(eight.Offset(0, 60), eight.Offset(0, -140));
    player.ExpectWrongMark();
    player.Tap(eight);
    player.ExpectWrongMark();
    player.Drag(eight.Offset(-110, 0), eight.Offset(110, 0));
    player.Tap("Chef");
    player.Expect(!Player::Reads("卖光"), "once cut, nothing is sold out");
    player.ExpectCleared();
    // The two halves of the 8 roll down, one to each child, and both are glad.
    const auto near = [](const char* half, const char* child) {
        return Distance(Spot(half).OnScreen(), Spot(child).OnScreen()) < 120;
    };
    const auto glad = [](const char* child, const char* picture) {
        // Gladness is read from the picture on show, which must equal the sprite loaded from the
        // given path.
        return Player::Find(child)->Require<Image>()->sprite == Sprite::Load(picture);
    };
    // The halves have to arrive before the faces are looked at, so the two waits stay in this
    // order.
    player.WaitUntil([&] { return near("UpperHalf", "Girl") && near("LowerHalf", "Boy"); }, "a doughnut for each", 2);
    player.WaitUntil([&] { return glad("Girl", "people/girl_happy") && glad("Boy", "people/boy_happy"); },
                     "both children glad", 2);
}

WALKTHROUGH(hiccups) {
    player.WaitUntil(
        [] {
            const Ref<SceneObject> nose = Player::Find("Nose");
            // Less green in the tint makes the nose redder, and the size has to grow in the same
            // frame.
            return nose->LocalScale().x > 1.1f && nose->Require<Image>()->color.g < 0.9f;
        },
        "a hiccup to flare the nose red");
    player.Shot("snort");
    // Each cure gets its own reply, and picking up the next one hushes the last.
    const auto tryCure = [&](const char* cure, std::string_view reply, std::string_view last) {
        // The cure is lifted clear and held there while the last reply is checked, before it
        // reaches the face and brings a new one. On the first try there is no earlier reply, so an
        // empty string skips the check.
        player.Press(cure);
        player.MoveTo(Spot(cure).Offset(0, 60), 0.2f);
        player.Expect(last.empty() || !Player::Reads(last), "the next try hushes the last reply");
        player.MoveTo("Face");
        player.Release();
        player.ExpectWrongMark();
        player.Expect(Player::Reads(reply), "a reply of its own");
    };
    tryCure("Water", "喝了水", "");
    tryCure("Apple", "吃了", "喝了水");
    tryCure("Mouse", "不怕老鼠", "吃了");
    player.Shot("mouse");
    // Water is tried a second time to show that a used cure can be picked up again and still
    // answers.
    tryCure("Water", "喝了水", "不怕老鼠");
    // Holding the nose is the right idea, but 1.5 is too short. The later press is kept down past
    // 2 and on until the level clears.
    player.Hold("Nose", 1.5f);
    player.Expect(!Player::Reads("喝了水"), "he says nothing while he holds his breath");
    player.ExpectNotCleared();
    player.Press("Nose");
    player.ExpectNotCleared(2);
    player.Shot("holding");
    player.ExpectCleared();
    // The finger lifts only after the clear, and the wait gives a hiccup time to come back if one
    // were going to.
    player.Release();
    player.Wait(1.5f);
    player.Expect(player.Sees("Relief") && !player.Sees("Hic"), "letting go after the cure brings no hiccup back");
}

WALKTHROUGH(rabbit_ears) {
    const Ref<SceneObject> storm = player.Find("Storm");
    const float still = storm->LocalAngle();
    player.WaitUntil([&] { return storm->LocalAngle() != still; }, "the storm to rumble", 0.3f);
    player.Tap(storm);
    player.ExpectWrongMark();
    // Each ear is held alone first, since covering one must not be enough.
    player.Hold("LeftEar", 1);
    player.Expect(player.Reads("另一只还听得见"), "the rabbit to hear on with the other ear");
    player.Hold("RightEar", 1);
    player.ExpectNotCleared();
    // The resting angles have to be read before the fingers go down again, as the folded ears are
    // measured against them.
    const float left = player.Find("LeftEar")->LocalAngle(), right = player.Find("RightEar")->LocalAngle();
    // Pin leaves a finger on the left ear, so the press on the right one makes two at once.
    player.Pin("LeftEar");
    player.Shot("one_ear");
    player.Press("RightEar");
    player.ExpectCleared();
    player.Expect(std::abs(DeltaAngle(left, player.Find("LeftEar")->LocalAngle())) > 60 &&
                      std::abs(DeltaAngle(right, player.Find("RightEar")->LocalAngle())) > 60,
                  "both ears folded down over its eyes");
    player.Expect(player.Find("Rabbit")->GetComponent<Image>()->sprite == Sprite::Load("levels/rabbit_ears/asleep") &&
                      player.Sees("Snore") && !player.Sees("Thunder"),
                  "it asleep and snoring, with the thunder unheard");
}

WALKTHROUGH(tablecloth) {
    // DeltaAngle from 0 gives a signed turn, so a goblet whose angle is stored as 285 reads as
    // -75, which the check on the right goblet relies on.
    const auto angleOf = [](const char* name) { return DeltaAngle(0, Player::Find(name)->LocalAngle()); };
    const auto chefLooks = [](const std::string& sprite) {
        return Player::Find("Chef")->GetComponent<Image>()->sprite == Sprite::Load(sprite);
    };
    player.Tap("Teapot");
    player.ExpectWrongMark();
    // The winning pull has the same target but takes 0.15 instead of 1, so speed alone decides.
    player.Drag("Cloth", {250, -190}, 1);
    player.ExpectWrongMark();
    player.Wait(0.5f);
    player.Shot("toppled");
    player.Expect(std::abs(angleOf("LeftGoblet") - 75) < 1 && std::abs(angleOf("Teapot") - 30) < 1 &&
                      std::abs(angleOf("RightGoblet") + 75) < 1 && chefLooks("people/chef_surprised"),
                  "everything on the table knocked over, and the chef aghast");
    const Vec2 pulled = Spot("Cloth").OnScreen();
    // The cloth no longer answers after the failed pull. The level has to restart before the quick
    // pull can be tried.
    player.Drag("Cloth", {0, -190}, 0.3f);
    player.Expect(Distance(Spot("Cloth").OnScreen(), pulled) < 1, "a cloth once pulled stays where it was left");
    player.ExpectRestarted();
    player.Drag("Cloth", {250, -190}, 0.15f);
    player.Wait(0.2f);
    player.Expect(player.Sees("Whoosh") && Spot("Cloth").OnScreen().x > Spot(400, 0).OnScreen().x,
                  "the cloth whooshes off to the right");
    player.ExpectCleared();
    player.Expect(!player.Sees("Cloth") && chefLooks("people/chef_happy") && std::abs(angleOf("LeftGoblet")) < 1 &&
                      std::abs(angleOf("Teapot")) < 1 && std::abs(angleOf("RightGoblet")) < 1,
                  "the crockery left standing on the bare table, and the chef glad");
}

WALKTHROUGH(umbrella_boat) {
    const auto turn = [&](float degrees) {
        // The grip is 100 to the side of the umbrella's centre, which gives the finger a radius to
        // circle on.
        player.Press(Spot("Umbrella").Offset(100, 0));
        player.Circle("Umbrella", degrees, 1);
        player.Release();
    };
    const Ref<SceneObject> umbrella = player.Find("Umbrella"), cat = player.Find("Cat");
    const auto at = [](const Ref<SceneObject>& thing, Vec2 place) {
        return Distance(Vec2(thing->LocalPosition()), place) < 1;
    };
    // Both starting places are read before any gesture, to tell later whether something has moved.
    const Vec2 hanging = umbrella->LocalPosition(), onTheBank = cat->LocalPosition();
    const Vec2 moored = player.Find("Mooring")->LocalPosition();
    player.Drag("Cat", "River");
    player.ExpectWrongMark();
    turn(100);
    player.ExpectNotCleared(2.5f);
    player.Expect(at(umbrella, hanging) && at(cat, onTheBank), "a half-turned umbrella to stay where it is");
    // One turn of 100 was not enough; a second brings the sum to 200, past the half circle, and
    // the umbrella settles at 180.
    turn(100);
    player.Wait(0.8f);
    player.Expect(at(umbrella, moored) && std::abs(DeltaAngle(umbrella->LocalAngle(), 180)) < 0.5f,
                  "the umbrella, upside down, floats on the river");
    player.Wait(0.4f);
    // This has to be checked before the boat sets off. The lower sibling index puts the cat behind
    // the umbrella's picture, so it seems to sit inside.
    player.Expect(std::abs(cat->LocalPosition().y + 255) < 1 && cat->LocalPosition().x > -110 &&
                      cat->SiblingIndex() < umbrella->SiblingIndex(),
                  "the cat hops in, and sits inside it");
    player.ExpectCleared();
    player.Wait(0.6f);
    // The umbrella must end 130 to the right of its mooring, with the cat moved along too.
    player.Expect(at(umbrella, moored + Vec2(130, 0)) && at(cat, {30, -255}), "the cat sails across in it");
}
