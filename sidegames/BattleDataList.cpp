/*
 * Draws the contests on offer and turns them into stored text and back. Init takes shuffled ids
 * from the rank and battle tables and pairs them by position; Refresh does the same for a finished
 * list. ToJson and Parse are the two halves of the save format, and Parse accepts a list whole or
 * not at all. BattleManager decides when each is used.
 */
#include "sidegames/BattleDataList.h"

#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"
#include "engine/platform/Random.h"
#include "progression/RankTable.h"
#include "sidegames/BattleTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// A table that already holds rows is left alone, so repeated draws do not load it again.
template <class Table> void LoadIfEmpty(Table& table) {
    if (table.Rows().empty()) table.Load();
}

// Three ids of the rows, distinct while the table has three; empty for a table without rows.
template <class Row>
std::vector<int> DrawIds(const std::vector<Row>& rows, std::string_view table, engine::Random& random) {
    // Repeated ids are dropped before the shuffle, so a row listed twice is no likelier to be
    // drawn and cannot appear twice in one draw.
    std::vector<int> ids;
    for (const Row& row : rows)
        if (std::ranges::find(ids, row.id) == ids.end()) ids.push_back(row.id);
    // Fisher-Yates shuffle from the back: place i - 1 swaps with a random place from 0 to i - 1.
    // It counts on Range leaving out its upper bound.
    for (std::size_t i = ids.size(); i > 1; --i)
        std::swap(ids[i - 1], ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(i)))]);
    if (ids.empty()) {
        engine::Log::Error("BattleDataList: the {} table has no rows; no contest is offered", table);
        return ids;
    }
    if (ids.size() < BattleDataList::Offered)
        engine::Log::Error("BattleDataList: the {} table has {} distinct ids, fewer than {}; some repeat", table,
                           ids.size(), BattleDataList::Offered);
    // The index wraps round a short table: ids shuffled to 9, 4 give 9, 4, 9. The early return
    // above keeps the modulo from dividing by zero.
    std::vector<int> drawn;
    for (std::size_t i = 0; i < BattleDataList::Offered; ++i)
        drawn.push_back(ids[i % ids.size()]);
    return drawn;
}

std::optional<BattleData> ReadEntry(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto integer = [&entry](const char* name) -> std::optional<int> {
        const auto at = entry.find(name);
        // A missing member, a string or a fraction such as 1.0 all count as unreadable.
        if (at == entry.end() || !at->is_number_integer()) return std::nullopt;
        return at->get<int>();
    };
    const auto battle = integer("BattleId");
    const auto rank = integer("RankId");
    const auto state = integer("BattleState");
    // The range is checked before the cast, so no number outside the known states becomes an
    // EBattleState.
    if (!battle || !rank || !state || *state < 0 || *state > static_cast<int>(EBattleState::lost)) return std::nullopt;
    return BattleData{*battle, *rank, static_cast<EBattleState>(*state)};
}

} // namespace

void BattleDataList::Init(engine::Random& random) {
    RankTable& ranks = RankTable::Instance();
    BattleTable& battles = BattleTable::Instance();
    LoadIfEmpty(ranks);
    LoadIfEmpty(battles);
    const std::vector<int> rivals = DrawIds(ranks.Rows(), "rank", random);
    const std::vector<int> projects = DrawIds(battles.Rows(), "battle", random);
    datas.clear();
    // One empty table leaves the whole list empty, since a contest needs both a rival and a
    // project.
    if (rivals.empty() || projects.empty()) return;
    for (std::size_t i = 0; i < Offered; ++i)
        datas.push_back({projects[i], rivals[i], EBattleState::not_started});
}

void BattleDataList::Refresh(engine::Random& random) {
    datas.clear();
    Init(random);
}

std::string BattleDataList::ToJson() const {
    // The ordered type keeps members as inserted; the default json type would sort them and put
    // BattleState before RankId.
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const BattleData& data : datas) {
        nlohmann::ordered_json entry;
        entry["BattleId"] = data.BattleId;
        entry["RankId"] = data.RankId;
        entry["BattleState"] = static_cast<int>(data.BattleState);
        entries.push_back(std::move(entry));
    }
    nlohmann::ordered_json list;
    list["datas"] = std::move(entries);
    return list.dump();
}

std::optional<BattleDataList> BattleDataList::Parse(const std::string& text) {
    const auto refuse = [&text]() -> std::optional<BattleDataList> {
        engine::Log::Error("BattleDataList: stored contests \"{}\" ({} bytes) are unreadable; new ones are drawn",
                           engine::LogText(text), text.size());
        return std::nullopt;
    };
    // A list the game wrote is a few hundred bytes; a longer one is damage and is not parsed.
    if (text.size() > MostStoredBytes) return refuse();
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line tests.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return refuse();
    const auto datas = json.find("datas");
    if (datas == json.end() || !datas->is_array()) return refuse();
    BattleDataList list;
    for (const nlohmann::json& entry : *datas) {
        const auto data = ReadEntry(entry);
        // One bad entry refuses the whole list. Skipping it would move the later contests to other
        // indexes, and the running contest is known only by its index.
        if (!data) return refuse();
        list.datas.push_back(*data);
    }
    return list;
}
