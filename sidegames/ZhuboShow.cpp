/*
 * Turns elapsed time into a heat, the heat into a band, and the band into the share of the target
 * that Sale adds.
 */
#include "sidegames/ZhuboShow.h"

#include <algorithm>
#include <cmath>

float ZhuboShow::Heat(double seconds) {
    // Time before the start counts as 0. At 1.5 s the sweep is on its way back, 2 − 1.5 = 0.5, so
    // the heat is 84.
    const double phase = std::fmod(std::max(0.0, seconds), 2 * HalfPeriod);
    const double rising = phase <= HalfPeriod ? phase : 2 * HalfPeriod - phase;
    return static_cast<float>(MaxHeat * rising / HalfPeriod);
}

int ZhuboShow::Band(float heat) {
    if (heat >= Band3Heat) return 3;
    if (heat >= Band2Heat) return 2;
    return 1;
}

int ZhuboShow::SharePercent(int band) {
    switch (band) {
    case 3:
        return 45;
    case 2:
        return 35;
    default:
        return 20;
    }
}

std::string_view ZhuboShow::TipSprite(int band) {
    switch (band) {
    case 3:
        return "zhibo_6";
    case 2:
        return "zhibo_9";
    default:
        return "zhibo_2";
    }
}

void ZhuboShow::Begin(const BigNumber& target) {
    *this = ZhuboShow();
    top_coin = target;
}

int ZhuboShow::Sale(float heat) {
    if (IsOver()) return 0;
    --canSaleNum;
    const int band = Band(heat);
    percent += SharePercent(band);
    // Worked out afresh from the summed percent, so 35 + 35 + 45 = 115 gives exactly the target.
    cur_coin = percent >= 100 ? top_coin : top_coin * (percent / 100.0);
    return band;
}
