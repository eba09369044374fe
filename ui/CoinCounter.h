#pragma once
// CoinCounter: a text showing the current scene's coins, renewed on every coin change.
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T> class ComponentFields;
class Text;
} // namespace engine

class CoinCounter : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;

    void Refresh();

    static void Describe(engine::ComponentFields<CoinCounter>& fields);

protected:
    void Start() override;

private:
    Subscription coinChange;
};
