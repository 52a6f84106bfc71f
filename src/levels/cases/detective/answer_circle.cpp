/*
 * Puts one reused circle, with its submit and close buttons, at the tapped point, moves the
 * buttons by where that point lies and replays the entrance animations.
 */
#include "levels/cases/detective/answer_circle.h"

#include "foundation/sound/sound_manager.h"

namespace {

/// Within this distance of the picture's middle the buttons stay as they were.
constexpr float kMiddleX = 100, kMiddleY = 200;
constexpr float kSubmitX = 105, kSubmitY = 45, kCloseX = 40;

}  // namespace

void CreateCircleAction::OnCreate() {
    tt = CirclePrefab->Find(circle_parts::kSubmit);
    xx = CirclePrefab->Find(circle_parts::kClose);
    OnPointer(Pointer::Click, [this](const PointerEvent& click) {
        PlaySound(AudioTypeDefault::Audio_Bubble);
        showCircle(click.WorldPosition());
    });
}

void CreateCircleAction::showCircle(Vec3 vec) {
    CirclePrefab->SetActive(true);
    CirclePrefab->SetPosition(Vec3(vec.x, vec.y, Object()->Position().z));

    const Vec3 at = CirclePrefab->LocalPosition();
    // A local x of 150 puts submit at -105 and close at 40; -150 mirrors both. From -100 to 100
    // they keep the sides that the tap before gave them.
    if (std::abs(at.x) > kMiddleX) {
        tt->SetLocalX(std::copysign(kSubmitX, -at.x));
        xx->SetLocalX(std::copysign(kCloseX, at.x));
    }
    if (std::abs(at.y) > kMiddleY) tt->SetLocalY(std::copysign(kSubmitY, -at.y));

    for (const auto& part : {CirclePrefab->Find(circle_parts::kRing), tt, xx})
        part->Require<TweenAnimation>()->Restart();
}

COMPONENT(CreateCircleAction, FIELDS(CirclePrefab));
