#pragma once
// ShopItem: one entry of the diamond shop: its price in diamonds and the factory from which it shows.
// - At start the price text shows the price when there is one (the template's text stays otherwise).
// - Refresh shows the entry exactly while the current factory is at least its opening factory.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class ShopItem : public engine::Behaviour {
public:
    int price = 0;
    int openNeedFactoryID = 1;
    engine::Ref<engine::Text> text_price;

    // The current factory opens this entry.
    bool IsOpen() const;
    void Refresh();

    static void Describe(engine::ComponentFields<ShopItem>& fields);

protected:
    void Start() override;
};
