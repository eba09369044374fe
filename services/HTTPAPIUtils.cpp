/*
 * Parses and unpacks server replies for the GetResult template. ParseObject turns the text into
 * JSON, then ReadPayload fills a SysConfig from the envelope's "data" through ReadField.
 */
#include "services/HTTPAPIUtils.h"

#include "engine/net/WebUrl.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"

#include <algorithm>

namespace {

const nlohmann::json& Record(const nlohmann::json& json, const char* key) {
    // Static because a reference to it is returned. ReadField finds no key in this empty object,
    // so a missing record leaves the defaults in place.
    static const nlohmann::json none = nlohmann::json::object();
    if (!json.is_object()) return none;
    const auto found = json.find(key);
    return found != json.end() && found->is_object() ? *found : none;
}

} // namespace

void ReadPayload(const nlohmann::json& json, SysConfig& out) {
    const nlohmann::json& version = Record(json, "version");
    HTTPAPIUtils::ReadField(version, "channel", out.version.channel);
    HTTPAPIUtils::ReadField(version, "ver", out.version.ver);
    HTTPAPIUtils::ReadField(version, "act", out.version.act);
    HTTPAPIUtils::ReadField(version, "msg", out.version.msg);
    const nlohmann::json& switches = Record(json, "switches");
    HTTPAPIUtils::ReadField(switches, "splash", out.switches.splash);
    HTTPAPIUtils::ReadField(switches, "antiAddiction", out.switches.antiAddiction);
}

// An address that does not parse is refused. Plain http passes for localhost but not for another
// host name, and the IPv6 loopback is accepted with or without brackets.
bool HTTPAPIUtils::MaySend(const std::string& url) {
    const auto parsed = engine::WebUrl::Parse(url);
    if (!parsed) return false;
    const std::string& host = parsed->host;
    return parsed->secure || host == "127.0.0.1" || host == "localhost" || host == "[::1]" || host == "::1";
}

std::optional<nlohmann::json> HTTPAPIUtils::ParseObject(std::string_view text) {
    // The false argument turns exceptions off: malformed text comes back as a discarded value.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Error("HTTPAPIUtils: the reply is not a JSON object: \"{}\"", engine::LogText(text));
        return std::nullopt;
    }
    return json;
}
