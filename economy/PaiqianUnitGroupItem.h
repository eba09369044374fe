#pragma once
// PaiqianUnitGroupItem: one factory's group of unit cells on the unit choice page.
// - When it starts it shows the factory's name and gives cell i the factory's unit i, in table order; cells past
//   the factory's units keep what they show.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Text;
template <class T> class ComponentFields;
} // namespace engine
class PaiqianUnitItem;

class PaiqianUnitGroupItem : public engine::Behaviour {
public:
    int factoryID = 0;
    engine::Ref<engine::Text> text_factory_name;
    std::vector<engine::Ref<PaiqianUnitItem>> itemList;

    void SetData();

    static void Describe(engine::ComponentFields<PaiqianUnitGroupItem>& fields);

protected:
    void Start() override;
};
