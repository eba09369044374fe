#pragma once
// AchiItem: one achievement chain's row on the task page: the chain's current achievement with its title, bar
// "progress/need" or claim button, and diamonds; a finished chain shows its last name and the tick.
// - A coin achievement's bar is redrawn from its stored progress every second of real time; the button and bar
//   visibility change only at Refresh.
// - A tap claims through the achievement manager, which measures again before it pays.
#include "core/BigNumber.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ProgressBar.h"

class AchiData;

class AchiItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Text> text_name;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> text_reward;
    engine::Ref<engine::Image> img_reward;
    engine::Ref<engine::Image> img_btn;
    engine::Ref<engine::Text> text_btn;
    engine::Ref<engine::GameObject> img_new;
    engine::Ref<engine::GameObject> panel_reward;
    engine::Ref<engine::Button> btn_receive;

    int GroupID = 0;
    int ID = 0;
    BigNumber c_num;

    void UpdataUI();
    void Refresh();
    void OnClick_receive();

    static void Describe(engine::ComponentFields<AchiItem>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    AchiData* Shown() const;
    void DrawBar(const AchiData& data);

    double time = 0;
};
