/*
 * Counts a card down frame by frame and raises ended once, with true when its time has run out.
 */
#include "host/ads/house_card.h"

namespace {

constexpr float kSwayDegrees = 7;
/// Radians a second.
constexpr float kSwayRate = 5;

}  // namespace

void HouseCard::OnCreate() {
    running_ = timers::EveryFrame(this, [this] {
        // Real time, as the game's clocks may be paused under the card.
        elapsed_ += clocks::RealDelta();
        Advance();
    });
    Advance();
}

void HouseCard::Advance() {
    if (elapsed_ >= seconds) return End(true);
    progress->SetFillAmount(elapsed_ / seconds);
    // With 5 seconds in all and 1.2 elapsed this shows 4.
    countdown->SetText(Format("{:.0f}", std::ceil(seconds - elapsed_)));
    for (int i = 0; i < dancers.Count(); ++i) {
        dancers[i]->SetLocalAngle(kSwayDegrees * std::sin(kSwayRate * elapsed_ + static_cast<float>(i)));
    }
}

void HouseCard::End(bool watchedToEnd) {
    if (!running_.IsActive()) return;
    running_.Cancel();
    ended.Invoke(watchedToEnd);
}

COMPONENT(HouseCard, FIELDS(seconds, progress, countdown, dancers), OPERATIONS(Close));
