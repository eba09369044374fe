#pragma once
// HTTPAPIUtils: the server's reply envelope and its reader.
// - A reply is { "ret": int, "msg": text, "data": payload }; it is valid only with ret 0 (an envelope without
//   "ret" holds 1).
// - GetResult never throws: text that is not a JSON object gives nothing, logged once here. Fields that are
//   absent or of another type keep their defaults, records included.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

struct VersionItem {
    std::string channel;
    std::string ver;
    std::string act;
    std::string msg;
};

struct SwitchItem {
    bool splash = false;
    bool antiAddiction = true;
};

struct SysConfig {
    VersionItem version;
    SwitchItem switches;
};

template <class T> struct APIResponse {
    int ret = 1;
    std::string msg;
    T data;

    bool IsValid() const { return ret == 0; }
};

void ReadPayload(const nlohmann::json& json, SysConfig& out);

class HTTPAPIUtils {
public:
    template <class T> static std::optional<APIResponse<T>> GetResult(std::string_view text);
    // The game's servers are asked over HTTPS only, plain HTTP only on this machine (tests).
    static bool MaySend(const std::string& url);

    // The value at `key` when it has the type of `out`; else `out` stays.
    template <class V> static void ReadField(const nlohmann::json& json, const char* key, V& out);

private:
    static std::optional<nlohmann::json> ParseObject(std::string_view text);
};

template <class V> void HTTPAPIUtils::ReadField(const nlohmann::json& json, const char* key, V& out) {
    if (!json.is_object()) return;
    const auto found = json.find(key);
    if (found == json.end()) return;
    if constexpr (std::is_same_v<V, bool>) {
        if (found->is_boolean()) out = found->template get<bool>();
    } else if constexpr (std::is_same_v<V, int>) {
        if (found->is_number_integer()) out = found->template get<int>();
    } else {
        if (found->is_string()) out = found->template get<std::string>();
    }
}

template <class T> std::optional<APIResponse<T>> HTTPAPIUtils::GetResult(std::string_view text) {
    const auto json = ParseObject(text);
    if (!json) return std::nullopt;
    APIResponse<T> response;
    ReadField(*json, "ret", response.ret);
    ReadField(*json, "msg", response.msg);
    if (const auto data = json->find("data"); data != json->end()) ReadPayload(*data, response.data);
    return response;
}
