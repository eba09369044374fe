/*
 * Shows units and managers in one scrolling grid whose cells serve both tabs. Open builds the
 * cells if there are none yet and then calls changePage, which refreshes every cell for the chosen
 * tab, restyles the two tab images, fits the content height and scrolls to the top. Because the
 * tabs share the items list, switching creates and destroys nothing; it only changes what the
 * cells show.
 */
#include "progression/PageHandbook.h"

#include "core/GameContext.h"
#include "core/SoundController.h"
#include "economy/CarModelTable.h"
#include "economy/FactoryUnitTable.h"
#include "engine/res/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace {

// Cells per unit row; BuildItem numbers them as stages 1 to 3.
constexpr int kLooks = 3;

void PlayClick() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void ShowTab(engine::Image* tab, bool chosen) {
    const char* sprite = chosen ? "btn_e_click" : "btn_e_no_click";
    if (tab && tab->SpriteName() != sprite) tab->SetSprite(sprite);
}

void OnTap(const engine::Image* image, std::function<void()> tap) {
    // The tabs are bound as images, so the tap is attached to a Button on the same object; without
    // an image or a Button the tap is dropped.
    if (auto* button = image ? image->GetGameObject().GetComponent<engine::Button>() : nullptr)
        button->AddListener(std::move(tap));
}

} // namespace

void PageHandbook::Describe(engine::ComponentFields<PageHandbook>& fields) {
    DescribePage(fields);
    fields.Bind("scrollRect", &PageHandbook::scrollRect)
        .Bind("scrollPanel_handbook", &PageHandbook::scrollPanel_handbook)
        .Bind("btn_unit", &PageHandbook::btn_unit)
        .Bind("btn_manager", &PageHandbook::btn_manager)
        .Setting("item_template", &PageHandbook::item_template);
}

void PageHandbook::Awake() {
    PageBase::Awake();
    OnTap(btn_unit.Get(), [this] { OnClick_unit(); });
    OnTap(btn_manager.Get(), [this] { OnClick_manager(); });
}

bool PageHandbook::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    BuildItem();
    changePage(UnitPage);
    return opened;
}

void PageHandbook::BuildItem() {
    // Cells in the list mean the grid exists, and a second build would double it. When the panel
    // or the templates are missing nothing is added, so the next opening tries again.
    if (!items.empty() || !scrollPanel_handbook) return;
    engine::Templates* templates = GameContext::GetTemplates();
    if (!templates) return;
    const auto& units = FactoryUnitTable::Instance().Rows();
    const auto& managers = CarModelTable::Instance().Rows();
    const int unitCells = kLooks * static_cast<int>(units.size());
    // The longer tab sets the number of cells. With 10 units and 40 managers there are 30 unit
    // cells but 40 cells in all, and cells 30 to 39 get the unit id -1; with 12 managers there are
    // 30 cells, and those from 12 on get the manager id -1.
    const int count = std::max(unitCells, static_cast<int>(managers.size()));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* clone =
            templates->Instantiate(GetWorld(), item_template, &scrollPanel_handbook->GetGameObject().GetTransform());
        HandbookItem* cell = clone ? clone->GetComponent<HandbookItem>() : nullptr;
        if (!cell) return;
        clone->GetTransform().SetLocalScale({1, 1, 1});
        // Cell 7, for example, takes unit row 7 / 3 = 2 at stage 7 % 3 + 1 = 2, and manager row 7.
        cell->unitID = i < unitCells ? units[static_cast<std::size_t>(i / kLooks)].id : -1;
        cell->unit_stage = i % kLooks + 1;
        cell->managerID = i < static_cast<int>(managers.size()) ? managers[static_cast<std::size_t>(i)].id : -1;
        Place(*cell, i);
        items.emplace_back(cell);
    }
}

// The grid by hand: a cell's place follows from its index, and the hidden cells are always the last ones.
void PageHandbook::Place(HandbookItem& cell, int index) const {
    if (engine::RectTransform* rect = engine::RectTransform::Of(cell.GetGameObject())) {
        // Centres the columns on x = 0: with three columns of 194 they lie at -194, 0 and 194.
        // Index 7 is column 1 of row 2, so it is placed at (0, -460).
        const float left = -CellWidth * (Columns - 1) / 2.0f;
        rect->SetAnchoredPosition({left + CellWidth * static_cast<float>(index % Columns),
                                   -CellHeight * static_cast<float>(index / Columns)});
    }
}

void PageHandbook::FitContent() {
    if (!scrollPanel_handbook) return;
    // Counts the cells that are active now, so the result holds only after the cells have been
    // refreshed for the current tab.
    const auto shown = std::count_if(items.begin(), items.end(), [](const engine::Ref<HandbookItem>& cell) {
        return cell && cell->GetGameObject().ActiveSelf();
    });
    // Rounds up so that a partly filled last row gets its full height: 7 cells give (7 + 2) / 3 =
    // 3 rows, a height of 690.
    const auto rows = (shown + Columns - 1) / Columns;
    engine::Vector2 size = scrollPanel_handbook->SizeDelta();
    size.y = CellHeight * static_cast<float>(rows);
    scrollPanel_handbook->SetSizeDelta(size);
}

void PageHandbook::changePage(int page) {
    curPage = page;
    // The refresh comes before FitContent, which counts the cells it leaves active. The scroll
    // position comes last because it is relative to the content height; 1 is the top.
    if (page == UnitPage)
        UpdataUI_unit();
    else
        UpdataUI_manager();
    ShowTab(btn_unit.Get(), page == UnitPage);
    ShowTab(btn_manager.Get(), page == ManagerPage);
    FitContent();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
}

void PageHandbook::UpdataUI_unit() {
    for (const auto& cell : items)
        if (cell) cell->Refresh_unit();
}

void PageHandbook::UpdataUI_manager() {
    for (const auto& cell : items)
        if (cell) cell->Refresh_manager();
}

void PageHandbook::OnClick_unit() {
    // A tap on the tab already shown does nothing, so the player keeps the scroll position.
    if (curPage == UnitPage) return;
    PlayClick();
    changePage(UnitPage);
}

void PageHandbook::OnClick_manager() {
    if (curPage == ManagerPage) return;
    changePage(ManagerPage);
    PlayClick();
}
