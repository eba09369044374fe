/*
 * Lets the player edit, draw or confirm a nickname. The input field holds the name until it is
 * confirmed: Open and the random button only write into it, and OnClick_ok alone stores it. Names
 * pass through PlainName on the way into the field and again on the way out, since the player may
 * type anything in between.
 */
#include "progression/PageNicknameChange.h"

#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "core/SoundController.h"
#include "engine/ui/Utf8.h"
#include "progression/NicknameTable.h"

#include <algorithm>

void PageNicknameChange::Describe(engine::ComponentFields<PageNicknameChange>& fields) {
    DescribePage(fields);
    fields.Bind("input_name", &PageNicknameChange::input_name)
        .Bind("btn_random", &PageNicknameChange::btn_random)
        .Bind("btn_ok", &PageNicknameChange::btn_ok);
}

void PageNicknameChange::Awake() {
    PageBase::Awake();
    if (btn_random) btn_random->AddListener([this] { OnClick_random(); });
    if (btn_ok) btn_ok->AddListener([this] { OnClick_ok(); });
}

std::string PageNicknameChange::PlainName(std::string_view name) {
    std::string plain(name);
    // Removing single bytes does not damage other characters, because in UTF-8 the bytes of a
    // multi-byte character are all above the ASCII range.
    std::erase_if(plain, [](char c) { return c == '<' || c == '>'; });
    return plain;
}

bool PageNicknameChange::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (input_name) input_name->SetText(PlainName(GlobalData::Nickname()));
    return opened;
}

// The caller's flag is ignored, so the Close(true) of OnClick_ok also reaches the base as false.
// The field gives up its focus before the page closes.
void PageNicknameChange::Close(bool) {
    if (input_name) input_name->Blur();
    PageBase::Close(false);
}

void PageNicknameChange::OnClick_random() {
    if (input_name) input_name->SetText(PlainName(NicknameTable::Instance().GetRandomName()));
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void PageNicknameChange::OnClick_ok() {
    const std::string name = input_name ? PlainName(input_name->GetText()) : std::string();
    // A name of blanks only, of any script, would show as none: the stored name is kept.
    if (!engine::IsBlank(name)) GlobalData::SetNickname(name);
    // Sent after the name is stored, so that listeners reading GlobalData get the new one. It is
    // also sent when the old name was kept.
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(ObserverConfig::nickname_change);
    Close(true);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}
