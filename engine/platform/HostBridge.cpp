/*
 * Keeps the subscriptions to named host messages and delivers each message to them. Listen stores
 * a weak reference to the handler and gives the owning one to the returned Connection; PostMessage
 * queues a closure that later calls Deliver. Hosts lacking the optional services inherit defaults
 * that only log, and OpenUrl also answers false.
 */
#include "engine/platform/HostBridge.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

struct HostBridge::Listeners {
    std::map<std::string, std::vector<std::weak_ptr<MessageHandler>>> byMessage;

    void Deliver(const std::string& message, const std::string& argument) {
        auto found = byMessage.find(message);
        if (found == byMessage.end()) {
            Log::Debug("host message {} has no listener", message);
            return;
        }
        auto& handlers = found->second;
        // Ended subscriptions are cleared out here, when a message of their name is next
        // delivered.
        std::erase_if(handlers, [](const auto& handler) { return handler.expired(); });
        // A handler may subscribe or unsubscribe while it runs: run over a snapshot of the live ones.
        std::vector<std::shared_ptr<MessageHandler>> live;
        // A subscription added by a running handler gets later messages, not this one.
        for (const auto& handler : handlers)
            if (auto locked = handler.lock()) live.push_back(std::move(locked));
        for (const auto& handler : live)
            (*handler)(argument);
    }
};

HostBridge::HostBridge() : listeners(std::make_shared<Listeners>()) {}

Connection HostBridge::Listen(const std::string& message, MessageHandler handler) {
    auto shared = std::make_shared<MessageHandler>(std::move(handler));
    listeners->byMessage[message].push_back(shared);
    // The handler lives as long as the connection holds it; the host keeps only a weak reference.
    auto held = std::make_shared<std::shared_ptr<MessageHandler>>(std::move(shared));
    std::weak_ptr<Listeners> host = listeners;
    // Both closures share one holder, so disconnecting drops the handler's owner and the check
    // then reads as not connected. It also does once the bridge is gone.
    return Connection([held] { held->reset(); }, [held, host] { return *held != nullptr && !host.expired(); });
}

void HostBridge::InitFCMSdk() {
    Log::Warn("this host has no second anti-addiction service");
}

void HostBridge::FCM(const std::string&) {
    Log::Warn("this host has no second anti-addiction service; no answer will come");
}

bool HostBridge::OpenUrl(const std::string& url) {
    Log::Warn("this host opens no web pages; {} is not opened", url);
    return false;
}

void HostBridge::PostMessage(MainThreadQueue& queue, std::string message, std::string argument) {
    queue.Post(
        [weak = std::weak_ptr<Listeners>(listeners), message = std::move(message), argument = std::move(argument)] {
            // The locked pointer keeps the listeners alive until Deliver returns, even if a
            // handler destroys the bridge.
            if (auto target = weak.lock()) target->Deliver(message, argument);
        });
}

} // namespace engine
