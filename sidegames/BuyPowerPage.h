#pragma once
// BuyPowerPage: the page of a power system the business war does not use ("BuyPowerPage"); nothing opens it, and
// it always closes without announcing its closing.
#include "ui/pages/PageBase.h"

namespace engine {
template <class T> class ComponentFields;
} // namespace engine

class BuyPowerPage : public PageBase {
public:
    void Close(bool isEnableObserverClose) override;

    static void Describe(engine::ComponentFields<BuyPowerPage>& fields);
};
