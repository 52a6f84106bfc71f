/*
 * Taps two pictures that carry a PointerEventSender and records every message as text, which fixes
 * the kinds, their order, the sender and the position passed along.
 */
#include "foundation/events/event_message.h"
#include "support/engine_test.h"

using PointerEventSenderTest = EngineTest;

TEST_F(PointerEventSenderTest, PublishesUnlessItsButtonIsOff) {
    Place(R"(
- {name: Plain, at: [100, 0], size: [90, 90], image: {color: red}, with: [PointerEventSender]}
- {name: Dead, size: [90, 90], image: {color: red}, with: [Button: {interactable: false}, PointerEventSender]})");
    List<std::string> heard;
    broker::Subscribe<EventMessage>(canvas, [&](const EventMessage& message) {
        heard.push_back(Format("{} {} {:.1f}", NameOf(message.type), message.senderName, message.passingPosition.x));
    });
    // The one with the switched off button is tapped first, so anything it published would stand
    // at the head of the list.
    player.Tap("Dead");
    player.Tap("Plain");
    // The picture sits at x = 100 and its messages carry 1.0, so the passed position is in units
    // of 100 scene pixels.
    EXPECT_THAT(heard, testing::ElementsAre("PointerDown Plain 1.0", "PointerUp Plain 1.0", "PointerClick Plain 1.0"));
}
