// Any stored text loads as a big number without crashing or undefined behaviour; an unreadable one gives the
// default, and a loaded value stored again reads back as the same amount.
#include "core/BigNumber.h"
#include "core/LocalSave.h"
#include "engine/platform/Log.h"
#include "engine/store/MemoryPrefsStore.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace {

engine::MemoryPrefsStore store;
const BigNumber kDefault(7.0, 7);

bool SameFields(const BigNumber& a, const BigNumber& b) { return a.number == b.number && a.level == b.level; }

bool Normalised(const BigNumber& value) {
    if (value.number == 0) return value.level == 0;
    return std::isfinite(value.number) && value.number > 0;
}

// Saturated levels cannot carry a mantissa's overflow; nothing is compared there.
bool Saturated(const BigNumber& value) {
    return value.level >= std::numeric_limits<int32_t>::max() - 1 ||
           value.level <= std::numeric_limits<int32_t>::min() + 1;
}

// The same amount up to the stored digits and the single-precision scale factors of normalisation.
bool SameAmount(const BigNumber& a, const BigNumber& b) {
    if (a.number == 0 || b.number == 0) return a.number == b.number;
    const int64_t gap = int64_t{a.level} - b.level;
    if (gap < -1 || gap > 1) return false;
    const double x = a.number * (gap == 1 ? 10.0 : 1.0);
    const double y = b.number * (gap == -1 ? 10.0 : 1.0);
    return std::fabs(x - y) <= 1e-7 * std::max(x, y);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Get().set_level(spdlog::level::off);
    LocalSave::SetStore(&store);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    store.SetString("KELMAR2_Coin_0", text);
    const BigNumber loaded = LocalSave::LoadData_BigNumber("KELMAR2_Coin_0", kDefault);

    if (text.find('|') == std::string::npos && !SameFields(loaded, kDefault)) __builtin_trap();
    if (SameFields(loaded, kDefault) || Saturated(loaded)) return 0;
    if (!Normalised(loaded)) __builtin_trap();

    LocalSave::SaveData_BigNumber("KELMAR2_Coin_0", loaded);
    const BigNumber reloaded = LocalSave::LoadData_BigNumber("KELMAR2_Coin_0", BigNumber::Zero);
    if (!SameAmount(loaded, reloaded)) __builtin_trap();
    return 0;
}
