/*
 * Keeps the reward from the opening arguments, shows it with a sound and pays that same amount
 * when the advert is answered.
 */
#include "sidegames/PageBraxilResult.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/ui/Text.h"

void PageBraxilResult::Describe(engine::ComponentFields<PageBraxilResult>& fields) {
    DescribeOffer(fields);
    fields.Bind("text_reward", &PageBraxilResult::text_reward);
}

bool PageBraxilResult::Open(const PageArgs& args) {
    const bool opened = OfferPage::Open(args);
    // Stored in a member because Grant runs later and receives no arguments.
    reward = ArgsFrom<Args>(args).reward;
    if (text_reward) text_reward->SetText(reward.ToString());
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::reward);
    return opened;
}

void PageBraxilResult::Grant() {
    GameManager::AddCoin(reward, true, true, true, false, nullptr);
}
