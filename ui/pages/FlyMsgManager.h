#pragma once
// FlyMsgManager: the toasts of the main screen, and the way into its message bar.
// - A toast is a pooled line (the template at FlyMsgTemplate) shown at FlyMsgPanel; it rises after its delay
//   and goes back to its pool (see FlyMsgEffect). Any number may be on screen at once.
// - PlayFlyMsg translates its text first; OnReceiveFlyText shows a text already translated.
// - Lines for the scrolling message bar go out translated on play_move_msg, except while the scratch-card
//   page is shown, when they are dropped.
#include "core/SingletonMoonBehaviour.h"
#include "core/ZarnObjectPool.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
class Transform;
} // namespace engine

class FlyMsgManager : public SingletonMoonBehaviour<FlyMsgManager> {
public:
    static constexpr float Delay = 2;

    std::string FlyMsgTemplate = "Prefab/UI/FlyMsg";
    engine::Ref<engine::Transform> FlyMsgPanel;

    void PlayFlyMsg(const std::string& msg, float delay);
    void OnReceiveFlyText(const std::string& msg, float delay);
    void FlyCoinNoEnough();
    void FlyDiamondNoEnough();
    void PlayMoveMsg(const std::string& msg);

    static void Describe(engine::ComponentFields<FlyMsgManager>& fields);

private:
    PoolTemplate line;
};
