/*
 * Turns template paths into pool templates, skipping missing ones, so indexes can shift: with the
 * second of three missing, the third lands at index 1.
 */
#include "floor/PoolTemplates.h"

#include "core/GameContext.h"
#include "engine/platform/Log.h"
#include "engine/res/Templates.h"

std::vector<PoolTemplate> LoadPoolTemplates(const std::vector<std::string>& paths, const char* what) {
    std::vector<PoolTemplate> templates;
    engine::Templates* library = GameContext::GetTemplates();
    for (const std::string& path : paths) {
        // Without a library every path counts as missing.
        if (auto build = library ? library->Builder(path) : std::nullopt)
            templates.emplace_back(path, std::move(*build));
        else
            engine::Log::Error("{} template {} is missing", what, path);
    }
    return templates;
}
