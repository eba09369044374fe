#pragma once
// Battle4Page: the settled contest's result ("PageBattle4"), opened during the settlement while the running
// contest can still be read: the player's option and amount, the rival's result and closing line, the final rate.
// - Won (rate above 0): the red banner, "投资成功", "+6" reputation with the thumbs up, cheers and fireworks.
//   Otherwise the grey banner and "投资失败"; no reputation line, since a loss costs none.
// - The rival's line is drawn from the device's language's table: Chinese (any of the three), Portuguese, Spanish,
//   Vietnamese, and English for every other language.
// - Closing stops the fireworks and clears the running contest once more.
#include "ui/ImageFit.h"
#include "ui/pages/PageBase.h"

namespace engine {
class Button;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class Battle4Page : public PageBase {
public:
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Image> img_title;
    engine::Ref<engine::Image> layer_4_icon;
    engine::Ref<engine::Text> layer_4_text_name;
    engine::Ref<engine::Text> layer_4_text_win_fail;
    engine::Ref<engine::Text> layer_4_text_get_coin;
    engine::Ref<engine::Text> layer_4_text_income_p;
    engine::Ref<engine::Text> text_happy;
    engine::Ref<engine::Image> img_kobei;
    engine::Ref<engine::Text> Text_rankName;
    engine::Ref<engine::Image> Image_rank_icon;
    engine::Ref<engine::Text> text_win_fail_rank;
    engine::Ref<engine::Text> Text_rank_coin;
    engine::Ref<engine::Text> text_rank_zichan;
    engine::Ref<engine::Text> Text_talk;
    engine::Ref<engine::Button> btn_ok;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClickOk();

    static void Describe(engine::ComponentFields<Battle4Page>& fields);

protected:
    void Awake() override;

private:
    void ShowOutcome(bool won);

    ImageFit iconFit, photoFit;
};
