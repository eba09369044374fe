/*
 * Fills the update notice from AnnouncementManager's static message and force flag. Awake wires
 * the button, Open refreshes the texts and the close button, and OnClick_ok reads the flag again
 * at the moment of the press.
 */
#include "services/PageAnnouncement.h"

#include "core/EnSound.h"
#include "core/GeneralUtils.h"
#include "core/LanguageManager.h"
#include "core/SoundController.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AnnouncementManager.h"

void PageAnnouncement::Describe(engine::ComponentFields<PageAnnouncement>& fields) {
    DescribePage(fields);
    fields.Bind("text_msg", &PageAnnouncement::text_msg)
        .Bind("text_btn", &PageAnnouncement::text_btn)
        .Bind("btn_ok", &PageAnnouncement::btn_ok);
}

void PageAnnouncement::Awake() {
    PageBase::Awake();
    if (btn_ok) btn_ok->AddListener([this] { OnClick_ok(); });
}

bool PageAnnouncement::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    const bool forced = AnnouncementManager::IsForceUpdata;
    if (text_msg) text_msg->SetText(AnnouncementManager::AnnouncementMsg);
    if (text_btn) text_btn->SetText(LanguageManager::GetLanguageString(forced ? "前往" : "确定"));
    // Set in both directions, so a page opened again after a forced notice gets its close button
    // back.
    if (btn_close) btn_close->GetGameObject().SetActive(!forced);
    return opened;
}

void PageAnnouncement::OnClick_ok() {
    // The click sound is optional: without a sound controller the store still opens.
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
    GeneralUtils::ToAndroidStore();
    if (!AnnouncementManager::IsForceUpdata) Close(true);
}
