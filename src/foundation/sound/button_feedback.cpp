/*
 * Gives touch feedback: a button that swells and clicks, and a short vibration for new touches.
 * ButtonClickSound runs a single tween at a time, so each press or release first kills the one
 * before it. VibrateController watches the number of touches and passes new ones to
 * AndroidVibrator, which goes through a host object held in Vibrator for the run.
 */
#include "foundation/sound/button_feedback.h"

#include "foundation/sound/sound_manager.h"
#include "host/bridge/native_bridge.h"

namespace {

constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.15f;
constexpr float kSpringSeconds = 0.4f;
constexpr int kTouchMilliseconds = 10;

// Looks up the host's vibration object when it is made. If the class or its instance is missing,
// activity stays empty and DoVibrator does nothing.
struct Vibrator {
    native_bridge::Object activity;

    Vibrator() {
        const native_bridge::Object type = native_bridge::FindClass(native_bridge::kVibratorClass);
        if (!type) return;
        const native_bridge::Value instance = type.Call("GetInstance");
        if (const auto* object = std::get_if<native_bridge::Object>(&instance)) activity = *object;
        if (!activity) logs::Info("activity == null");
    }
};

}  // namespace

void ButtonClickSound::OnCreate() {
    OriginScale = Object()->LocalScale();
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->onClick.Subscribe(this, [] { PlaySound(AudioTypeDefault::Audio_Click); });
    }
    input::Listen(Object(), Pointer::Down, this, [this] { Swell(); });
    input::Listen(Object(), Pointer::Up, this, [this] { SpringBack(); });
}

void ButtonClickSound::Swell() {
    // At rest it may have been grown or shrunk by others since it came to life, and it springs back to that size.
    if (!tweener.IsAlive()) OriginScale = Object()->LocalScale();
    // Starting again from OriginScale keeps quick presses from adding up. With an origin of 1, a
    // second press at 1.05 snaps back to 1 and grows to 1.1, not to 1.155.
    tweener.Kill();
    Object()->SetLocalScale(OriginScale);
    tweener = tween::Scale(Object(), OriginScale * kSwell, kSwellSeconds).Ease(Ease::OutBack);
}

void ButtonClickSound::SpringBack() {
    tweener.Kill();
    tweener = tween::Scale(Object(), OriginScale, kSpringSeconds).Ease(Ease::OutElastic);
}

bool VibrateController::IsVibrateClose() { return SaveHandler::GetSystemData(VIBRATE_CLOSE, false); }

void VibrateController::SetIsVibrateClose(bool closed) { SaveHandler::SetSystemData(VIBRATE_CLOSE, closed, false); }

void VibrateController::OnCreate() {
    timers::WatchValue(
        this, [] { return input::Touches().Count(); },
        [](int count) {
            // The zero test must come first, since back() needs a touch in the list. A second
            // finger changes the count from 1 to 2 and its phase is Began, so it vibrates; lifting
            // a finger changes the count too, but brings no new touch.
            if (count == 0 || input::Touches().back().phase != TouchPhase::Began || IsVibrateClose()) return;
            AndroidVibrator::DoVibrator(kTouchMilliseconds, AndroidVibrator::kDefaultAmplitude);
        });
}

void AndroidVibrator::DoVibrator(std::int64_t lMillionSecond, int nAmplitude) {
    try {
        // PerRun stays inside the try so that an error while Vibrator is being made is caught as
        // well.
        if (const auto& activity = PerRun<Vibrator>().activity)
            activity.Call("DoVibrator", {lMillionSecond, nAmplitude});
    } catch (const std::exception& error) {
        logs::Warning("Vibrator Exception:{}", error.what());
    }
}

COMPONENT(ButtonClickSound);
COMPONENT(VibrateController);
