#pragma once
// Battle1Page: the business war's list ("PageBattle1"): the entry amount and the three offered contests.
// - An entry without a contest (a short list) is hidden. Entering a contest ("43") closes the page.
#include "core/ObserverManager.h"
#include "ui/pages/PageBase.h"

#include <vector>

namespace engine {
class Text;
template <class T> class ComponentFields;
} // namespace engine
class BattleItem;

class Battle1Page : public PageBase {
public:
    engine::Ref<engine::Text> Text_need_coin;
    std::vector<engine::Ref<BattleItem>> items;

    Battle1Page() = default;
    Battle1Page(const Battle1Page&) = delete;
    Battle1Page& operator=(const Battle1Page&) = delete;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;

    static void Describe(engine::ComponentFields<Battle1Page>& fields);

private:
    Subscription begun;
};
