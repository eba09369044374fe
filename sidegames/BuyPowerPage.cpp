/*
 * Registers just the base page's fields, and closes through the base with false whatever the
 * caller asked for.
 */
#include "sidegames/BuyPowerPage.h"

#include "engine/res/ComponentFields.h"

void BuyPowerPage::Describe(engine::ComponentFields<BuyPowerPage>& fields) {
    DescribePage(fields);
}

void BuyPowerPage::Close(bool) {
    PageBase::Close(false);
}
