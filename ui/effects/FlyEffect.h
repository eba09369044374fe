#pragma once
// FlyEffect: a burst of coin or diamond icons that scatter from a point and then fly one by one into a counter.
// - Made once with its pooled object: a holder at the burst's own point and minIcon..maxIcon-1 icons from the
//   pool of iconTemplate (minIcon when the range is empty). ResetCurrencyObj draws the count again, adding
//   icons or returning the surplus from the front of the list to their pool.
// - Play_UI: every icon scatters within `range` for 0.5 s while it turns half a turn or more, then flies
//   straight to the target in 0.5..1.2 s (unscaled). Each landing hides the icon back at the holder and runs
//   `callback`; the last landing runs `completeCallback` once. With no icons it completes at once.
#include "core/ZarnObjectPool.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/effects/FlightLandings.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Transform;
} // namespace engine

class FlyEffect : public engine::Behaviour {
public:
    std::string iconTemplate;
    int maxIcon = 20;
    int minIcon = 5;
    float range = 100;
    engine::Ref<engine::Transform> parentOfCurrency;
    std::vector<engine::Ref<engine::Transform>> currencyObj;

    void Play_UI(const engine::GameObject& target, bool is2D, std::function<void()> callback,
                 std::function<void()> completeCallback);
    void ResetCurrencyObj();
    void CreateParent();
    void CreateCurrencyObj();

    static void Describe(engine::ComponentFields<FlyEffect>& fields);

protected:
    void Awake() override;

private:
    int DrawCount() const;

    PoolTemplate icon;
    FlightLandings landings;
};
