#pragma once
// EffectManager: the one entry point of the scene's transient effects.
// - This form flies nothing on screen yet: each request is logged and kept in order, so the callers' effects can
//   be checked.
// - The fly targets are objects of the main screen, set when the scene is built.
#include "core/SingletonMoonBehaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <vector>

class EffectManager : public SingletonMoonBehaviour<EffectManager> {
public:
    enum class Flight { Coin, Diamond };
    struct FlyRequest {
        Flight flight;
        engine::Ref<engine::GameObject> flyTarget;
        engine::Ref<engine::GameObject> origin; // null: no origin
        bool is2D;
    };

    engine::Ref<engine::GameObject> coinFlyTarget;
    engine::Ref<engine::GameObject> diamondFlyTarget;

    void PlayFlyCoin_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);
    void PlayFlyDiamond_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);
    // The coins-spent burst; origin null: the coin counter.
    void PlaySpendCoinEffec(engine::GameObject* origin);

    const std::vector<FlyRequest>& Played() const { return played; }
    // The origin of each coins-spent burst, in order.
    const std::vector<engine::Ref<engine::GameObject>>& SpendCoinPlayed() const { return spendCoinPlayed; }

private:
    void Record(Flight flight, engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);

    std::vector<FlyRequest> played;
    std::vector<engine::Ref<engine::GameObject>> spendCoinPlayed;
};
