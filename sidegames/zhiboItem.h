#pragma once
// zhiboItem: one line of the live stream's chat feed; the gift box shows only when asked.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class CloneMap;
class GameObject;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class zhiboItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text_info;
    engine::Ref<engine::GameObject> img_box;

    void SetInfo(const std::string& text, bool isShowBox);
    // A line cloned from the feed's template writes to its own text and box.
    void OnCloned(const engine::CloneMap& map) override;

    static void Describe(engine::ComponentFields<zhiboItem>& fields);
};
