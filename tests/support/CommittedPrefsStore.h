#pragma once
// CommittedPrefsStore: a store in memory that keeps, beside its values, what its last Save() committed: what a
// process killed at that moment would find on disk when it starts again.
// - Committed() is a fresh store holding that snapshot; AsIs() one holding every value, saved or not.
// - Watch() starts a record of every later commit (the committed state before it is the record's start);
//   Watched() gives the record and ends it. Without a watch nothing is kept but the last commit.
#include "engine/store/MapPrefsStore.h"

#include <memory>
#include <utility>
#include <vector>

class CommittedPrefsStore : public engine::MapPrefsStore {
public:
    struct Record {
        engine::PrefsValues start;
        std::vector<engine::PrefsValues> commits;
    };

    CommittedPrefsStore() = default;
    explicit CommittedPrefsStore(engine::PrefsValues values) {
        Fill(values);
        committed = std::move(values);
    }

    void Save() override {
        committed = Values();
        if (record) record->commits.push_back(committed);
    }

    std::unique_ptr<CommittedPrefsStore> Committed() const { return std::make_unique<CommittedPrefsStore>(committed); }
    std::unique_ptr<CommittedPrefsStore> AsIs() const { return std::make_unique<CommittedPrefsStore>(Values()); }

    const engine::PrefsValues& CommittedValues() const { return committed; }
    const engine::PrefsValues& AsIsValues() const { return Values(); }

    void Watch() { record = std::make_unique<Record>(Record{committed, {}}); }
    Record Watched() {
        Record done = record ? std::move(*record) : Record{committed, {}};
        record.reset();
        return done;
    }

private:
    engine::PrefsValues committed;
    std::unique_ptr<Record> record;
};
