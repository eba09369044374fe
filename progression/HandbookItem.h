#pragma once
// HandbookItem: one cell of the handbook: a unit's look at one stage, or a manager, as the player has it.
// - A cell with no unit (or no manager) hides on that tab.
// - Reached or collected: the picture in its colours with the name. Otherwise a black silhouette with how to get
//   it: the factory whose unit reaches that look, or every way the manager is obtained, one line each. The caption
//   wraps in even lines no wider than its template box.
// - The unit's and manager's stored states are looked up once, on first use.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ImageFit.h"

#include <string>

class CarModelData;
class UnitData;

class HandbookItem : public engine::Behaviour {
public:
    int unitID = -1;
    int unit_stage = 1;
    int managerID = -1;
    engine::Ref<engine::Text> text_handbook;
    engine::Ref<engine::Image> img_icon;

    // The how-to-get lines of a manager's "obtainMethodList".
    static std::string SourceLines(const std::string& obtainMethodList);
    // The handbook stage a unit's current stage reaches: half of it, rounded up.
    static int ReachedStage(int curUnitStage);

    void Refresh_unit();
    void Refresh_manager();

    static void Describe(engine::ComponentFields<HandbookItem>& fields);

protected:
    void Awake() override;

private:
    void Show(const std::string& icon, bool owned, const std::string& text);

    UnitData* unitData = nullptr;
    CarModelData* modelData = nullptr;
    ImageFit iconFit;
    float captionWidth = 0; // the caption's widest lines, the template's width
};
