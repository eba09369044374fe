/*
 * Finds an argument by position without copying it; the pointer leads into args and holds only
 * while that vector lives unchanged.
 */
#include "ui/pages/PageArgs.h"

#include "engine/platform/Log.h"

const PageArg* FindPageArg(const PageArgs& args, std::size_t index, std::string_view page) {
    if (index < args.size()) return &args[index];
    engine::Log::Warn("{}: argument {} is missing; ignored", page, index);
    return nullptr;
}

void LogMistypedPageArg(std::size_t index, std::string_view page) {
    engine::Log::Warn("{}: argument {} is of another kind; ignored", page, index);
}
