#pragma once
// guagualeBallHandler: the bar of nine round balls over the scratch cards.
// - Played rounds are grey, the current one yellow with the arrow under it, the rounds to come red when they hold
//   a manager and blue otherwise; the small balls list the manager rounds, the rest hidden.
// - AsynRefresh refreshes at the end of the frame.
#include "engine/coro/Coroutine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
template <class T> class ComponentFields;
} // namespace engine
class GuagualeBallItem;

class guagualeBallHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<GuagualeBallItem>> ballList;
    std::vector<engine::Ref<GuagualeBallItem>> smallBallList;
    engine::Ref<engine::RectTransform> img_arrow;

    void AsynRefresh();
    void Refresh();

    static void Describe(engine::ComponentFields<guagualeBallHandler>& fields);

private:
    engine::Coroutine RefreshAtEndOfFrame();
};
