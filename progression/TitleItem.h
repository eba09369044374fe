#pragma once
// TitleItem: one row of the title list: the title's name and the lifetime coins it needs.
// - Selected, the row is yellow ("panel_d_") with black texts; unselected, "panel_d" with white texts.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
template <class T> class ComponentFields;
class Image;
class Text;
} // namespace engine
struct TitleInfo;

class TitleItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Text> text_need;
    engine::Ref<engine::Image> img_bg;
    int TitleID = 0;

    void SetData(const TitleInfo& info);
    bool IsSelect() const { return isSelect; }
    void SetIsSelect(bool value);

    static void Describe(engine::ComponentFields<TitleItem>& fields);

private:
    bool isSelect = false;
};
