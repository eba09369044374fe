#pragma once
// ShareAgentBase: one way of sharing the game's card, and what every way does with the outcome.
// - Only one share is tracked: a new share replaces the kept callbacks.
// - OnHandleShareSuccess / OnHandleShareFail run the kept callback, forget both and send "Share_success" /
//   "Share_fail".
// - The base Share refuses: it toasts that sharing is not ready and fails at once.
#include <functional>

class ShareAgentBase {
public:
    using Callback = std::function<void()>;

    virtual ~ShareAgentBase() = default;

    virtual void Init() {}
    virtual void Share(Callback successCallback, Callback failCallback);
    void OnHandleShareSuccess();
    void OnHandleShareFail();

    Callback SuccessCallback;
    Callback FailCallback;

protected:
    void Keep(Callback successCallback, Callback failCallback);
};
