#pragma once
// CommittedPrefsStore: a store in memory that keeps, beside its values, what its last Save() committed: what a
// process killed at that moment would find on disk when it starts again.
// - Committed() is a fresh store holding that snapshot; AsIs() one holding every value, saved or not.
#include "engine/store/MapPrefsStore.h"

#include <memory>

class CommittedPrefsStore : public engine::MapPrefsStore {
public:
    CommittedPrefsStore() = default;
    explicit CommittedPrefsStore(engine::PrefsValues values) {
        Fill(values);
        committed = std::move(values);
    }

    void Save() override { committed = Values(); }

    std::unique_ptr<CommittedPrefsStore> Committed() const { return std::make_unique<CommittedPrefsStore>(committed); }
    std::unique_ptr<CommittedPrefsStore> AsIs() const { return std::make_unique<CommittedPrefsStore>(Values()); }

private:
    engine::PrefsValues committed;
};
