#pragma once
// MainScreenParts: what the main screen asks of panels that other parts of the game own. Each panel's component
// implements its interface; a panel object without one is left alone.

// The income panel at the bottom (Panel_bottom_profit): the timed profit of an older factory.
class IncomePanel {
public:
    virtual ~IncomePanel() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

// The novice gift button (Panel_noviceGiftBag).
class GiftBagButton {
public:
    virtual ~GiftBagButton() = default;
    virtual void SlideIn() = 0;
    virtual void SlideOut() = 0;
};

// The VIP customer's arrival panel (Panel_braxil).
class BraxilPanel {
public:
    virtual ~BraxilPanel() = default;
    // The VIP customer is in the shop now.
    virtual bool IsBraxilActivating() const = 0;
    virtual void ShowBraxilUI() = 0;
};
