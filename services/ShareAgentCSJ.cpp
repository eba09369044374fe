/*
 * Builds the share card and maps the host's results onto the base class's callbacks. Share stores
 * the pair and gives the host the card from BuildCard; the answer returns through
 * OnShareResultHandler, which ends in OnHandleShareSuccess or OnHandleShareFail. The alive token
 * ties that answer to the agent's lifetime.
 */
#include "services/ShareAgentCSJ.h"

#include "core/LanguageManager.h"
#include "engine/platform/Log.h"

#include <utility>

namespace {

constexpr char kTitle[] = "快速发财当KELMAR";
constexpr char kComment[] = "这是我新开的厂子，新雇的秘书，快来体验KELMAR的快乐！";
constexpr char kImagePath[] = "/kelmar2/share.png";
constexpr int kContentImage = 2;
constexpr int kContentWebPage = 4;

} // namespace

ShareAgentCSJ::ShareAgentCSJ(engine::HostBridge& host, ShareCardTexts texts, bool privacyConsent)
    : host(host), texts(std::move(texts)), privacyConsent(privacyConsent) {}

void ShareAgentCSJ::Init() {
    host.SetSharePrivacyConsent(privacyConsent);
}

engine::ShareCard ShareAgentCSJ::BuildCard() const {
    const std::string comment = LanguageManager::GetLanguageString(kComment);
    engine::ShareCard card;
    card.general.title = LanguageManager::GetLanguageString(kTitle);
    card.general.site = "WeChat";
    card.general.siteUrl = texts.landingUrl;
    card.general.url = texts.landingUrl;
    card.general.comment = comment;
    // The general content is marked as an image, while the WeChat entry below is a web page with
    // its own text and picture.
    card.general.contentType = kContentImage;
    engine::ShareContent& weChat = card.byPlatform[PlatformWeChat];
    weChat.text = comment;
    // The path brings its own leading slash, so an imageHost that ends in one gives a double
    // slash.
    weChat.imageUrl = texts.imageHost + kImagePath;
    weChat.contentType = kContentWebPage;
    weChat.objectId = "WeChatID";
    card.platforms = {PlatformWeChat};
    card.x = CardX;
    card.y = CardY;
    return card;
}

void ShareAgentCSJ::Share(Callback successCallback, Callback failCallback) {
    Keep(std::move(successCallback), std::move(failCallback));
    // A weak pointer does not prolong the token's life: it expires with the agent, and the lambda
    // then leaves the captured this alone.
    std::weak_ptr<int> owner = alive;
    host.ShowShareMenu(BuildCard(), [this, owner](const engine::ShareResult& result) {
        if (!owner.expired()) OnShareResultHandler(result);
    });
}

void ShareAgentCSJ::OnShareResultHandler(const engine::ShareResult& result) {
    switch (result.state) {
    case engine::ShareState::Success:
        engine::Log::Info("share successfully - platform {}", result.platform);
        OnHandleShareSuccess();
        break;
    case engine::ShareState::Fail:
        engine::Log::Info("fail!reqID:{}", result.requestId);
        OnHandleShareFail();
        break;
    case engine::ShareState::Cancel:
        engine::Log::Info("cancel !");
        OnHandleShareFail();
        break;
    // The callbacks stay kept here, so a later final state can still run one.
    case engine::ShareState::Begin:
    case engine::ShareState::Upload:
        break;
    }
}
