#pragma once
// PageHandbook: the handbook ("PageHandbook"): a grid of every unit's three looks on one tab and every manager on
// the other, each as the player has it (HandbookItem).
// - The grid is built once, on the first opening, from the unit and manager tables then loaded: max(3 × units,
//   managers) cells, cell i showing look i mod 3 + 1 of unit row i / 3 and manager row i; cells past a tab's end
//   hide on it.
// - Every opening shows the unit tab, scrolled to the top.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/HandbookItem.h"
#include "ui/pages/PageBase.h"

#include <string>
#include <vector>

class PageHandbook : public PageBase {
public:
    static constexpr int UnitPage = 1;
    static constexpr int ManagerPage = 2;
    static constexpr int Columns = 3;
    static constexpr float CellWidth = 194;
    static constexpr float CellHeight = 230;

    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> scrollPanel_handbook;
    engine::Ref<engine::Image> btn_unit;
    engine::Ref<engine::Image> btn_manager;
    std::string item_template = "Prefab/UI/HandbookItem";
    std::vector<engine::Ref<HandbookItem>> items;
    int curPage = UnitPage;

    bool Open(const PageArgs& args) override;
    void BuildItem();
    void changePage(int page);
    void UpdataUI_unit();
    void UpdataUI_manager();
    void OnClick_unit();
    void OnClick_manager();

    static void Describe(engine::ComponentFields<PageHandbook>& fields);

protected:
    void Awake() override;

private:
    void Place(HandbookItem& cell, int index) const;
    void FitContent();
};
