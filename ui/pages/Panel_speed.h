#pragma once
// Panel_speed: the scene's coins per minute on the main screen.
// - At the end of its first frame it shows the current speed with no arrow.
// - Each change of the speed rolls the text from the value shown last to the new one over 5 s of unscaled time
//   (linear), with the arrow up in red for a rise or turned down in green for a fall, and the flash in the same
//   colour; at the end the arrow clears and the flash stops. A change during a roll starts again from the
//   previous target.
// - Its listener goes with it.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Image;
class Text;
} // namespace engine

// A decorator that flashes its object in a colour (the flash of the shared decorators).
class FlashDecorator {
public:
    virtual ~FlashDecorator() = default;
    virtual void SetFlashColor(engine::Color color) = 0;
    virtual void PlayFlash() = 0;
    virtual void StopFlash() = 0;
};

class Panel_speed : public engine::Behaviour {
public:
    static constexpr float RollSeconds = 5;
    static constexpr const char* RollId = "speedTextRoll";
    static constexpr engine::Color NoArrow{1, 1, 1, 0};

    engine::Ref<engine::Image> img_arrow;
    // The object whose flash decorator flashes with the roll; none leaves the flash out.
    engine::Ref<engine::GameObject> flashEffect;
    engine::Ref<engine::Text> text_speed;
    BigNumber old;

    void onHandleCoinSpeedChange();
    void CoinTextRollEffect(const BigNumber& oldNum, const BigNumber& newNum);

    static void Describe(engine::ComponentFields<Panel_speed>& fields);

protected:
    void Start() override;

private:
    engine::Coroutine ShowAtEndOfFrame();
    void ShowSpeed(const BigNumber& value);
    void SetArrow(engine::Color color, float rotation);
    FlashDecorator* Flash() const;

    Subscription coinSpeedChange;
};
