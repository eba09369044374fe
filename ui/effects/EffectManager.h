#pragma once
// EffectManager: the one entry point of the scene's transient effects.
// - This form flies and shows nothing on screen yet: each request is logged and kept in order, so the callers'
//   effects can be checked; a showcase's callback runs only when its caller's test ends it.
// - The fly targets are objects of the main screen, set when the scene is built.
#include "core/SingletonMoonBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <string>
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

    // A full-screen showcase of interface sprites that end on `target`, or of a 2D actor (a waiter, a chef, a
    // decoration) that goes back to `targetPos`; `completeCallback` runs at its end.
    struct ShowcaseRequest {
        std::vector<std::string> spriteNames;
        engine::Ref<engine::GameObject> target;
        std::string text;
        std::function<void()> completeCallback;
        engine::Ref<engine::GameObject> actor;
        engine::Vector2 targetPos;
    };
    // A text floating up from one world unit above `origin`.
    struct FloatingText {
        std::string info;
        engine::Ref<engine::GameObject> origin;
        bool isShowCoinIcon;
        int fontSize;
    };

    engine::Ref<engine::GameObject> coinFlyTarget;
    engine::Ref<engine::GameObject> diamondFlyTarget;
    engine::Ref<engine::GameObject> managerFlyTarget;

    void PlayFlyCoin_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);
    void PlayFlyDiamond_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);
    // The coins-spent burst; origin null: the coin counter.
    void PlaySpendCoinEffec(engine::GameObject* origin);

    void PlayFullScreenEffect(std::vector<std::string> spriteNames, engine::GameObject* target, std::string text,
                              std::function<void()> completeCallback);
    void PlayFullScreenEffect_2dActor(engine::GameObject& actor, engine::Vector2 targetPos, std::string text,
                                      std::function<void()> completeCallback);
    void PlayPiaoZiEffect(std::string info, engine::GameObject* origin, bool isShowCoinIcon, int fontSize);
    // The swipe-down hint with its text, until the player taps it.
    void PlayXiala(std::string info);

    const std::vector<FlyRequest>& Played() const { return played; }
    // The origin of each coins-spent burst, in order.
    const std::vector<engine::Ref<engine::GameObject>>& SpendCoinPlayed() const { return spendCoinPlayed; }
    // Kept until a test ends them by running their callbacks.
    std::vector<ShowcaseRequest>& Showcases() { return showcases; }
    const std::vector<FloatingText>& FloatingTexts() const { return floatingTexts; }
    const std::vector<std::string>& XialaShown() const { return xialaShown; }

private:
    void Record(Flight flight, engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D);

    std::vector<FlyRequest> played;
    std::vector<engine::Ref<engine::GameObject>> spendCoinPlayed;
    std::vector<ShowcaseRequest> showcases;
    std::vector<FloatingText> floatingTexts;
    std::vector<std::string> xialaShown;
};
