// Any bytes as a template (a page, a floor, a figure) read and build without a crash, an escaping exception or
// undefined behaviour: the tree is built under an inactive parent, so the game's components are made and set as
// the file says without running, and its root takes the name the parsed tree gave it. A node may name any shipped
// template, or the input itself, as its template. The tree is then built again with the engine's components only
// (the game's need their managers) and run for some frames, long and short, so that a value that makes a component
// loop for ever (a frame rate of 1e39) shows as a hang.
#include "app/GameComponents.h"
#include "engine/components/EngineComponents.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/res/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

constexpr const char* kInputPath = "Fuzz/Input";

constexpr double kFrameSeconds[] = {0.016, 0.5, 30, 0.016};

engine::ComponentRegistry& EngineRegistry() {
    static engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry made;
        engine::RegisterEngineComponents(made);
        return made;
    }();
    return registry;
}

engine::ComponentRegistry& Registry() {
    static engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry made;
        engine::RegisterEngineComponents(made);
        RegisterGameComponents(made);
        return made;
    }();
    return registry;
}

// Every shipped template's text by resource path, read once.
const std::map<std::string, std::string>& Shipped() {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> read;
        const std::filesystem::path root = KELMAR2_FUZZ_RESOURCES;
        for (const char* folder : {"Prefab", "Scenes"}) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
                if (entry.path().extension() != ".json") continue;
                std::ostringstream text;
                text << std::ifstream(entry.path()).rdbuf();
                auto path = std::filesystem::relative(entry.path(), root).replace_extension().generic_string();
                read.emplace(std::move(path), text.str());
            }
        }
        return read;
    }();
    return texts;
}

engine::World& TheWorld() {
    static const engine::ManualWallClock clock(*engine::LocalDateTime::Parse("2024/03/15 09:30:00"));
    static engine::World world(clock);
    return world;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Get().set_level(spdlog::level::off);
    Registry();
    EngineRegistry();
    Shipped();
    return 0;
}

namespace {

engine::Templates::Loader InputLoader(const std::string& input) {
    return [&input](const std::string& path) -> std::optional<std::string> {
        if (path == kInputPath) return input;
        const auto shipped = Shipped().find(path);
        if (shipped == Shipped().end()) return std::nullopt;
        return shipped->second;
    };
}

void RunEngineParts(const std::string& input) {
    engine::Templates templates(InputLoader(input), EngineRegistry());
    engine::World& world = TheWorld();
    engine::GameObject* built = templates.Instantiate(world, kInputPath);
    if (!built) return;
    for (const double seconds : kFrameSeconds)
        world.Frame(seconds);
    world.DestroyImmediate(*built);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    engine::Templates templates(InputLoader(input), Registry());
    const auto tree = templates.Find(kInputPath);
    if (!tree) return 0;

    engine::World& world = TheWorld();
    engine::GameObject& holder = world.CreateGameObject("holder");
    holder.SetActive(false);
    const auto build = templates.Builder(kInputPath);
    if (!build) std::abort();
    engine::GameObject& built = world.Instantiate(*build, &holder.GetTransform());
    if (built.Name() != tree->name || built.ActiveInHierarchy()) std::abort();
    world.DestroyImmediate(holder);
    RunEngineParts(input);
    return 0;
}
