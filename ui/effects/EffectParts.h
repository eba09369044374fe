#pragma once
// EffectParts: what the effect facade asks of effect components that other parts of the game own: the hot-sale
// opening showcase and overlay, the acquisition contract stamp, the assets-overtaking animation and the
// swipe-down hint. Each of those components implements its interface; a template or scene object without one
// is logged and the request ends (its pooled object goes back to its pool).
#include <functional>
#include <string>

// The hot-sale opening showcase (on the fullScreenCrizyEffect template).
class CrizyShowcase {
public:
    virtual ~CrizyShowcase() = default;
    virtual void PlayEffect(std::function<void()> completeCallback) = 0;
};

// The overlay shown while the hot sale runs (panel_crizy).
class CrizyPanel {
public:
    virtual ~CrizyPanel() = default;
    virtual void PlayEffect() = 0;
    virtual void StopEffect() = 0;
};

// The acquisition contract stamp (on the hetongEffect template).
class ContractStamp {
public:
    virtual ~ContractStamp() = default;
    virtual void Play(const std::string& myName, const std::string& rankName, const std::string& buildName,
                      std::function<void()> completeCallback) = 0;
};

// The assets-overtaking animation (on the assetsBeyondEffect template); it ends itself and calls back.
class AssetsOvertaking {
public:
    virtual ~AssetsOvertaking() = default;
    virtual void SetCompleteCallback(std::function<void()> callback) = 0;
    virtual void InitData() = 0;
};

// The swipe-down hint (panel_xiala).
class SwipeHint {
public:
    virtual ~SwipeHint() = default;
    virtual void Open(const std::string& info) = 0;
};
