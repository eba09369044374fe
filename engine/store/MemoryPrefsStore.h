#pragma once
// MemoryPrefsStore: a PrefsStore kept in memory, for tests.
// - Behaves as the durable store does, key types included.
// - Counts Save() calls so a test can see that a change was flushed.
#include "engine/store/MapPrefsStore.h"

namespace engine {

class MemoryPrefsStore : public MapPrefsStore {
public:
    void Save() override { ++saves; }

    int SaveCount() const { return saves; }

private:
    int saves = 0;
};

} // namespace engine
