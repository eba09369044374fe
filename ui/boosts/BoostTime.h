#pragma once
// BoostTime: the two timed boosts of a scene, double profit and the secretary, as the offer pages extend them.
// - Each advert (or share) adds AdvertSeconds; running boosts add up without limit.
// - Without a game scene nothing changes.
class BoostTime {
public:
    static constexpr int AdvertSeconds = 900;

    static void AddDoubleProfit();
    // Gives the seconds the secretary had before.
    static int AddSecretary();
};
