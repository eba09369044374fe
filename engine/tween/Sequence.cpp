/*
 * Keeps children and callbacks sorted by start time and shows them for whatever time the base
 * class's timing asks for. Placing an item stretches the duration; Apply compares the new time
 * with the last one shown, walks the list forward or backward, and hands each child its own local
 * time. Rewind prepares each forward loop. Children are held by plain pointer and are not deleted
 * here.
 */
#include "engine/tween/Sequence.h"

#include "engine/platform/Log.h"

#include <algorithm>

namespace engine {

Sequence::Sequence() {
    // Apply multiplies the eased value by the duration to get the timeline time, so a curved
    // default ease would bend the timing of all children.
    settings.ease = Ease::Linear;
}

std::vector<Tween*> Sequence::Children() const {
    std::vector<Tween*> children;
    for (const Item& item : items) {
        if (item.tween != nullptr) children.push_back(item.tween);
    }
    return children;
}

bool Sequence::Accepts(const Tween& child) const {
    // The first matching reason is the one logged. A nested sequence must be filled before it is
    // placed, since its length is read only once, in Place.
    const char* refusal = parent != nullptr         ? "the sequence is itself inside a sequence"
                          : HasStarted()            ? "the sequence has started"
                          : &child == this          ? "a sequence cannot hold itself"
                          : child.parent != nullptr ? "the tween is already in a sequence"
                          : child.HasStarted()      ? "the tween has started"
                                                    : nullptr;
    if (refusal != nullptr) Log::Warn("tween: not added to the sequence: {}", refusal);
    return refusal == nullptr;
}

void Sequence::Place(float at, Tween& child) {
    if (!Accepts(child)) return;
    // Must come before Grow: an endless child has an infinite TotalDuration, which would make this
    // sequence infinite too.
    if (child.settings.loops < 0) child.settings.loops = 1;
    at = std::max(at, 0.0f);
    child.parent = this;
    child.AskForSweep();
    items.push_back({at, &child, {}});
    // A stable sort keeps items with equal times in the order they were added, which is also the
    // order they fire in.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    lastPlaced = at;
    Grow(at + child.TotalDuration());
}

void Sequence::Grow(float end) {
    settings.duration = std::max(settings.duration, end);
}

void Sequence::Append(Tween& child) {
    Place(settings.duration, child);
}
void Sequence::Join(Tween& child) {
    Place(lastPlaced, child);
}
void Sequence::Insert(float at, Tween& child) {
    Place(at, child);
}
void Sequence::AppendInterval(float seconds) {
    settings.duration += std::max(seconds, 0.0f);
}

// Everything moves by the same amount, so the list stays sorted. lastPlaced moves too, which keeps
// a later Join aligned with the tween it refers to.
void Sequence::PrependInterval(float seconds) {
    seconds = std::max(seconds, 0.0f);
    for (Item& item : items)
        item.at += seconds;
    lastPlaced += seconds;
    settings.duration += seconds;
}

void Sequence::AppendCallback(std::function<void()> callback) {
    InsertCallback(settings.duration, std::move(callback));
}

void Sequence::InsertCallback(float at, std::function<void()> callback) {
    at = std::max(at, 0.0f);
    items.push_back({at, nullptr, std::move(callback)});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
    Grow(at);
}

void Sequence::BeginLoop(int loopIndex) {
    // A backward yoyo loop is not rewound: `played` stays at the end of the timeline, so the next
    // Apply sees a smaller time and walks backward.
    if (PlaysForward(loopIndex)) Rewind();
}

void Sequence::Rewind() {
    // Last first, so that the earliest child's start value is the one left showing.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (item->tween != nullptr && !item->tween->IsKilled() && item->tween->Touched()) item->tween->ResetToStart();
    }
    played = -1;
}

void Sequence::Apply(float eased, int, bool notify) {
    const float time = eased * settings.duration;
    const bool forward = time >= played;
    const std::uint32_t v = Version();
    const float before = played;
    // Stored before any child runs, because a callback may restart this sequence and set `played`
    // again; a later write would overwrite that.
    played = time;
    if (forward) {
        for (Item& item : items) {
            if (!Show(item, time, before, notify, v)) return;
        }
    } else {
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            if (!Show(*item, time, before, false, v)) return;
        }
    }
}

bool Sequence::Show(Item& item, float time, float before, bool notify, std::uint32_t atVersion) {
    if (item.tween == nullptr) {
        // The window excludes its start and includes its end. A callback at 0.5 fires on the step
        // from 0.4 to 0.5 and not again on the step from 0.5 to 0.6. Starting from -1 lets a
        // callback at 0 fire.
        if (notify && before < item.at && item.at <= time) return Fire(item.callback, atVersion);
        return true;
    }
    Tween& child = *item.tween;
    if (child.IsKilled()) return true;
    if (time < item.at) {
        // Going back past a child's start puts its start value back; untouched children are
        // skipped so they write nothing.
        if (child.Touched()) child.ResetToStart();
    } else if (notify) {
        child.GoTo(time - item.at);
    } else {
        child.SeekSilently(time - item.at);
    }
    // The child's callbacks may have killed or restarted this sequence; false makes Apply stop its
    // walk.
    return Alive(atVersion);
}

} // namespace engine
