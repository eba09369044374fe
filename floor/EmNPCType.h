#pragma once
// EmNPCType: the kinds of special visitors of the shop floor. The values are stored on the visitor templates.
// - KindName: the kind as log lines and the tools name it ("VIP", "investor", "live-stream host"...).
#include <string_view>

enum class EmNPCType {
    braxil = 0, // the rich VIP customer, run by the VIP panel
    touzi = 1,  // an investor
    tousu = 2,  // a complainer
    rank = 3,   // the rival of the wealth ladder
    stock = 4,  // the stock tipster
    zhibo = 5,  // the live-stream host
};

std::string_view KindName(EmNPCType type);
