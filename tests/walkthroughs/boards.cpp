/*
 * Plays through puzzle boards by taps, drags and held presses, and checks what each board shows in
 * answer. Each walkthrough gets something wrong before it solves the board, and the moves build on
 * one another: what one step leaves selected, laid or turned is the start of the next. Some boards
 * judge every move as it is made; the others wait for HandIn, which the two hand-in helpers tap.
 */
#include "playtest/walkthrough.h"

namespace {

// The pause also follows the last tap, so a check right after the call sees the board that much
// later: a move has to settle within the pause, and a mark has to outlast it.
void TapEach(LevelPlayer& player, std::initializer_list<const char*> names, float pause) {
    for (const char* name : names) {
        player.Tap(name);
        player.Wait(pause);
    }
}

// Less than one unit apart counts as there, so a piece still on its way fails; callers pause
// first.
bool IsAt(const Spot& spot, const Spot& place) { return Length(spot.OnScreen() - place.OnScreen()) < 1; }

// The second of waiting comes after the check, so the caller's next move does not follow hard on
// this mark.
void HandInWrong(LevelPlayer& player) {
    player.Tap("HandIn");
    player.ExpectWrongMark();
    player.Wait(1);
}

void HandInRight(LevelPlayer& player) {
    player.Tap("HandIn");
    player.ExpectCleared();
}

}  // namespace

WALKTHROUGH(word_and_picture) {
    TapEach(player, {"Apple1", "Apple1", "Cat1", "Cat2", "Cat2", "Apple1", "Apple2"}, 0.4f);
    player.ExpectNotCleared();
    TapEach(player, {"FishWord", "SheepWord"}, 0.2f);
    player.ExpectWrongMark();
    // FishWord is left out on purpose: FishPicture completes the pair that FishWord began before
    // the mismatch.
    TapEach(player, {"FishPicture", "SheepWord", "SheepPicture"}, 1.2f);  // the first card has stayed selected
    player.ExpectCleared();
}

WALKTHROUGH(odd_tile_out) {
    // Taken as a plain position before the first tap, since the tile itself moves.
    const Vec2 place = Spot("Pig1").OnScreen();
    player.Tap("Pig1");
    player.Tap("Pig1");
    player.Wait(1);
    TapEach(player, {"Pig1", "SunTile"}, 0.4f);
    player.ExpectWrongMark();
    player.Wait(1.2f);
    player.Expect(Length(Spot("Pig1").OnScreen() - place) < 1, "a tile drops back to its place");
    TapEach(player, {"Pig1", "Pig2", "Duck1", "Duck2", "Cake1", "Cake2", "Star1", "Star2"}, 0.8f);
    // Four pairs matched are not enough: SunTile is still left, and its partner is SkySun rather
    // than another tile.
    player.ExpectNotCleared();
    TapEach(player, {"SunTile", "SkySun"}, 0.4f);
    player.ExpectCleared();
}

WALKTHROUGH(missing_arrow) {
    player.Tap("KeySocket");
    player.ExpectWrongMark();
    TapEach(player, {"LeftKey", "DownKey"}, 0.5f);
    player.Expect(IsAt("Rabbit", "Field/12"), "the edges hold the rabbit");
    // Each of the four holes swallows the rabbit, with the mark where it fell.
    for (const auto& route : {std::initializer_list<const char*>{"UpKey", "UpKey", "UpKey"},
                              {"Signpost", "UpKey"},
                              {"Signpost", "Signpost", "UpKey", "UpKey"},
                              {"Signpost", "Signpost", "Signpost"}}) {
        // The last route taps nothing but the signpost and still ends in a hole, so a tap on it
        // moves the rabbit just as a key does.
        TapEach(player, route, 0.4f);
        player.ExpectWrongMark();
        const Ref<SceneObject> rabbit = player.Find("Rabbit");
        player.Expect(std::ranges::any_of(player.FindAll("WrongMark"),
                                          [&](const Ref<SceneObject>& mark) {
                                              return Distance(Spot(mark).OnScreen(), Spot(rabbit).OnScreen()) < 20;
                                          }),
                      "the wrong mark on the rabbit");
        // The fall has to be seen before the restart, which puts the board back for the next
        // route.
        player.WaitUntil([&] { return rabbit->LocalScale().x < 0.5f; }, "the rabbit to drop into the hole", 0.5f);
        player.ExpectRestarted();
        player.Wait(1);
    }
    const Ref<SceneObject> signpost = player.Find("Signpost");
    // Press and Release in place of Tap leave time to look at the signpost while the finger is
    // down.
    player.Press(signpost);
    player.WaitUntil([&] { return signpost->LocalScale().x > 1.05f; }, "the signpost to give under the finger", 0.3f);
    player.Release();
    player.Wait(0.5f);
    // The press and release above already counted as one signpost move. From a fresh board this
    // list would open with Signpost, UpKey, the second of the losing routes.
    TapEach(player, {"Signpost", "UpKey", "Signpost", "Signpost", "UpKey", "UpKey"}, 0.5f);
    player.ExpectCleared();
}

WALKTHROUGH(sneak_up) {
    TapEach(player, {"LeftKey", "NearManhole"}, 0.6f);
    player.Expect(player.Reads("井盖是松的"), "a loose manhole cover, out of reach");
    TapEach(player, {"UpKey"}, 0.6f);
    player.Expect(IsAt("Officer", "Streets/3"), "the officer goes up the street");
    TapEach(player, {"DownKey"}, 0.6f);
    player.Expect(IsAt("Officer", "Streets/0"), "and down it again");
    TapEach(player, {"UpKey"}, 0.6f);
    TapEach(player, {"RightKey"}, 0.6f);
    player.ExpectWrongMark();
    player.Wait(1);
    player.Expect(IsAt("Officer", "Streets/0"), "the officer is sent back");
    // Starts from Streets/0, where the mistake has just put him, so the check above must hold for
    // these keys to lead to the right place.
    TapEach(player, {"RightKey", "RightKey", "UpKey", "LeftKey", "RightKey"}, 0.6f);
    player.ExpectNotCleared();
    player.Tap("NearManhole");
    player.Wait(0.3f);
    // Looked at early in the dig: 1.2 seconds later the body has to be back in sight.
    player.Expect(player.Sees("Mound") && !player.Sees("Body"), "the officer digs along under the street");
    player.Wait(1.2f);
    player.Expect(IsAt("Officer", "Streets/1") && player.Sees("Body"), "he comes up beside the thief");
    player.Tap("LeftKey");
    player.Wait(0.5f);
    player.Expect(std::abs(player.Find("Body")->LocalPosition().x - 95) < 1, "he grabs the thief");
    player.ExpectCleared();
}

WALKTHROUGH(brick_short) {
    // Lets go 12 by 10 off the cell's middle, so true means that the board itself pulled the piece
    // into place. The start is read afresh on each call, which lets a brick already laid be picked
    // up again.
    const auto lay = [&](const char* piece, const char* cell) {
        player.Drag(Spot(Vec2(Player::Find(piece)->LocalPosition())), Spot(cell).Offset(12, 10));
        return Length(Vec2(Player::Find(piece)->Position() - Player::Find(cell)->Position())) < 0.01f;
    };
    player.Expect(!lay("ShortBrick", "Gap7"), "a brick does not wrap round the edge");
    player.Expect(lay("ShortBrick", "Gap6") && lay("ShortBrick", "Gap9"), "a laid brick can be moved");
    player.Expect(!lay("LeftBrick", "Gap13"), "a brick does not hang out below");
    player.Expect(!lay("LeftBrick", "Gap1"), "bricks do not overlap");
    // ShortBrick still lies at Gap9 from the move above, so all four bricks are down here, and the
    // hand-in fails for want of the carton.
    player.Expect(lay("LeftBrick", "Gap5") && lay("LongBrick", "Gap0") && lay("RightBrick", "Gap6"), "the bricks fit");
    HandInWrong(player);
    lay("Carton", "Gap3");
    HandInRight(player);
}

WALKTHROUGH(flipped_photo) {
    const auto seat = [&](std::initializer_list<const char*> animals) {
        int number = 0;
        // The number goes up before it is used, so the first animal goes to Seat1.
        for (const char* animal : animals) player.Drag(animal, Format("Seat{}", ++number));
    };
    const auto sitsOn = [](const char* animal, const char* seat) {
        return Length(Vec2(Player::Find(animal)->Position() - Player::Find(seat)->Position())) < 0.01f;
    };
    HandInWrong(player);
    const Vec2 catHome = Player::Find("Cat")->Position();
    player.Drag("Cat", "Seat1");
    player.Drag("Dog", "Seat1");
    player.Wait(0.5f);
    player.Expect(sitsOn("Dog", "Seat1") && Length(Vec2(Player::Find("Cat")->Position()) - catHome) < 0.01f,
                  "one set on a taken stool sends the one sitting there home");
    // Seats them as Dog, Hen, Cat, Rabbit. Swapping Rabbit with Dog and then Cat with Hen turns
    // that into Rabbit, Cat, Hen, Dog, the same row reversed.
    seat({"Dog", "Hen", "Cat", "Rabbit"});
    HandInWrong(player);
    // The right order, reached by setting each on a taken stool: the two change places.
    player.Drag("Rabbit", "Seat1");
    player.Drag("Cat", Spot("Stool2").Offset(0, -50));  // let go in front of the stool, low
    player.Wait(0.5f);
    player.Expect(sitsOn("Dog", "Seat4") && sitsOn("Hen", "Seat3"), "the ones sitting there move to the stools left");
    HandInRight(player);
}

WALKTHROUGH(shared_apple) {
    player.Drag("Apple1", {-230, 90});
    player.Drag("Apple2", {-110, 90});
    player.Drag("Apple3", {230, 90});
    HandInWrong(player);
    // Apple2 leaves -110 before Apple1 comes to -150, which would otherwise bring the two within
    // 40 of each other.
    player.Drag("Apple2", {0, 90});
    player.Drag("Apple1", {-150, 90});
    player.Drag("Apple3", {150, 90});
    // Picked up by its place, not by a name, and moved 92 towards the middle. The mirrored drag
    // below does the same on the right, and one side alone is still wrong.
    player.Drag({-172, 210}, {-80, 210});
    HandInWrong(player);
    player.Drag({172, 210}, {80, 210});
    HandInRight(player);
}

WALKTHROUGH(rolling_nine) {
    const auto shown = [](std::string_view name) { return Player::Find(name)->GetComponent<Label>()->text; };
    player.Expect(shown("Total") == "30" && shown("Nine/Number") == "9", "a board that asks for 30, and a yellow 9");
    // 5 + 9 + 11 + 13 is 38. Tapping Five again takes it out and leaves 33, still 3 over; the 9
    // turned into a 6 makes 30.
    TapEach(player, {"Five", "Nine", "Eleven", "Thirteen"}, 0.2f);
    HandInWrong(player);
    player.Tap("Five");
    HandInWrong(player);
    const Vec2 nineWasAt = Spot("Nine").OnScreen();
    player.Drag("Nine", Spot("Nine").Offset(90, 0));
    player.Wait(1);
    // Looked up after the roll, because the ball answers to this name once it has turned over.
    const Ref<SceneObject> six = player.Find("Six");
    player.Expect(
        Distance(Spot(six).OnScreen(), nineWasAt) > 30 && std::abs(std::remainder(six->LocalAngle(), 360.0f)) < 1,
        "the ball rolls away and comes to rest the other way up, a 6");
    player.Tap("Six");
    player.Wait(0.2f);
    HandInRight(player);
}

WALKTHROUGH(egg_layers) {
    HandInWrong(player);
    TapEach(player, {"Dial1", "Dial1", "Dial2", "Dial2", "Dial3", "Dial4"}, 0.4f);
    HandInWrong(player);  // the last arrow points at the chick
    // The dials keep their turns after a wrong answer, so Dial4 just goes on to three taps; the
    // solution is 2, 2, 1 and 3.
    TapEach(player, {"Dial4", "Dial4"}, 0.4f);
    HandInRight(player);
}
