#include "ui/effects/EffectManager.h"

#include "engine/platform/Log.h"

namespace {

const char* FlightName(EffectManager::Flight flight) {
    return flight == EffectManager::Flight::Coin ? "coins" : "diamonds";
}

} // namespace

void EffectManager::PlayFlyCoin_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D) {
    Record(Flight::Coin, flyTarget, origin, is2D);
}

void EffectManager::PlayFlyDiamond_UI(engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D) {
    Record(Flight::Diamond, flyTarget, origin, is2D);
}

void EffectManager::PlaySpendCoinEffec(engine::GameObject* origin) {
    engine::Log::Debug("EffectManager: coins spent from {}", origin ? origin->Name() : "the coin counter");
    spendCoinPlayed.emplace_back(origin);
}

void EffectManager::Record(Flight flight, engine::GameObject* flyTarget, engine::GameObject* origin, bool is2D) {
    engine::Log::Debug("EffectManager: {} fly to {} from {}", FlightName(flight),
                       flyTarget ? flyTarget->Name() : "nothing", origin ? origin->Name() : "nothing");
    played.push_back({flight, flyTarget, origin, is2D});
}

void EffectManager::PlayFullScreenEffect(std::vector<std::string> spriteNames, engine::GameObject* target,
                                         std::string text, std::function<void()> completeCallback) {
    engine::Log::Debug("EffectManager: showcase \"{}\" onto {}", text, target ? target->Name() : "nothing");
    showcases.push_back({std::move(spriteNames), target, std::move(text), std::move(completeCallback), nullptr, {}});
}

void EffectManager::PlayFullScreenEffect_2dActor(engine::GameObject& actor, engine::Vector2 targetPos, std::string text,
                                                 std::function<void()> completeCallback) {
    engine::Log::Debug("EffectManager: showcase \"{}\" of {}", text, actor.Name());
    showcases.push_back({{}, nullptr, std::move(text), std::move(completeCallback), &actor, targetPos});
}

void EffectManager::PlayPiaoZiEffect(std::string info, engine::GameObject* origin, bool isShowCoinIcon, int fontSize) {
    engine::Log::Debug("EffectManager: \"{}\" floats over {}", info, origin ? origin->Name() : "nothing");
    floatingTexts.push_back({std::move(info), origin, isShowCoinIcon, fontSize});
}

void EffectManager::PlayXiala(std::string info) {
    engine::Log::Debug("EffectManager: swipe-down hint \"{}\"", info);
    xialaShown.push_back(std::move(info));
}
