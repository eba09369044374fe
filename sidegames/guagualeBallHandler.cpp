/*
 * Repaints the bar from the game's state, read anew from GuagualeManager on each Refresh, so
 * nothing about the rounds is kept here. AsynRefresh does the same from a coroutine once the frame
 * has ended.
 */
#include "sidegames/guagualeBallHandler.h"

#include "engine/coro/Wait.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "sidegames/GuagualeBallItem.h"
#include "sidegames/GuagualeManager.h"

#include <algorithm>

void guagualeBallHandler::Describe(engine::ComponentFields<guagualeBallHandler>& fields) {
    fields.Bind("ballList", &guagualeBallHandler::ballList)
        .Bind("smallBallList", &guagualeBallHandler::smallBallList)
        .Bind("img_arrow", &guagualeBallHandler::img_arrow);
}

void guagualeBallHandler::AsynRefresh() {
    StartCoroutine(RefreshAtEndOfFrame());
}

engine::Coroutine guagualeBallHandler::RefreshAtEndOfFrame() {
    co_await engine::EndOfFrame();
    Refresh();
}

void guagualeBallHandler::Refresh() {
    const GuagualeManager* game = GuagualeManager::Instance();
    // With no game the bar keeps its last look.
    if (!game) return;
    const std::vector<int> modelRounds = game->GetHaveModelRoundList();
    for (std::size_t k = 0; k < ballList.size(); ++k) {
        GuagualeBallItem* ball = ballList[k].Get();
        if (!ball) continue;
        // The place in the list gives the round looked up among the manager rounds (the first ball
        // is round 1), while past and current are told by the ball's own index, so the list must
        // stay in round order.
        const int round = static_cast<int>(k) + 1;
        const bool modelRound = std::ranges::find(modelRounds, round) != modelRounds.end();
        if (ball->index < game->CurRound)
            ball->SetBackground(ball->sprite_ball_grey);
        else if (ball->index == game->CurRound)
            ball->SetBackground(ball->sprite_ball_yellow);
        else
            ball->SetBackground(modelRound ? ball->sprite_ball_red : ball->sprite_ball_blue);
        const auto* at = engine::RectTransform::Of(ball->GetGameObject());
        // Only x follows the ball; the arrow keeps its own height.
        if (ball->index == game->CurRound && img_arrow && at)
            img_arrow->SetAnchoredPosition({at->AnchoredPosition().x, img_arrow->AnchoredPosition().y});
    }
    for (std::size_t k = 0; k < smallBallList.size(); ++k) {
        GuagualeBallItem* ball = smallBallList[k].Get();
        if (!ball) continue;
        // With manager rounds 3 and 7, the first two small balls show 3 and 7 and the others hide.
        const bool shown = k < modelRounds.size();
        ball->GetGameObject().SetActive(shown);
        if (!shown) continue;
        ball->SetIndex(modelRounds[k]);
        ball->SetBackground(ball->sprite_ball_red);
    }
}
