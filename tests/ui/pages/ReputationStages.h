#pragma once
// ReputationStages: a reputation table of seven stages of 100 each from 0 (the last up to 699), at -20 % to +20 %.
inline constexpr const char* kReputationStages = R"({"itemList": [
    {"stage": 1, "minValue": 0, "maxValue": 99, "profitPercent": -20},
    {"stage": 2, "minValue": 100, "maxValue": 199, "profitPercent": -10},
    {"stage": 3, "minValue": 200, "maxValue": 299, "profitPercent": 0},
    {"stage": 4, "minValue": 300, "maxValue": 399, "profitPercent": 5},
    {"stage": 5, "minValue": 400, "maxValue": 499, "profitPercent": 10},
    {"stage": 6, "minValue": 500, "maxValue": 599, "profitPercent": 15},
    {"stage": 7, "minValue": 600, "maxValue": 699, "profitPercent": 20}]})";
