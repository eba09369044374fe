#pragma once
// LoadingScene: the driver of the scene the game always starts in.
// - Created: the global object exists and is kept across loads, the game manager's start-up has run, and the
//   loading screen is put on the scene's canvas.
// - Started: the background music plays.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T> class ComponentFields;
class Transform;
} // namespace engine

class LoadingScene : public engine::Behaviour {
public:
    static constexpr const char* PageTemplate = "Prefab/UI/Page/PageLoading";

    static void Init();

    engine::Ref<engine::Transform> canvas;

    static void Describe(engine::ComponentFields<LoadingScene>& fields);

protected:
    void Awake() override;
    void Start() override;
};
