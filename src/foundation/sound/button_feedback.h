#pragma once

#include "engine/engine.h"

/// Makes its object swell under the finger and spring back, and its button click.
class ButtonClickSound : public Component {
private:
    void OnCreate() override;
    void Swell();
    void SpringBack();

    Tween tweener;
    Vec3 OriginScale{1};
};

/// Gives a short vibration for each new touch, unless the player has switched that off.
class VibrateController : public Component {
public:
    static constexpr char VIBRATE_CLOSE[] = "VibrateClose";

    static bool IsVibrateClose();
    /// Buffered: it reaches the file with the next commit.
    static void SetIsVibrateClose(bool closed);

private:
    void OnCreate() override;
};

/// The host's vibration class. Where that is missing or fails, the game goes on without.
class AndroidVibrator {
public:
    static constexpr int kDefaultAmplitude = -1;

    static void DoVibrator(std::int64_t lMillionSecond, int nAmplitude);
};
