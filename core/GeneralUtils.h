#pragma once
// GeneralUtils: small operations shared by many parts of the game.
// - The system language is an input: the start-up sets it once from the platform; it is Chinese Simplified until
//   then.
// - Random draws come from the engine's generator (RandomListSort seeds a generator of its own from it), so a
//   seeded run replays.
#include "engine/platform/Random.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
struct Vector3;
} // namespace engine
class PoolTemplate;

enum class SystemLanguage {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    English,
    Japanese,
    Korean,
    Portuguese,
    Spanish,
    Vietnamese,
    Unknown,
};

// The language's name as the platform writes it ("ChineseSimplified").
std::string_view SystemLanguageName(SystemLanguage language);

class GeneralUtils {
public:
    // --- language
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // "" for Chinese and Chinese Simplified, "_fan" for Chinese Traditional, "_en" for every other language.
    static std::string_view GetLanguageSuffix(SystemLanguage language);
    // The name of the picture shown for `fileName` in the system language: the name followed by its suffix.
    static std::string GetLanguagePictureName(std::string_view fileName);

    // --- texts
    // Hours, minutes and seconds, each at least two digits, joined by ":"; hours are not limited (100:00:00);
    // a negative time reads as 0.
    static std::string GetTimeString(std::int64_t time);
    static std::string GetRandomNickname();
    static std::string GetSelfHead();
    static std::string GetSelfPhoto();
    static std::string GetChannelString();

    // A new user id: language, platform, seconds since 1970-01-01 08:00 UTC, microseconds since the game started
    // (as 32 bits) and a random number below 10^9, the last three in upper-case hexadecimal, joined by "-".
    static std::string GetUniqueID(std::string_view platform, std::int64_t unixSeconds,
                                   std::int64_t microsecondsSinceStart);

    // --- pools (GeneralUtilsPool.cpp)
    // An object from the shared, growing pool of the template's name in the active scene (made on first use),
    // at pos (the origin without one) and unrotated; null only when the template is gone.
    static engine::GameObject* CloneObjectFromPool(const PoolTemplate& poolTemplate);
    static engine::GameObject* CloneObjectFromPool(const PoolTemplate& poolTemplate, const engine::Vector3& pos);
    // Returns a pooled target to its pool (under the pool object again when isRestParent); every target is
    // deactivated.
    static void RecylseToPool(engine::GameObject& target, bool isRestParent);
    // Strikes a pooled target from its pool's lists.
    static void HandleDestoryObj(engine::GameObject& target);

    // --- random order
    // The elements in a new random order: each is inserted at a random place before the ones already placed, so
    // the first element always ends last.
    template <typename T> static std::vector<T> RandomListSort(const std::vector<T>& list);
};

template <typename T> std::vector<T> GeneralUtils::RandomListSort(const std::vector<T>& list) {
    engine::Random random(engine::Random::Global().NextU64());
    std::vector<T> result;
    result.reserve(list.size());
    for (const T& item : list) {
        result.insert(result.begin() + random.Range(0, static_cast<int>(result.size())), item);
    }
    return result;
}
