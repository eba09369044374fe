/*
 * Serves each request by taking an object from the template's pool, finding the MsgBox on it and
 * filling it through SetMsg; only then are its place and scale reset, so a reused object does not
 * keep those of its last showing.
 */
#include "ui/pages/MsgBoxManager.h"

#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiPool.h"
#include "ui/pages/MsgBox.h"

void MsgBoxManager::Describe(engine::ComponentFields<MsgBoxManager>& fields) {
    fields.Setting("MsgBoxTemplate", &MsgBoxManager::MsgBoxTemplate).Bind("MsgBoxPanel", &MsgBoxManager::MsgBoxPanel);
}

MsgBox* MsgBoxManager::ShowMsgBox(const PageArgs& args) {
    if (!MsgBoxPanel) {
        engine::Log::Error("MsgBoxManager: no panel for message boxes; nothing shown");
        return nullptr;
    }
    // Looked up on the first request and kept, so changing MsgBoxTemplate once the pool is set has
    // no effect.
    if (!pool.IsSet()) pool = ui_pool::PoolTemplateAt(MsgBoxTemplate);
    engine::GameObject* taken = ui_pool::Take(pool, MsgBoxPanel->GetTransform());
    auto* box = taken ? taken->GetComponent<MsgBox>() : nullptr;
    if (!box) {
        engine::Log::Error("MsgBoxManager: {} gives no message box", MsgBoxTemplate);
        return nullptr;
    }
    box->SetMsg(args);
    if (auto* rect = engine::RectTransform::Of(*taken)) rect->SetAnchoredPosition({0, 0});
    taken->GetTransform().SetLocalScale({1, 1, 1});
    return box;
}
