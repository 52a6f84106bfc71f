// Levels in which a thing is pulled long, swapped for another or peeked through.

#include "playtest/walkthrough.h"

namespace {

float YOf(const char* name) { return Player::Find(name)->Position().y * 100; }

/// How much the dark of the kitchen hides at a spot: 1 where it is black as night, 0 where the torch shines.
float DarkOver(const Spot& spot) {
    const Ref<SceneObject> dark = Player::Find("Dark"), under = input::HitTest(spot.OnScreen());
    if (!under || (under != dark && under->Parent() != dark)) return 0;
    const Ref<Image> image = under->GetComponent<Image>();
    if (!image->sprite) return image->color.a;
    const Vec2 share = *under->ScreenToLocal(spot.OnScreen()) / under->Size() + under->Pivot();
    return image->sprite->Pixels().Sample(share).a * image->color.a;
}

}  // namespace

WALKTHROUGH(stretchy_cat_window) {
    player.ExpectNotCleared(3);
    player.Tap("Cat/Body");
    player.ExpectNotCleared(1);
    player.Expect(!player.Sees("TooHigh"), "a touch on its back is no jump");
    player.Drag("Cat/Body", "Window");  // lifted, the cat only jumps and drops back
    player.ExpectWrongMark();
    player.Expect(player.Sees("TooHigh"), "the cat says it cannot jump so high");
    player.Wait(1.5f);
    const float neck = YOf("Head");
    const Vec2 face = Spot("Head").OnScreen() - screen::Center();
    player.Drag("Head", face + Vec2(0, 45));  // a pull is no pat, though the finger lifts on the head
    player.ExpectWrongMark();
    player.Expect(player.Sees("Meow"), "the cat cross at the tug");
    player.Wait(1.5f);
    player.Expect(YOf("Head") < neck + 5, "the cross cat to pull its head back in");
    player.Drag("Head", {110, 200});  // a cross cat stretches no further than a yawn
    player.ExpectWrongMark();
    player.Expect(YOf("Head") < neck + 80, "the cross cat stays short");
    player.Wait(1.5f);
    // Stroked up and down, as the tip says: the rub that ends with the head lifted pets it all the same.
    player.Rub("Head", {0, 50}, 5);
    player.WaitFor("Purring");
    player.Expect(!player.Sees("Meow") && !player.Sees("WrongMark"), "a rub taken for no tug");
    player.Shot("petted");
    player.WaitUntil([] { return !Player::Sees("Purring"); }, "the purr to die down");
    player.Tap("Head");  // a pat pleases it as well
    player.WaitFor("Purring", 1);
    // Once it purrs, a little tug no longer makes it cross.
    player.Drag("Head", Spot("Head").Offset(0, 45));
    player.Wait(0.5f);
    player.Expect(!player.Sees("Meow") && !player.Sees("WrongMark"), "the pleased cat lets its head be pulled");
    player.Drag("Head", {110, 200});
    player.WaitFor("Chirp", 1);
    player.Shot("hello");
    const auto x = [](const char* name) { return Player::Find(name)->Position().x; };
    player.Expect(x("Chirp") > x("Head") && Player::Find("Chirp")->Position().y > Player::Find("Bird")->Position().y,
                  "the bird's words over the bird, on its side of the cat");
    player.ExpectCleared();
    player.Expect(player.Find("Cat/Body")->Size().y > 450, "the whole cat is long");
}

WALKTHROUGH(stars_after_sunset) {
    const auto home = [](const char* name, Vec2 place) {
        return Distance(Vec2(Player::Find(name)->Position()) * 100.0f, place) < 5;
    };
    player.ExpectNotCleared(3);
    player.Press("Sun");
    player.MoveTo({-90, -200}, 0.5f);  // pushed down by hand, it comes as far as the hills and sticks there
    player.ExpectWrongMark();
    player.Expect(YOf("Sun") < -100 && YOf("Sun") > -140 && player.Sees("NotYet"), "the sun will not set by hand");
    const Rect sun = Player::ScreenRect(player.Find("Sun")), grumble = Player::ScreenRect(player.Find("NotYet"));
    player.Expect(grumble.min.y > sun.Center().y && grumble.min.y < sun.max.y + 60 &&
                      std::abs(grumble.min.x - sun.Center().x) < 60,
                  "the sun's bubble to stand over it, its tail at the sun");
    player.Shot("stuck");
    player.Wait(0.5f);
    player.MoveTo({-90, -300}, 0.3f);
    player.Expect(YOf("Sun") > -140, "the sun to stay stuck, pushed however hard");
    player.Release();
    player.Expect(!player.Sees("NotYet"), "the sun to say no more once it is let go and back in the sky");
    player.Wait(1);
    player.Drag("Sun", "Mountain");  // it keeps to its side of the sky, and goes back up
    player.ExpectWrongMark();
    player.Wait(1);
    player.Expect(home("Sun", {-150, 210}) && home("Mountain", {170, -40}), "the sun back in the sky");
    player.Drag("Mountain", {220, 240});  // dropped in the sky away from the sun, it goes back
    player.ExpectWrongMark();
    player.Wait(1);
    player.Expect(home("Mountain", {170, -40}) && !player.Sees("SkyNight"),
                  "still day, the mountain back in its place");
    player.Drag("Mountain", "Sun");
    player.Wait(0.4f);
    player.Shot("sunset");
    const Rect frame = Player::ScreenRect(player.Find("SkyDay"));
    bool dusk = false;
    for (int frames = 0; !player.IsCleared(); ++frames) {
        player.Expect(frames < 600, "the night to come");
        player.Frames(1);
        if (!player.Sees("SkyNight")) continue;
        dusk = dusk || player.Find("SkyNight")->Require<Image>()->color.a < 0.9f;
        const Rect night = Player::ScreenRect(player.Find("SkyNight"));
        player.Expect(night.min.x >= frame.min.x - 0.5f && night.min.y >= frame.min.y - 0.5f &&
                          night.max.x <= frame.max.x + 0.5f && night.max.y <= frame.max.y + 0.5f,
                      "the night sky to stay inside the frame of the picture");
    }
    player.Expect(dusk, "the night to fall, not to come in at a blink");
    player.ExpectCleared();
    player.Expect(home("Mountain", {170, -40}) && YOf("Sun") < -100, "the mountain comes back down onto the sun");
    player.Expect(player.Sees("SkyNight") && player.Sees("HillsNight") && player.Sees("Star3"), "night on the hills");
}

WALKTHROUGH(mouse_in_the_dark) {
    player.ExpectNotCleared(3);
    player.Expect(DarkOver("MousePeek") == 1, "the mouse's face does not show through the dark");
    player.Expect(DarkOver({0, 320}) == 0 && DarkOver({0, -500}) == 0,
                  "the dark ends at the kitchen, clear of the question and the banner");
    player.Tap("Box");  // lit at first
    player.ExpectWrongMark();
    player.Tap({0, 430});  // the torch pointed up under the title leaves the whole room dark
    player.Expect(DarkOver("Flower") == 1 && DarkOver("Box") == 1, "the room stays dark");

    // Held down, the finger carries the torch round the room.
    player.Press("Flower");
    player.Expect(DarkOver("Flower") == 0 && DarkOver(Spot("Flower").Offset(0, 175)) == 1,
                  "the torch comes where the finger lands, and the dark begins past its ring");
    player.MoveTo("Cake", 1);
    player.Expect(DarkOver("Cake") == 0 && DarkOver("Flower") == 1, "the torch goes along with the finger");
    const Spot ring = Spot("Doughnut").Offset(85, 0);
    player.MoveTo(ring, 0.6f);
    player.Release();
    player.Expect(DarkOver("MousePeek") == 0, "the torch shines on the doughnut");
    player.Shot("lit");
    player.Expect(!player.Reads("这里没有小老鼠"), "nothing said yet of the doughnut");
    player.Tap(ring);
    player.ExpectWrongMark();
    player.Expect(player.Reads("这里没有小老鼠"), "the doughnut itself is only a doughnut");
    player.Wait(1);
    const Ref<SceneObject> doughnut = player.Find("Doughnut"), mouse = player.Find("MousePeek");
    const Vec2 before = doughnut->Position(), peek = mouse->Position() - doughnut->Position();
    player.Drag(ring, {60, 40}, 1);  // the mouse keeps behind the doughnut
    player.ExpectWrongMark();
    player.Expect(Distance(Vec2(doughnut->Position()), before) > 0.5f, "the doughnut moves");
    player.Expect(Distance(Vec2(mouse->Position() - doughnut->Position()), peek) < 0.01f, "the mouse keeps behind it");
    player.Expect(DarkOver("MousePeek") == 0, "the torch went along with the doughnut");
    player.Wait(1);
    player.Tap("MousePeek");
    player.ExpectCleared();
}
