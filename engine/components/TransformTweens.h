#pragma once
// Tweens on a Transform, made on the tween engine of the transform's world.
// - Each is keyed by TweenKey(transform), so destroying the object kills them, and
//   Tweens().KillTarget(TweenKey(transform)) stops them all.
// - Moves, paths, jumps and shakes act on the world position unless named Local; DORotateZ turns the
//   world rotation; DOScale sets the local scale.
#include "engine/scene/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"

#include <vector>

namespace engine {

class Transform;

TweenHandle DOMove(Transform& transform, Vector3 end, float duration);
TweenHandle DOLocalMove(Transform& transform, Vector3 end, float duration);
TweenHandle DOMoveX(Transform& transform, float x, float duration);
TweenHandle DOMoveY(Transform& transform, float y, float duration);
TweenHandle DOScale(Transform& transform, Vector3 end, float duration);
TweenHandle DOScale(Transform& transform, float end, float duration);
TweenHandle DORotateZ(Transform& transform, float degrees, float duration);
TweenHandle DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration,
                   PathType type = PathType::Linear, int resolution = 10);
TweenHandle DOJump(Transform& transform, Vector3 end, float power, int count, float duration);
TweenHandle DOShakePosition(Transform& transform, float duration, const ShakeSettings& shake = {});

} // namespace engine
