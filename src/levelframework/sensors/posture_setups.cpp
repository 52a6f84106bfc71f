#include "host/bridge/native_bridge.h"
#include "levelframework/nodes/node_action.h"
#include "levelframework/nodes/node_controller.h"

namespace {

/// The share of gravity along an axis from which the phone counts as lying or standing along it.
constexpr float kSquarely = 0.8f;

Vec3 Gravity() { return Handset::Current().Acceleration(); }
bool PullsAlong(float gravity) { return kSquarely <= gravity && gravity <= 1; }

}  // namespace

/// Fires its node when the phone is in some state: the first time only, or in every such frame.
class PhoneStateSetup : public Component, public INodeSetup_Ex {
public:
    void Setup(Ref<NodeController_Ex> nc) override {
        watching_ = timers::EveryFrame(this, [this, nc] {
            if (!Holds()) return;
            if (!Repeats()) watching_.Cancel();
            nc->CheckCompletion();
        });
    }

private:
    virtual bool Holds() const = 0;
    virtual bool Repeats() const { return false; }

    Subscription watching_;
};

/// Tilted sideways; the bounds are shares of gravity, positive with the right edge down.
class MobilTiltOnXSetup : public PhoneStateSetup {
public:
    float angle = 0.3f, angleMax = 1;

private:
    bool Holds() const override { return angle <= Gravity().x && Gravity().x <= angleMax; }
};
COMPONENT(MobilTiltOnXSetup, FIELDS(angle, angleMax));

class MobilTiltQrientation : public PhoneStateSetup {
public:
    DeviceOrientation deviceOrientation = DeviceOrientation::Unknown;

private:
    bool Holds() const override { return Handset::Current().Orientation() == deviceOrientation; }
    bool Repeats() const override { return true; }
};
COMPONENT(MobilTiltQrientation, FIELDS(deviceOrientation));

class MobileFaceDownSetup : public PhoneStateSetup {
    bool Holds() const override { return Gravity().z >= kSquarely; }
};
COMPONENT(MobileFaceDownSetup);

/// Standing upright.
class MobileFaceFrontSetup : public PhoneStateSetup {
    bool Holds() const override { return PullsAlong(-Gravity().y); }
};
COMPONENT(MobileFaceFrontSetup);

class MobileFaceUpSetup : public PhoneStateSetup {
    bool Holds() const override { return PullsAlong(-Gravity().z); }
};
COMPONENT(MobileFaceUpSetup);

class MobileUpsideDownSetup : public PhoneStateSetup {
    bool Holds() const override { return PullsAlong(Gravity().y); }
    bool Repeats() const override { return true; }
};
COMPONENT(MobileUpsideDownSetup);

class MobileBrightnessSetup : public PhoneStateSetup {
public:
    float minBrightness = 0, maxBrightness = 0;

    /// From 0 to just under 1.
    static float GetAndroidDeviceBrightness() {
        constexpr float kSteps = 256;
        const native_bridge::Object settings = native_bridge::FindClass(native_bridge::kSystemSettingsClass);
        return static_cast<float>(std::get<int>(settings.Call("getInt", {std::string("screen_brightness")}))) / kSteps;
    }

private:
    bool Holds() const override {
        const float brightness = GetAndroidDeviceBrightness();
        return minBrightness <= brightness && brightness <= maxBrightness;
    }
};
COMPONENT(MobileBrightnessSetup, FIELDS(minBrightness, maxBrightness));
