/*
 * Shows a round number and a background picture on one ball: Awake writes the stored index, and
 * later changes come through SetIndex and SetBackground.
 */
#include "sidegames/GuagualeBallItem.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void GuagualeBallItem::Describe(engine::ComponentFields<GuagualeBallItem>& fields) {
    fields.Setting("index", &GuagualeBallItem::index)
        .Setting("sprite_ball_grey", &GuagualeBallItem::sprite_ball_grey)
        .Setting("sprite_ball_yellow", &GuagualeBallItem::sprite_ball_yellow)
        .Setting("sprite_ball_red", &GuagualeBallItem::sprite_ball_red)
        .Setting("sprite_ball_blue", &GuagualeBallItem::sprite_ball_blue)
        .Bind("img_bg", &GuagualeBallItem::img_bg)
        .Bind("text_number", &GuagualeBallItem::text_number);
}

void GuagualeBallItem::Awake() {
    // Goes through SetIndex so that the index given in the settings is on the ball from the start.
    SetIndex(index);
}

void GuagualeBallItem::SetIndex(int round) {
    index = round;
    if (text_number) text_number->SetText(std::to_string(round));
}

void GuagualeBallItem::SetBackground(const std::string& sprite) {
    if (img_bg) img_bg->SetSprite(sprite);
}
