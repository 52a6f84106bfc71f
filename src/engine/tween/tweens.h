#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class CanvasGroup;
class Graphic;
class Image;

enum class RotateMode {
    Fast,           ///< the shortest way
    FastBeyond360,  ///< from the present angles (0..360) to the given ones, however many turns that is
    WorldAxisAdd,   ///< by the given angles
    LocalAxisAdd,
};

/// Each of these starts a tween whose target, and owner until it names another, is the first argument. It takes its
/// start value when it first plays. Times are seconds. A `Vec2` leaves z alone.
namespace tween {

// Position, in the world or local.
Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Move(Ref<SceneObject> object, Vec2 to, float seconds);
Tween MoveX(Ref<SceneObject> object, float to, float seconds);
Tween MoveY(Ref<SceneObject> object, float to, float seconds);
Tween LocalMove(Ref<SceneObject> object, Vec3 to, float seconds);
Tween LocalMove(Ref<SceneObject> object, Vec2 to, float seconds);
Tween LocalX(Ref<SceneObject> object, float to, float seconds);
Tween LocalY(Ref<SceneObject> object, float to, float seconds);
Tween AnchoredMove(Ref<SceneObject> object, Vec2 to, float seconds);
/// In `jumps` arcs of `height` above the straight line. Linear unless set.
Tween Jump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Ref<SceneObject> object, Vec3 to, float height, int jumps, float seconds);
/// From where it is through the points, at an even speed; `smooth` rounds the corners.
Tween Path(Ref<SceneObject> object, List<Vec3> points, float seconds, bool smooth = false);
Tween LocalPath(Ref<SceneObject> object, List<Vec3> points, float seconds, bool smooth = false);

// Rotation, in degrees. A relative one turns by the angles, however large.
Tween Rotate(Ref<SceneObject> object, Vec3 to, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Ref<SceneObject> object, Vec3 to, float seconds, RotateMode mode = RotateMode::Fast);
/// Turns its z axis towards a world point.
Tween LookAt(Ref<SceneObject> object, Vec3 point, float seconds);

Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> object, float to, float seconds);
Tween ScaleX(Ref<SceneObject> object, float to, float seconds);
Tween ScaleY(Ref<SceneObject> object, float to, float seconds);
Tween SizeDelta(Ref<SceneObject> object, Vec2 to, float seconds);

// These end where they began, in local values. `vibrato` is swings a second.
Tween ShakePosition(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Ref<SceneObject> object, float seconds, Vec3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
/// `elasticity` (0..1) is how far it swings to the opposite side.
Tween PunchPosition(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<SceneObject> object, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color to, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);

/// Any number; `get` and `set` are called only while `target` lives.
Tween Value(Owner target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> set);

Sequence NewSequence(Owner owner);
/// Kills the tweens aimed at `target`, apart from those inside sequences.
void KillAll(Owner target);
bool IsTweening(Owner target);

}  // namespace tween
