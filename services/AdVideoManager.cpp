/*
 * Hands each rewarded-video request to one agent and guards the page's callbacks on the way. Init
 * picks the agent and, with a host, ties the host's messages to it; Start then preloads, so Init
 * has to come before the first frame for that preload to happen. The owner form of ViewVideo wraps
 * both callbacks in a test made when they run, then goes through the plain form, which passes them
 * to the agent.
 */
#include "services/AdVideoManager.h"

#include "core/GameContext.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "services/AdVideoAgentCSJ.h"
#include "ui/pages/PageBase.h"

#include <functional>
#include <utility>

namespace {

// Names the host sends that the engine has no constant for: they only ever reach this manager.
constexpr char kSdkInitResult[] = "OnHandleTTSDKInitResult";
constexpr char kShowResult[] = "OnHandleShowResult";

// Keeps references and not the owner itself, since the test runs later, when the owner may be
// gone. isPage tells an owner that was never a page, whose empty page reference is fine, from a
// page that no longer exists, which counts as closed.
std::function<bool()> IsOpen(const engine::Component& owner) {
    engine::Ref<engine::GameObject> object(owner.GetGameObject());
    // A page counts as closed from the moment its closing begins, before its fade-out hides it.
    const auto* asPage = dynamic_cast<const PageBase*>(&owner);
    return [object, page = engine::Ref<const PageBase>(asPage), isPage = asPage != nullptr] {
        return object && object->ActiveInHierarchy() && (!isPage || (page && !page->IsClose));
    };
}

// An empty callback is returned unwrapped: a wrapper would be non-empty, pass a later null test
// and then throw when run.
AdVideoAgentBase::Callback WhileOwnerIsOpen(const std::function<bool()>& isOpen, AdVideoAgentBase::Callback callback) {
    if (!callback) return callback;
    return [isOpen, callback = std::move(callback)] {
        if (isOpen()) callback();
    };
}

} // namespace

AdVideoManager::AdVideoManager()
    : AdVideoManager(GameContext::Host(), GameContext::GetSettings().GetString("ads.unitId")) {}

AdVideoManager::AdVideoManager(engine::HostBridge* host, std::string unitId) : host(host), unitId(std::move(unitId)) {}

// Reads a static flag of AdVideoAgentCSJ, so the answer does not depend on which agent is in use.
bool AdVideoManager::RewardVideoIsLoaded() {
    return AdVideoAgentCSJ::RewardVideoIsLoaded;
}

void AdVideoManager::Init() {
    if (adVideoAdapter) return;
    if (host) {
        auto agent = std::make_unique<AdVideoAgentCSJ>(host, unitId);
        // Listening starts before the agent's Init so that a set-up result sent during Init is not
        // missed. The handlers' reference stays good after the move, which passes on the pointer
        // and leaves the agent where it is.
        ListenToHost(*agent);
        adVideoAdapter = std::move(agent);
    } else {
        engine::Log::Warn("AdVideoManager: no host bridge, every advert is refused");
        adVideoAdapter = std::make_unique<AdVideoAgentBase>();
    }
    adVideoAdapter->Init();
}

// `agent` must not be null, as it is used at once. A later Init finds it in place and returns.
void AdVideoManager::UseAgent(std::unique_ptr<AdVideoAgentBase> agent) {
    hostMessages.clear(); // they reach the agent being replaced
    adVideoAdapter = std::move(agent);
    adVideoAdapter->Init();
}

// The handlers hold a plain reference to the agent, so their connections must go first:
// hostMessages is declared after adVideoAdapter and is therefore destroyed before it.
void AdVideoManager::ListenToHost(AdVideoAgentCSJ& agent) {
    using namespace engine::HostMessage;
    const std::pair<const char*, engine::HostBridge::MessageHandler> handlers[] = {
        {kSdkInitResult, [&agent](const std::string& text) { agent.OnHandleTTSDKInitResult(text); }},
        {LoadResult, [&agent](const std::string& text) { agent.OnHandleLoadResult(text); }},
        {VideoComplete, [&agent](const std::string&) { agent.OnHandleVideoComplete(); }},
        {VideoError, [&agent](const std::string& text) { agent.OnHandleVideoError(text); }},
        {VideoClose, [&agent](const std::string&) { agent.OnHandleVideoClose(); }},
        {RewardVerify, [&agent](const std::string&) { agent.OnHandleVideoSuccessRewardVerify(); }},
        {kShowResult, [&agent](const std::string& text) { agent.OnHandleShowResult(text); }},
    };
    for (auto& [message, handler] : handlers)
        hostMessages.push_back(host->Listen(message, std::move(handler)));
}

void AdVideoManager::Start() {
    Preload();
}

void AdVideoManager::Preload() {
    if (!adVideoAdapter) {
        engine::Log::Warn("AdVideoManager: no advert preloaded before Init");
        return;
    }
    adVideoAdapter->LoadRewardVideoAd();
    adVideoAdapter->Report();
}

engine::Coroutine AdVideoManager::aysnLoadAd() {
    co_await engine::WaitForSeconds(RetryLoadDelaySeconds);
    Preload();
}

// Before Init the fail callback runs inside this call, so a caller must be ready for it before
// ViewVideo returns.
void AdVideoManager::ViewVideo(Callback successCallback, Callback failCallback, std::string eventId) {
    if (!adVideoAdapter) {
        engine::Log::Warn("AdVideoManager: an advert was asked for before Init; it fails");
        if (failCallback) failCallback();
        return;
    }
    adVideoAdapter->ViewVideo(std::move(successCallback), std::move(failCallback), std::move(eventId));
}

void AdVideoManager::ViewVideo(const engine::Component& owner, Callback successCallback, Callback failCallback,
                               std::string eventId) {
    const std::function<bool()> isOpen = IsOpen(owner);
    ViewVideo(WhileOwnerIsOpen(isOpen, std::move(successCallback)), WhileOwnerIsOpen(isOpen, std::move(failCallback)),
              std::move(eventId));
}

void AdVideoManager::ViewVideoFor(const engine::Component& owner, Callback successCallback, Callback failCallback,
                                  std::string eventId) {
    if (AdVideoManager* adverts = Instance())
        adverts->ViewVideo(owner, std::move(successCallback), std::move(failCallback), std::move(eventId));
    else
        engine::Log::Warn("no advert service: {} not offered", eventId);
}
