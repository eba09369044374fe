#pragma once
// GeneralUtils: small operations shared by many parts of the game.
// - The system language is an input: the start-up sets it once (UseSystemLanguage) from the "language" setting or
//   else the platform; it is Chinese Simplified until then.
// - Random draws come from the engine's generator (RandomListSort seeds a generator of its own from it), so a
//   seeded run replays.
#include "engine/math/Vector.h"
#include "engine/platform/Application.h"
#include "engine/platform/Random.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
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
// Chinese, Chinese Simplified or Chinese Traditional.
bool IsChineseLanguage(SystemLanguage language);

class GeneralUtils {
public:
    // --- language
    static SystemLanguage GetSystemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // The language of that platform name ("English"); Unknown for one the game does not tell apart ("German").
    static SystemLanguage LanguageNamed(std::string_view name);
    // Sets the system language from `setting`, a platform name or a locale ("en_US.UTF-8"), or from the
    // environment when the setting is empty; logs the outcome.
    static void UseSystemLanguage(const std::string& setting);
    // "" for Chinese and Chinese Simplified, "_fan" for Chinese Traditional, "_en" for every other language.
    static std::string_view GetLanguageSuffix(SystemLanguage language);
    // The name of the picture shown for `fileName` in the system language: the name followed by its suffix. Where
    // the atlas has the Chinese picture and not the language's, the Chinese one serves (one log line a run).
    static std::string GetLanguagePictureName(std::string_view fileName);

    // --- texts
    // Hours, minutes and seconds, each at least two digits, joined by ":"; hours are not limited (100:00:00);
    // a negative time reads as 0.
    static std::string GetTimeString(std::int64_t time);
    // Every "{0}", "{1}" ... of `text` replaced by values[0], values[1] ...; a place without a value stays.
    static std::string FillPlaces(std::string text, const std::vector<std::string>& values);
    // The whole days as the translated "{0}天", then GetTimeString of the rest.
    static std::string GetTimeString_day(std::int64_t time);
    // Nothing between words for the Chinese languages, a blank for the others.
    static std::string GetSpaceForLanguage();
    static std::string GetRandomNickname();
    static std::string GetSelfHead();
    static std::string GetSelfPhoto();
    static std::string GetChannelString();

    // --- network, from the system's reachability
    static bool IsNetwork();
    // "none", "wifi" (a local network) or "4g" (the carrier's data network).
    static std::string GetNeteworkType();
    static std::string GetNeteworkType(engine::NetworkReachability reachability);

    // --- stores and mail
    // Opens the store's web page (the setting store.pageUrl) through the host; an empty or non-web address is
    // logged and opens nothing.
    static void ToAndroidStore();
    // There is no app store review page and error reports are not mailed: these do nothing.
    static void ToAppstore() {}
    static void ToAppstoreEx() {}
    static void SendEMail(const std::string&) {}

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

    // --- screen and interface (GeneralUtilsUi.cpp)
    // A tall screen: its height divided by its width in whole numbers is above 1 (at least twice as tall as wide).
    static bool IsiPhoneX(engine::Vector2 screenSize);
    // For the screen the interface covers (the design screen while there is no canvas).
    static bool IsiPhoneX();
    // A wide screen: its width divided by its height is above 0.7.
    static bool IsPad(engine::Vector2 screenSize);
    static bool IsPad();
    // Whether the pointer, where the event system last saw it, is over the interface: the top-most thing there that
    // takes the pointer is a raycast-target element of a screen canvas; false without an event system. Tap areas on
    // canvases in the world (stations, guests, the entry line) and the world's figures are part of the scene, not
    // the interface: a tap that reaches one of them is a tap on the world.
    static bool IsTouchUI();
    static bool IsTouchUI(engine::Vector2 screenPoint);
    // The screen point given by world's x and y in the canvas rect's local space, through the camera its canvas
    // is drawn by; none when no camera maps it.
    static std::optional<engine::Vector2> WorldToCanvasPos(const engine::RectTransform& canvas, engine::Vector3 world);
    // As above, through the game camera (CameraManager's CurCamera) with is2d, else as an overlay canvas reads
    // the screen (no camera); none with is2d while there is no game camera.
    static std::optional<engine::Vector2> WorldToCanvasPos(const engine::RectTransform& canvas, engine::Vector3 world,
                                                           bool is2d);
    // Stops the 2D physics body of the object, if it has one.
    static void ResetVelocity2D(engine::GameObject& target);
    // The world point of the widget's centre.
    static engine::Vector3 GetWidgetWorldPoint(const engine::RectTransform& target);
    static engine::Vector3 GetWorldPointInWidget(const engine::RectTransform& target, engine::Vector3 worldPoint);
    // Scrolls over 1 s of real time so that target is centred in the viewport, as far as the content allows (an
    // axis whose content fits the viewport stays), then calls completeCallback. The content is laid out first, so a
    // list opened in this very frame scrolls to the row's place.
    static void CenterOnItem(engine::ScrollRect& scrollRect, const engine::RectTransform& viewPointTransform,
                             const engine::RectTransform& contentTransform, const engine::RectTransform& target,
                             std::function<void()> completeCallback = {});

    // --- random order
    // The elements in a new random order: each is inserted at a random place before the ones already placed, so
    // the first element always ends last.
    template <typename T> static std::vector<T> RandomListSort(const std::vector<T>& list);
    // The same kind of order, made with the engine's generator, in place.
    template <typename T> static void RandomSort(std::vector<T>& list);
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

template <typename T> void GeneralUtils::RandomSort(std::vector<T>& list) {
    std::vector<T> result;
    result.reserve(list.size());
    for (T& item : list) {
        result.insert(result.begin() + engine::Random::Global().Range(0, static_cast<int>(result.size())),
                      std::move(item));
    }
    list = std::move(result);
}
