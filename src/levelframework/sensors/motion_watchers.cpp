/*
 * Polls the phone's acceleration or an object's position in each frame. The two watchers compare
 * it with the value they kept from the frame before and fire a node. The tilt mover keeps no
 * history and shifts its target directly.
 */
#include "levelframework/sensors/motion_watchers.h"

void ShackMobilCheck::OnUpdate() {
    constexpr float kJolt = 0.8f;
    const Vec3 acceleration = Handset::Current().Acceleration();
    const float currentAcc = shackY ? acceleration.y : acceleration.x;
    // Only a rise counts: from -0.3 to 0.6 is 0.9 and fires, while the swing back gives -0.9 and
    // does not.
    const float dAcc = currentAcc - std::exchange(previousAcc, currentAcc);
    if (dAcc <= kJolt) return;
    logs::Debug("{}", dAcc);
    NC->CheckCompletion();
}
COMPONENT(ShackMobilCheck, FIELDS(shackY, NC));

void TiltMobileMove::OnCreate() {
    if (!target) target = Object();
}

void TiltMobileMove::OnUpdate() {
    const float tilt = Handset::Current().Acceleration().x, x = target->LocalPosition().x;
    if ((tilt < -minAngle && x >= minX) || (tilt > minAngle && x <= MaxX))
        target->SetPosition(target->Position() + Vec3(clocks::Delta() * speed * tilt, 0, 0));
}
COMPONENT(TiltMobileMove, OPTIONAL_FIELDS(target), FIELDS(speed, minX, MaxX, minAngle));

void StillnessWatch::OnUpdate() {
    const Vec3 position = item->Position();
    if (position != std::exchange(last_, position)) {
        moved_ = true;
        still_ = 0;
    } else if (moved_ && (still_ += clocks::Delta()) >= seconds) {
        // One rest fires once; the next firing needs a new movement first.
        moved_ = false;
        NC->CheckCompletion();
    }
}
COMPONENT(StillnessWatch, FIELDS(item, seconds, NC));
