// Any table text or unit word reads without crashing or undefined behaviour, and gives a normalised amount.
#include "core/BigNumber.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool Normalised(const BigNumber& value) {
    if (value.number == 0) return value.level == 0;
    return std::isfinite(value.number) && value.number > 0;
}

// Without an exponent marker and without a digit, nothing can be read.
bool Unreadable(const std::string& text) {
    return text.find_first_of("Ee") == std::string::npos && text.find_first_of("0123456789") == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Get().set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const BigNumber amount(text);
    if (!Normalised(amount)) __builtin_trap();
    if (Unreadable(text) && amount != BigNumber::Zero) __builtin_trap();
    if (amount.ToString().empty() && amount != BigNumber::Zero) __builtin_trap();

    const BigNumber scaled(2.5, text);
    if (!Normalised(scaled) || scaled.ToStringEx("f1").empty()) __builtin_trap();
    if (scaled.level < 0) __builtin_trap(); // a unit word never names a fraction
    return 0;
}
