#pragma once
// RedDotManager: the seven red dots of the main screen (five menu buttons, the ladder and the main-line quest).
// - At start, after it listens to redDot_change, every dot is hidden and each one whose owner's test holds is
//   shown. An owner that is not part of this scene counts as "no dot".
// - redDot_change shows or hides one dot; an id outside the seven and an absent dot object are ignored.
// - CheckShopRedDot sets the shop dot alone (adverts counted for the shop's gift above 4), only on a change.
#include "core/ERedDotType.h"
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T> class ComponentFields;
class GameObject;
} // namespace engine

class RedDotManager : public SingletonMoonBehaviour<RedDotManager> {
public:
    static constexpr int ShopAdvertsForDot = 4;

    engine::Ref<engine::GameObject> red_task;
    engine::Ref<engine::GameObject> red_manager;
    engine::Ref<engine::GameObject> red_sieve;
    engine::Ref<engine::GameObject> red_businessWar;
    engine::Ref<engine::GameObject> red_mainLine;
    engine::Ref<engine::GameObject> red_rank;
    engine::Ref<engine::GameObject> red_shop;

    void OnRedDotChange(const ERedDotType& rt, const bool& isShow);
    void ChechRedDot();
    void ResetRedDot();
    void HideRedDot(ERedDotType rt);
    void CheckShopRedDot();

    static void Describe(engine::ComponentFields<RedDotManager>& fields);

protected:
    void Start() override;

private:
    engine::GameObject* DotOf(ERedDotType rt) const;

    Subscription redDotChange;
};
