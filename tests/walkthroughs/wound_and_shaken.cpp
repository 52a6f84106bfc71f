// Toys and things that answer only the right handling: wound up, shaken, stroked the right way.

#include "playtest/walkthrough.h"

WALKTHROUGH(wind_up_mouse) {
    player.ExpectNotCleared(2);
    player.Tap("Mouse");
    player.ExpectWrongMark();
    const Ref<SceneObject> crank = player.Find("Crank");
    player.Pinch("Key", 1, 200, 0.8f);
    player.Expect(crank->LocalAngle() == 0, "a twist the wrong way to wind nothing");
    player.Pinch("Key", 1, -240, 1);
    player.ExpectNotCleared(1);
    player.Expect(crank->LocalAngle() != 0 && player.Find("Mouse")->LocalScale().y < 1.75f,
                  "the key to turn with the fingers and the mouse to crouch on its spring");
    player.Pinch("Key", 1, -300, 1);
    player.ExpectCleared();
}

WALKTHROUGH(shaken_piggy_bank) {
    player.ExpectNotCleared(2);
    player.Drag("Hammer", "Piggy");
    player.ExpectWrongMark();
    player.Drag("Piggy", Spot("Piggy").Offset(0, 200), 1);
    player.ExpectNotCleared(1);
    player.Expect(!Player::Sees("Coin"), "carrying the piggy bank calmly to keep the coin in");
    player.Rub("Piggy", {150, 0}, 8);
    player.WaitFor("Coin", 1);
    player.ExpectCleared();
}
