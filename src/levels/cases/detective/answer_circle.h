#pragma once

#include "engine/engine.h"

/// The children of the answer circle.
namespace circle_parts {
inline constexpr const char* kRing = "圆圈";
inline constexpr const char* kSubmit = "提交线索";
inline constexpr const char* kClose = "关闭按钮";
}  // namespace circle_parts

/// Puts the answer circle where the case's picture is tapped.
class CreateCircleAction : public Component {
public:
    Ref<SceneObject> CirclePrefab;

    /// `vec` is in the world. The circle's buttons move to the side that has room.
    void showCircle(Vec3 vec);

private:
    void OnCreate() override;

    /// The submit button and the close button.
    Ref<SceneObject> tt, xx;
};
