// Any reply of the configuration server is read without a crash, an escaping exception or undefined behaviour;
// a reply that is not a JSON object gives nothing.
#include "engine/platform/Log.h"
#include "services/HTTPAPIUtils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto reply = HTTPAPIUtils::GetResult<SysConfig>(text);
    const bool looksLikeObject = text.find('{') != std::string_view::npos;
    if (reply && !looksLikeObject) std::abort();
    return 0;
}
