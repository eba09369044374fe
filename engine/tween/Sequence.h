#pragma once
// Sequence: tweens and callbacks placed on one timeline and played as one tween.
// - Append places at the end, Join at the start of the last placed tween, Insert at a given time.
// - A tween can join only a sequence that has not started, only before it starts itself, and only once;
//   an endless tween plays one loop inside a sequence. Refusals are logged and change nothing.
// - Moving forward, children and callbacks fire in timeline order; yoyo loops play back silently.
// - Every loop that plays forward fires its children's callbacks again. Incremental loops restart.
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {

class Sequence final : public Tween {
public:
    Sequence();

    void Append(Tween& child);
    void Join(Tween& child);
    void Insert(float at, Tween& child);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

    std::vector<Tween*> Children() const override;

protected:
    void Apply(float eased, int loopIndex, bool notify) override;
    void BeginLoop(int loopIndex) override;

private:
    struct Item {
        float at;
        Tween* tween; // null for a callback
        std::function<void()> callback;
    };
    std::vector<Item> items;
    float lastPlaced = 0; // start of the last placed tween (where Join goes)
    float played = -1;    // timeline time last shown in this loop; -1 before the loop's first frame

    bool Accepts(const Tween& child) const;
    void Place(float at, Tween& child);
    void Grow(float end);
    bool Show(Item& item, float time, float before, bool notify, std::uint32_t atVersion);
    void Rewind();
};

} // namespace engine
