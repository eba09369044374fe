#pragma once
// GuaguaCardItem: one card of the scratch-card page: its face under a scratch cover.
// - Every new face resets the dissolve, renews the cover and sizes the picture to its native size; a card of type
//   none leaves the face as it was.
// - Show pops the card in (0.5 s); Change pops it out, swaps the face and pops it in again; Hide shrinks it away
//   (1 s); TurnOpen dissolves the cover over 2 s, then calls back; Recovery renews the cover and shrinks the card
//   to nothing at once. All on unscaled time; a new pop stops the one running.
// - When the cover is finished, OpenEvent gets this card.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "sidegames/CardData.h"

#include <functional>
#include <string>

namespace engine {
class Dissolve;
class Image;
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class EraseHandler;

class GuaguaCardItem : public engine::Behaviour {
public:
    static constexpr float PopSeconds = 0.5f;
    static constexpr float HideSeconds = 1;
    static constexpr float TurnOpenSeconds = 2;

    std::string sprite_icon_coin = "icon_coin";
    std::string sprite_icon_diamond = "icon_diamond";
    std::string sprite_icon_bomb = "icon_bomb";
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_num;
    engine::Ref<EraseHandler> effectHandler;
    engine::Ref<engine::Dissolve> dissolve;
    engine::Ref<engine::RectTransform> rt;
    std::function<void(GuaguaCardItem&)> OpenEvent;
    CardData cardData;

    void Show(const CardData& data);
    void Change(const CardData& data);
    void Hide();
    void TurnOpen(std::function<void()> done);
    void Recovery();
    // The cover takes strokes again (false) or not (true).
    void SetCoverFinished(bool finished);
    // The cover has not been scratched open.
    bool IsCovered() const;

    static void Describe(engine::ComponentFields<GuaguaCardItem>& fields);

protected:
    void Awake() override;

private:
    void SetFace(const CardData& data);
    void SetDissolve(float factor);
    void PopTo(float scale, float seconds, std::function<void()> done = nullptr);
};
