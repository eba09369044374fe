#pragma once
// ScreenTap: a player's tap through the world's own event system. The pointer goes down on the centre of a
// graphic as this frame's draw list places it, `betweenFrames` runs (a frame, as a finger rests), and it comes up
// at the same point, so whatever the hit test finds there takes the down, the up and the click.
// - The answer is what stood in the way: empty when the hit was the graphic, something inside it, or another part of
//   the thing that takes its taps (a figure's body over its tap area); otherwise
//   "not drawn", "nothing hit", or the path of the object that caught the pointer ("canvas/page/bg").
// - A tap that is in the way is not made.
#include "engine/math/Vector.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Graphic;
class World;
} // namespace engine

namespace testing_support {

std::string TapOn(engine::World& world, const engine::Graphic& graphic, const std::function<void()>& betweenFrames);
// The same at the centre of everything the object draws (a figure with its bubble and bar), the tap given as TapAt
// gives it: `frame` runs the press's frame and the release's.
std::string TapOnDrawn(engine::World& world, const engine::GameObject& object, const std::function<void()>& frame);
// A finger's press and release at a screen point, whatever lies there, given to the event system as a device's
// would be: `frame` runs one frame each time it is called, the press's and then the release's, so that what reads
// the pointer each frame (the floors' slider) sees both.
void TapAt(engine::World& world, engine::Vector2 at, const std::function<void()>& frame);
// The centre of everything drawn by the object or under it, as this frame's draw list places it.
std::optional<engine::Vector2> DrawnCentre(engine::World& world, const engine::GameObject& object);

} // namespace testing_support
