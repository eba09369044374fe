// Rules of the ladder, daily, floor and side-game tables and of the translation table.
#include "floor/NpcManager.h"
#include "progression/TaskUnlock.h"
#include "tools/gen-tables/AmountText.h"
#include "tools/gen-tables/Parameters.h"
#include "tools/gen-tables/TableChecker.h"
#include "ui/pages/Menu_button.h"

#include <algorithm>
#include <map>
#include <set>

namespace gentables {

namespace {

constexpr int kRivalCount = 2 * FactoryTable::FactoryCount;
constexpr int kSignInDays = 7;
// Id of the task whose target is a number of other tasks done that day. CheckTasks leaves it out
// when it counts the tasks on offer.
constexpr int kDailyTask = 1;
constexpr int kLastCountedTask = 13;
// The entry that stands for the sign-in in a manager's obtainMethodList.
constexpr int kSignInManagerSource = 4;
constexpr int kTopReputation = 9999;
constexpr int kStartReputation = 100;
// Accepted values of an achievement's c_type. Kinds 8, 13, 14, 24, 25 and 27 have target rules of
// their own in CheckAchievements, so a kind added here may need one there as well.
const std::set<int> kAchievementKinds{8, 9, 11, 13, 14, 17, 18, 23, 24, 25, 26, 27};
const std::vector<std::string> kTalkKinds{"buyTalkContentList", "angryLeaveContentList", "noBuyLeaveContentList"};

// True when the text holds none of the characters in `forbidden`, which lists what is banned, not
// what is allowed. Empty text passes.
bool HasOnly(const std::string& text, const std::string& forbidden) {
    return text.find_first_of(forbidden) == std::string::npos;
}

// Format arguments {0}..{max}; any other brace is a fault of the format.
bool BracesWithin(const std::string& text, char max) {
    // Each hit must be the start of a complete three-character argument, and the search resumes
    // behind it. With max '2', "{0} of {2}" passes, while "{3}", "{}", "{12}" and a lone "}" fail.
    // The length test comes before the characters are read, so a text ending in "{1" fails without
    // reading past its end.
    for (size_t at = text.find_first_of("{}"); at != std::string::npos; at = text.find_first_of("{}", at + 3)) {
        if (text[at] == '}' || at + 2 >= text.size() || text[at + 1] < '0' || text[at + 1] > max || text[at + 2] != '}')
            return false;
    }
    return true;
}

void CheckTitles(TableChecker& checker) {
    const Json& rows = checker.Rows("title");
    // The progress report finds a title by its position, so the ids must match the row order.
    // `previous` starts below 0 to let the first title's threshold of 0 through; from the second
    // row on, an unreadable threshold counts as 0 and fails as not rising.
    double previous = -1.0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (TableChecker::Integer(rows[i], "id") != static_cast<int>(i) + 1)
            checker.Fail("title", i, "id", "ids do not run 1, 2, 3... in order");
        const double exp = ReadAmount(TableChecker::Text(rows[i], "exp")).value_or(0.0);
        if (i == 0 && exp != 0.0) checker.Fail("title", i, "exp", "the first title is held from the start and needs 0");
        if (exp <= previous) checker.Fail("title", i, "exp", "not above the title before");
        previous = exp;
    }
}

void CheckRivals(TableChecker& checker) {
    // Rivals run from the richest, id 1, to the poorest, id 20, with wealth strictly falling;
    // equal wealth fails. The progress report takes wealth and price by id - 1, so the order
    // matters there too. An unreadable price counts as 0 and is reported as below 1.
    const Json& rows = checker.Rows("rank");
    if (rows.size() != kRivalCount) checker.Fail("rank", "has " + std::to_string(rows.size()) + " rivals, not 20");
    double previous = 0.0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        if (TableChecker::Integer(row, "id") != static_cast<int>(i) + 1)
            checker.Fail("rank", i, "id", "ids do not run 1..20 in order");
        const double wealth = ReadAmount(TableChecker::Text(row, "num")).value_or(0.0);
        if (i > 0 && wealth >= previous) checker.Fail("rank", i, "num", "not below the rival before");
        previous = wealth;
        if (ReadAmount(TableChecker::Text(row, "price")).value_or(0.0) < 1.0)
            checker.Fail("rank", i, "price", "below 1");
        for (const char* field : {"name", "photo", "head", "icon"})
            if (TableChecker::Text(row, field).empty()) checker.Fail("rank", i, field, "empty");
    }
}

// A task's need: the smallest target and one above the largest.
std::optional<std::pair<long long, long long>> TaskNeed(const std::string& text) {
    // A single count becomes a range of one: "5" gives {5, 6}. In "3,6" the second number is
    // already exclusive, so the targets are 3, 4 and 5. "4,4" would leave no target and is
    // rejected, as are counts below 1 and texts with more than two parts.
    const auto range = SplitText(text, ',');
    if (range.empty() || range.size() > 2) return std::nullopt;
    const auto low = ReadInteger(range[0]);
    if (!low || *low < 1) return std::nullopt;
    if (range.size() == 1) return std::pair{*low, *low + 1};
    const auto high = ReadInteger(range[1]);
    if (!high || *high <= *low) return std::nullopt;
    return std::pair{*low, *high};
}

// What opens each counted task: the feature its counter needs, as the game opens it. Every other task is open
// from the first day.
struct TaskOpening {
    TaskUnlock unlock;
    const char* why;
};

// The factory numbers come from the game's own constants, so moving a feature to another factory
// makes the task table fail here until its unlock text follows. A task absent from this map must
// have no unlock condition.
const std::map<int, TaskOpening>& TaskOpenings() {
    using enum TaskUnlock::Kind;
    static const std::map<int, TaskOpening> openings{
        {8, {{factory, Menu_button::BusinessWarFactory}, "the business war opens there"}},
        {9, {{factory, NpcManager::StockFromFactory}, "the stock tipster comes from there"}},
        {10, {{factory, Menu_button::ScratchCardFactory}, "scratch cards open there"}},
        {12, {{manager}, "only a held manager can be upgraded"}},
        {13, {{factory, NpcManager::TousuFromFactory}, "complaining visitors come from there"}},
    };
    return openings;
}

void CheckTaskUnlock(TableChecker& checker, size_t i, int id, const std::string& text) {
    const auto unlock = TaskUnlock::Read(text);
    if (!unlock) {
        checker.Fail("task", i, "unlock", "\"" + text + "\" is neither empty, \"factory N\" nor \"manager\"");
        return;
    }
    // A task not in the map is compared with a default TaskUnlock, so a needless condition is
    // reported just like a wrong or forgotten one. The message quotes the text the table should
    // hold and the reason for it.
    const auto opening = TaskOpenings().find(id);
    const TaskOpening expected =
        opening == TaskOpenings().end() ? TaskOpening{{}, "it counts what every player can do"} : opening->second;
    if (*unlock != expected.unlock)
        checker.Fail("task", i, "unlock", "\"" + text + "\", not \"" + expected.unlock.Text() + "\": " + expected.why);
}

void CheckTasks(TableChecker& checker) {
    const Json& rows = checker.Rows("task");
    for (int id = kDailyTask; id <= kLastCountedTask; ++id)
        if (!checker.Find("task", "id", id)) checker.Fail("task", "no task " + std::to_string(id));
    // Counted in a pass of its own because the daily task's row may stand before the others, and
    // its target is checked against the full count. An unlock text that can't be read counts as
    // closed, and "factory 1" counts as open.
    long long openAtFirst = 0; // ordinary tasks a first-factory player without a manager is offered
    for (const Json& row : rows) {
        const auto unlock = TaskUnlock::Read(TableChecker::Text(row, "unlock"));
        const bool open = unlock && (unlock->kind == TaskUnlock::Kind::none ||
                                     (unlock->kind == TaskUnlock::Kind::factory && unlock->factory == 1));
        if (TableChecker::Integer(row, "id") != kDailyTask && open) ++openAtFirst;
    }
    std::set<int> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const int id = TableChecker::Integer(row, "id");
        if (!seen.insert(id).second) checker.Fail("task", i, "id", "repeats an earlier row");
        if (id < kDailyTask || id > kLastCountedTask) checker.Fail("task", i, "id", "not a task the game counts");
        CheckTaskUnlock(checker, i, id, TableChecker::Text(row, "unlock"));
        if (TableChecker::Text(row, "desc").find("{0}") == std::string::npos)
            checker.Fail("task", i, "desc", "has no {0} for the target");
        // The second number of a need is one above its largest target, hence the - 1 below. A
        // daily task with "3,6" may ask for 5 tasks, so at least five ordinary ones must be open
        // in the first factory, or a new player could draw a day that can't be completed.
        const auto need = TaskNeed(TableChecker::Text(row, "num"));
        if (!need)
            checker.Fail("task", i, "num", "neither a count of 1 or more nor a range a,b with a < b");
        else if (id == kDailyTask && need->second - 1 > openAtFirst)
            checker.Fail("task", i, "num", "asks for more tasks than a first-factory day offers");
        if (TableChecker::Integer(row, "money") < 1) checker.Fail("task", i, "money", "pays nothing");
        if (TableChecker::Text(row, "icon").empty()) checker.Fail("task", i, "icon", "empty");
    }
}

// The number of entries in the longest star list of any manager, used as the upper limit for
// achievement kind 24. Without managers it is 0, and no target of that kind fits.
int HighestStarCount(const TableChecker& checker) {
    size_t most = 0;
    for (const Json& row : checker.Rows("manager"))
        most = std::max(most, SplitText(TableChecker::Text(row, "starToUpgradeNeedNumberList"), ',').size());
    return static_cast<int>(most);
}

// Takes the last row's stage as the highest, which holds while the stages rise in row order as
// CheckReputation demands. An empty table gives 0, so every target of kind 25 fails.
int TopReputationStage(const TableChecker& checker) {
    const Json& rows = checker.Rows("reputation");
    return rows.empty() ? 0 : TableChecker::Integer(rows.back(), "stage");
}

int ProductCount(const TableChecker& checker) {
    int total = 0;
    for (const Json& row : checker.Rows("sceneUnit")) {
        // The last stage in a unit's list decides how many products it adds: stage 5 gives (5 + 1)
        // / 2 = 3, stage 4 gives 2 and stage 0 gives none. The stage is read from a single
        // character, so stages must stay within one digit. An empty list counts as stage 0.
        const auto stages = SplitText(TableChecker::Text(row, "levelToStageIdList"), ',');
        const int top = stages.empty() || stages.back().empty() ? 0 : stages.back()[0] - '0';
        total += (top + 1) / 2;
    }
    return total;
}

void CheckAchievements(TableChecker& checker) {
    const Json& rows = checker.Rows("achievement");
    std::set<int> seen;
    // Rows of one chain need not stand together; each is compared with the latest earlier row of
    // its group, wherever that was.
    std::map<int, std::pair<int, double>> chains; // group -> kind, last target
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        if (!seen.insert(TableChecker::Integer(row, "ID")).second)
            checker.Fail("achievement", i, "ID", "repeats an earlier row");
        const int kind = TableChecker::Integer(row, "c_type");
        if (!kAchievementKinds.contains(kind)) checker.Fail("achievement", i, "c_type", "not an achievement kind");
        if (TableChecker::Text(row, "condition").find("{0}") == std::string::npos)
            checker.Fail("achievement", i, "condition", "has no {0} for the target");
        if (TableChecker::Integer(row, "income") < 1) checker.Fail("achievement", i, "income", "pays nothing");
        const std::string target = TableChecker::Text(row, "c_num");
        const auto count = ReadInteger(target);
        const auto amount = ReadAmount(target);
        // Kind 8 is a coin amount and replaces the whole-number rule, so its target may be a text
        // that ReadInteger refuses. The other kinds start from a whole number of 1 or more and are
        // then narrowed to what the tables can offer. Testing `fits` before `*count` matters: it
        // keeps an unreadable count from being dereferenced.
        bool fits = count && *count >= 1;
        if (kind == 8) fits = amount && *amount >= 1.0;
        if (kind == 14) fits = fits && *count <= FactoryTable::FactoryCount;
        if (kind == 24) fits = fits && *count <= HighestStarCount(checker);
        if (kind == 27) fits = fits && checker.Find("rank", "id", static_cast<int>(*count)).has_value();
        if (kind == 25) fits = fits && *count <= TopReputationStage(checker);
        if (kind == 13) fits = fits && *count <= ProductCount(checker);
        if (!fits) checker.Fail("achievement", i, "c_num", "\"" + target + "\" is not a target this kind can reach");
        const int group = TableChecker::Integer(row, "group_id");
        const double value = amount.value_or(0.0);
        const auto chain = chains.find(group);
        // Targets in a chain must move strictly onwards. For kind 27 the ids fall, as in 20, 15,
        // 10; for the others the values rise, as in 10, 50, 200. The first row of a group has
        // nothing to compare with.
        if (chain != chains.end()) {
            if (chain->second.first != kind) checker.Fail("achievement", i, "c_type", "differs from its chain's kind");
            // a rival's rank rises as its id falls
            const bool rises = kind == 27 ? value < chain->second.second : value > chain->second.second;
            if (!rises) checker.Fail("achievement", i, "c_num", "not past the target before it in its chain");
        }
        // Stored even when the row failed, so the next row is measured against its direct
        // predecessor and not against an older one.
        chains[group] = {kind, value};
    }
}

void CheckMainLine(TableChecker& checker) {
    const Json& rows = checker.Rows("mainLine");
    // These two quests ask for a unit level, so their value may be 1 up to the top level of 24.
    // The others must have the value 1.
    static const std::set<int> levelQuests{10, 110};
    // Quest 40 completes only when a hidden waiter comes onto the floor: a player who has every waiter out before
    // it is current can never finish it, and the main line stops there for good.
    static constexpr int kStallingQuest = 40;
    int previous = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const int id = TableChecker::Integer(row, "id");
        // Ids must rise in multiples of ten but may skip one here. Together with the count of 16
        // below, the list is fixed: of the 17 ids from 10 to 170, just quest 40 may be left out.
        if (id <= previous || id > 170 || id % 10 != 0)
            checker.Fail("mainLine", i, "id", "quests do not run 10, 20... 170 in order");
        if (id == kStallingQuest) checker.Fail("mainLine", i, "id", "its notice may never come again: the line stalls");
        previous = id;
        const int value = TableChecker::Integer(row, "value");
        const bool fits = levelQuests.contains(id) ? value >= 1 && value <= kUnitTopLevel : value == 1;
        if (!fits) checker.Fail("mainLine", i, "value", "not a target the quest's check reaches");
        if (TableChecker::Integer(row, "reward") < 1) checker.Fail("mainLine", i, "reward", "pays nothing");
        if (TableChecker::Text(row, "condition").empty()) checker.Fail("mainLine", i, "condition", "empty");
    }
    if (rows.size() != 16) checker.Fail("mainLine", "has " + std::to_string(rows.size()) + " quests, not 16");
    // The quests refer to these rows directly, so the tables could be valid on their own and still
    // break the main line without them.
    for (const int factoryId : {1, 3})
        if (!checker.Find("scene", "id", factoryId))
            checker.Fail("mainLine", "factory " + std::to_string(factoryId) + " (read by the quests) is missing");
    if (!checker.Find("rank", "id", 20)) checker.Fail("mainLine", "rival 20 (read by the quests) is missing");
}

// The handbook names the sign-in for a manager that lists it: the sign-in must give that manager.
void CheckSignInManagers(TableChecker& checker, const std::set<int>& given) {
    const Json& managers = checker.Rows("manager");
    for (size_t i = 0; i < managers.size(); ++i) {
        // The reverse of the test in CheckSignIn: there a given manager must list the sign-in,
        // here a manager that lists it must be given. Both are needed for the two tables to agree.
        const auto sources = SplitText(TableChecker::Text(managers[i], "obtainMethodList"), ',');
        const bool listsSignIn =
            std::find(sources.begin(), sources.end(), std::to_string(kSignInManagerSource)) != sources.end();
        if (listsSignIn && !given.contains(TableChecker::Integer(managers[i], "id")))
            checker.Fail("manager", i, "obtainMethodList", "lists the sign-in, which never gives this manager");
    }
}

void CheckSignIn(TableChecker& checker) {
    const Json& rows = checker.Rows("signIn");
    // Collects the ids handed out over all seven days. CheckSignInManagers needs the full set, so
    // it runs after the loop; earlier it would report managers who are given on a later day.
    std::set<int> given;
    if (rows.size() != kSignInDays) checker.Fail("signIn", "has " + std::to_string(rows.size()) + " days, not 7");
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        if (TableChecker::Integer(row, "day") != static_cast<int>(i) + 1)
            checker.Fail("signIn", i, "day", "days do not run 1..7 in order");
        if (TableChecker::Integer(row, "reward_number") < 1) checker.Fail("signIn", i, "reward_number", "below 1");
        const int type = TableChecker::Integer(row, "reward_type");
        // Rewards of types 0 and 1 are not looked up as managers. Any other type is taken as a
        // manager, whose reward_id must be an id in the manager table.
        if (type == 0 || type == 1) continue;
        given.insert(TableChecker::Integer(row, "reward_id"));
        const auto manager = checker.Find("manager", "id", TableChecker::Integer(row, "reward_id"));
        // Find gives a row index in an optional, so a manager in row 0 still counts as found.
        // Without the `continue`, the lookup below would use an index that does not exist.
        if (!manager) {
            checker.Fail("signIn", i, "reward_id", "not a manager");
            continue;
        }
        const auto sources = SplitText(TableChecker::Text(checker.Rows("manager")[*manager], "obtainMethodList"), ',');
        if (std::find(sources.begin(), sources.end(), std::to_string(kSignInManagerSource)) == sources.end())
            checker.Fail("signIn", i, "reward_id", "the manager does not list the sign-in as a source");
    }
    CheckSignInManagers(checker, given);
}

void CheckReputation(TableChecker& checker) {
    const Json& rows = checker.Rows("reputation");
    // The stages must cover 0 to 9999 without gaps or overlaps, both ends of each range included.
    // If a stage ends at 99, the next must start at 100.
    int expectedMin = 0;
    bool startFound = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const int min = TableChecker::Integer(row, "minValue");
        const int max = TableChecker::Integer(row, "maxValue");
        if (TableChecker::Integer(row, "stage") != static_cast<int>(i) + 1)
            checker.Fail("reputation", i, "stage", "stages do not run 1, 2, 3... in order");
        if (min != expectedMin)
            checker.Fail("reputation", i, "minValue", "leaves a gap or overlap after the stage before");
        if (max < min) checker.Fail("reputation", i, "maxValue", "below minValue");
        // Looks for the stage a new player starts in, at reputation 100, and requires it to leave
        // the profit unchanged.
        if (min <= kStartReputation && kStartReputation <= max) {
            startFound = true;
            if (TableChecker::Integer(row, "profitPercent") != 0)
                checker.Fail("reputation", i, "profitPercent", "the starting stage should neither add nor take profit");
        }
        // Continues from this row's own end even after a fault, so one gap is reported once and
        // not again for each later stage.
        expectedMin = max + 1;
    }
    // A last stage ending at 9999 leaves 10000 here. An empty table leaves 0 and fails both this
    // test and the next.
    if (expectedMin != kTopReputation + 1) checker.Fail("reputation", "stages do not end at 9999");
    if (!startFound) checker.Fail("reputation", "no stage holds the starting reputation 100");
}

void CheckGuestTalk(TableChecker& checker) {
    const Json& rows = checker.Rows("guestTalk");
    // The pairs of line kind and factory that have at least one row. With three kinds and ten
    // factories, 30 pairs must be covered, so a guest has something to say in each situation
    // everywhere.
    std::set<std::pair<std::string, int>> covered;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const std::string kind = TableChecker::Text(row, "type");
        const int factoryId = TableChecker::Integer(row, "sceneID");
        if (std::find(kTalkKinds.begin(), kTalkKinds.end(), kind) == kTalkKinds.end())
            checker.Fail("guestTalk", i, "type", "not a kind of line");
        if (factoryId < 1 || factoryId > FactoryTable::FactoryCount)
            checker.Fail("guestTalk", i, "sceneID", "not a factory");
        const std::string content = TableChecker::Text(row, "content");
        if (content.empty() || !BracesWithin(content, '0'))
            checker.Fail("guestTalk", i, "content", "empty or with a placeholder other than {0}");
        // Recorded even when the content failed, so a faulty line is reported for its content and
        // not also as absent.
        covered.insert({kind, factoryId});
    }
    for (int f = 1; f <= FactoryTable::FactoryCount; ++f)
        for (const auto& kind : kTalkKinds)
            if (!covered.contains({kind, f}))
                checker.Fail("guestTalk", "factory " + std::to_string(f) + " has no " + kind + " line");
}

void CheckBattleProcess(TableChecker& checker, size_t i, const std::string& process) {
    // An entry such as "sold {0}<10,20>" splits into the format "sold {0}" and the range 10 to 20.
    // The format may use {0} to {2}, and equal ends are accepted as a range.
    for (const auto& entry : SplitText(process, ';')) {
        const size_t open = entry.find('<');
        const size_t close = entry.find('>');
        const std::string format = entry.substr(0, open);
        // The first ">" must be the last character and stand behind the "<"; otherwise the length
        // passed to substr below would wrap around. For an empty entry, size() - 1 wraps to npos
        // and equals a failed find, so the test for "<" is what rejects it.
        const bool shaped = open != std::string::npos && close == entry.size() - 1 && open < close;
        const auto range =
            shaped ? SplitText(entry.substr(open + 1, close - open - 1), ',') : std::vector<std::string>{};
        // Anything but two parts leaves both ends empty, which the condition below reports as a
        // malformed entry. It tests both ends before comparing them, so an unreadable number is
        // not dereferenced.
        const auto low = range.size() == 2 ? ReadDecimal(range[0]) : std::nullopt;
        const auto high = range.size() == 2 ? ReadDecimal(range[1]) : std::nullopt;
        if (!shaped || format.empty() || !HasOnly(format, "<>;|") || !BracesWithin(format, '2') || !low || !high ||
            *low > *high)
            checker.Fail("battle", i, "process", "entry \"" + entry + "\" is not format<min,max>");
    }
}

void CheckBattles(TableChecker& checker) {
    const Json& rows = checker.Rows("battle");
    if (rows.size() < 3) checker.Fail("battle", "fewer than three projects to offer");
    std::set<int> seen;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        if (!seen.insert(TableChecker::Integer(row, "id")).second)
            checker.Fail("battle", i, "id", "repeats an earlier row");
        // Both fields hold a pair such as "a;b". Joining the halves lets one search cover both,
        // and neither half may be empty.
        for (const char* field : {"option", "icon"}) {
            const auto pair = SplitText(TableChecker::Text(row, field), ';');
            if (pair.size() != 2 || pair[0].empty() || pair[1].empty() || !HasOnly(pair[0] + pair[1], "<>|"))
                checker.Fail("battle", i, field, "not two names separated by ;");
        }
        CheckBattleProcess(checker, i, TableChecker::Text(row, "process"));
    }
}

void CheckNames(TableChecker& checker) {
    const Json& rows = checker.Rows("randomName");
    for (size_t i = 0; i < rows.size(); ++i) {
        if (TableChecker::Text(rows[i], "name").empty()) checker.Fail("randomName", i, "name", "empty");
        // The last name may be empty but the name may not. Neither may hold an angle bracket.
        for (const char* field : {"name", "lastName"})
            if (!HasOnly(TableChecker::Text(rows[i], field), "<>"))
                checker.Fail("randomName", i, field, "holds < or >");
    }
}

// Texts the game shows from each table, by field; lists are split into their shown pieces.
struct ShownField {
    const char* table;
    const char* field;
    char separator; // 0: the whole text
};

// A text the game starts to show must be added here, or CheckTranslations will not notice that it
// lacks a translation. The separator must match the way the field's list is split, since each
// piece is looked up on its own.
const std::vector<ShownField>& ShownFields() {
    static const std::vector<ShownField> fields{
        {"scene", "name", 0},         {"scene", "name_waiter", 0},
        {"scene", "name_unit", 0},    {"scene", "name_factory", 0},
        {"sceneUnit", "nameId", ','}, {"sceneUnlockCondition", "description", 0},
        {"title", "name", 0},         {"rank", "name", 0},
        {"rank", "desc1", 0},         {"rank", "desc2", 0},
        {"rank", "asset", 0},         {"rank", "speak1", 0},
        {"rank", "speak2", 0},        {"rank", "speak3", 0},
        {"manager", "nameId", 0},     {"manager", "description", 0},
        {"managerGroup", "name", 0},  {"guestTalk", "content", 0},
        {"task", "desc", 0},          {"achievement", "condition", 0},
        {"achievement", "name", 0},   {"mainLine", "condition", 0},
        {"battle", "name", 0},        {"battle", "desc", 0},
        {"battle", "option", ';'},    {"battle", "process", ';'},
    };
    return fields;
}

} // namespace

void CheckLadderTables(TableChecker& checker) {
    CheckTitles(checker);
    CheckRivals(checker);
}

// The achievement rules also read the rank, manager, reputation and sceneUnit tables, and the
// sign-in rules read the manager table. Shortening one of those can therefore make an unchanged
// achievement or sign-in row fail here.
void CheckDailyTables(TableChecker& checker) {
    CheckTasks(checker);
    CheckAchievements(checker);
    CheckMainLine(checker);
    CheckSignIn(checker);
}

// Each of these four checks reads a single table, so their order affects just the order of the
// reports.
void CheckFloorTables(TableChecker& checker) {
    CheckReputation(checker);
    CheckGuestTalk(checker);
    CheckBattles(checker);
    CheckNames(checker);
}

void CheckTranslations(TableChecker& checker) {
    // Filled from the whole language table before any shown text is looked up, so the order of its
    // rows doesn't matter. Lookups need the exact text: a different space or punctuation mark
    // counts as untranslated.
    std::set<std::string> translated;
    const Json& rows = checker.Rows("language");
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string chinese = TableChecker::Text(rows[i], "Chinese");
        if (chinese.empty()) checker.Fail("language", i, "Chinese", "empty");
        if (!translated.insert(chinese).second) checker.Fail("language", i, "Chinese", "repeats an earlier row");
        for (const char* field : {"ChineseTraditional", "English"})
            if (TableChecker::Text(rows[i], field).empty()) checker.Fail("language", i, field, "empty");
    }
    for (const ShownField& shown : ShownFields()) {
        const Json& table = checker.Rows(shown.table);
        for (size_t i = 0; i < table.size(); ++i) {
            const std::string text = TableChecker::Text(table[i], shown.field);
            // A field with a separator is looked up piece by piece, one without it as a whole. A
            // battle process "A {0}<1,5>;B<2,3>" needs the rows "A {0}" and "B".
            auto pieces = shown.separator ? SplitText(text, shown.separator) : std::vector<std::string>{text};
            for (std::string piece : pieces) {
                // Without a "<", find returns npos and substr keeps the whole piece. Empty pieces
                // are skipped, so an optional text left blank needs no translation.
                piece = piece.substr(0, piece.find('<')); // a report's range is not shown
                if (!piece.empty() && !translated.contains(piece))
                    checker.Fail(shown.table, i, shown.field, "\"" + piece + "\" has no row in language.json");
            }
        }
    }
}

} // namespace gentables
