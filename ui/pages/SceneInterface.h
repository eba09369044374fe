#pragma once
// SceneInterface: builds a game scene's interface (main screen, pages, toasts, effect layers) from its template
// when the scene is created, under the scene's root, before the scene's driver wakes: it comes first on the
// root, so the managers it holds can be asked for from the driver's first call.
// - A missing template is logged and the scene runs without an interface.
#include "engine/scene/Behaviour.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
}

class SceneInterface : public engine::Behaviour {
public:
    std::string path = "Prefab/UI/MainUI";

    static void Describe(engine::ComponentFields<SceneInterface>& fields);

protected:
    void Awake() override;
};
