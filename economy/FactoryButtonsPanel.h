#pragma once
// FactoryButtonsPanel: the panel of the shown factory's unit and staff buttons; it shows only while the shown
// factory is unlocked, so a locked factory's card is not covered (the buttons do nothing there anyway).
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class CanvasGroup;
template <class T> class ComponentFields;
} // namespace engine

class FactoryButtonsPanel : public engine::Behaviour {
public:
    FactoryButtonsPanel() = default;
    FactoryButtonsPanel(const FactoryButtonsPanel&) = delete;
    FactoryButtonsPanel& operator=(const FactoryButtonsPanel&) = delete;

    engine::Ref<engine::CanvasGroup> group;

    void Refresh();

    static void Describe(engine::ComponentFields<FactoryButtonsPanel>& fields);

protected:
    void Start() override;

private:
    std::vector<Subscription> subscriptions;
};
