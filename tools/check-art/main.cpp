// check-art: lists every sprite, figure, animation, slot display and clip that the shipped templates, scenes,
// tables, skeletons and sound effects name but that has no picture, figure or sound; exits 1 when any is missing.
#include "app/GameSetup.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/TextResources.h"
#include "engine/skeleton/SkeletonRegistry.h"
#include "tools/check-art/ArtReferences.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <set>

namespace {

namespace fs = std::filesystem;
using checkart::ArtKind;

// What the game can show and play: the atlases, the skeleton data and the sound files.
class Inventory {
public:
    explicit Inventory(fs::path root) : root(std::move(root)) {
        // The constructor parameter hides the member and has been moved from, so the body reads
        // this->root.
        const engine::TextResources files(this->root);
        // The loader captures files by reference, a local of this constructor, so it must not be
        // called once the constructor ends.
        atlas.Load([&files](const std::string& path) { return files.Load(path); }, GameSetup::AtlasFiles());
        registry.LoadDirectory(this->root / "skeleton");
    }

    // Empty when the sprite has its picture; else why not.
    std::string SpriteProblem(const std::string& name) const {
        // This test comes first because the pointer from Find is used directly below.
        if (!atlas.Contains(name)) return "not in the atlas";
        const engine::Sprite* sprite = atlas.Find(name);
        if (sprite->picture.empty()) return "a placeholder without a picture";
        // The picture's path is relative to the resources root, and a folder of that name does not
        // count.
        return fs::is_regular_file(root / sprite->picture) ? "" : "its picture " + sprite->picture + " is missing";
    }

    // Null when the registry has no data of that name, so Problem and CheckFigures test the
    // pointer before they read from it.
    const engine::ArmatureData* Figure(const std::string& name) const {
        const auto data = registry.Find(name);
        return data ? data->FindArmature("") : nullptr;
    }

    // Takes the name without an extension: "door" is found when sound/door.ogg, sound/door.wav or
    // sound/door.mp3 is a file.
    bool HasClip(const std::string& name) const {
        for (const char* extension : {".ogg", ".wav", ".mp3"})
            if (fs::is_regular_file(root / "sound" / (name + extension))) return true;
        return false;
    }

    const engine::SkeletonRegistry& Registry() const { return registry; }

private:
    fs::path root;
    engine::SpriteAtlas atlas;
    engine::SkeletonRegistry registry;
};

// Empty when the reference resolves. The text is main's grouping key, so it leaves out the place:
// a sprite missing in three templates yields the same text three times and ends up as one entry.
std::string Problem(const Inventory& inventory, const checkart::ArtReference& reference) {
    switch (reference.kind) {
    case ArtKind::Sprite:
        if (const std::string why = inventory.SpriteProblem(reference.name); !why.empty())
            return "sprite \"" + reference.name + "\": " + why;
        return {};
    case ArtKind::Figure:
        return inventory.Figure(reference.name) ? "" : "figure \"" + reference.name + "\": no skeleton data";
    case ArtKind::Animation:
    case ArtKind::Display: {
        const engine::ArmatureData* figure = inventory.Figure(reference.figure);
        if (!figure) return {}; // the figure itself is listed
        const bool animation = reference.kind == ArtKind::Animation;
        if (animation ? figure->FindAnimation(reference.name) != nullptr : figure->HasDisplay(reference.name))
            return {};
        return std::string(animation ? "animation" : "slot display") + " \"" + reference.name + "\" of figure \"" +
               reference.figure + "\": not there";
    }
    case ArtKind::Clip:
        return inventory.HasClip(reference.name) ? "" : "clip \"sound/" + reference.name + "\": no sound file";
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return {};
}

// The pictures the figures themselves show.
void CheckFigures(const Inventory& inventory, const fs::path& root, std::set<std::string>& problems) {
    // With the error code, a skeleton folder that cannot be opened gives an empty loop instead of
    // an exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root / "skeleton", error)) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().stem().string();
        const engine::ArmatureData* figure = inventory.Figure(name);
        // Such a file is reported only through Problem, when a reference names it as a figure.
        if (!figure) continue;
        // Figure and slot are part of the text, so a sprite missing in two slots takes two lines,
        // while a repeat within one slot collapses in the set.
        for (const auto& slot : figure->slots)
            for (const auto& display : slot.displays)
                if (const std::string why = inventory.SpriteProblem(display.Sprite()); !why.empty())
                    problems.insert("sprite \"" + display.Sprite() + "\": " + why + "  (figure \"" + name +
                                    "\", slot \"" + slot.name + "\")");
    }
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Names the shipped data uses that have no picture, figure or sound"};
    std::string resources = std::string(KELMAR2_SOURCE_DIR) + "/resources";
    app.add_option("--resources", resources, "the game's resources folder");
    // Returns from main at once on --help or a bad option, before any resource is read.
    CLI11_PARSE(app, argc, argv);

    const Inventory inventory(resources);
    // Both levels are sorted, which keeps the report in a stable order, and a node that names the
    // same missing sprite twice counts as one place.
    std::map<std::string, std::set<std::string>> missing; // problem -> where it is named
    for (const auto& reference : checkart::CollectReferences(resources)) {
        if (const std::string problem = Problem(inventory, reference); !problem.empty())
            missing[problem].insert(reference.where);
    }
    std::set<std::string> figureProblems;
    CheckFigures(inventory, resources, figureProblems);
    for (const auto& [problem, places] : missing) {
        // Names the first place in sorted order and counts the others: three places print as the
        // first "and 2 more".
        std::cout << problem << "  (" << *places.begin();
        if (places.size() > 1) std::cout << " and " << places.size() - 1 << " more";
        std::cout << ")\n";
    }
    for (const auto& problem : figureProblems)
        std::cout << problem << "\n";
    return missing.empty() && figureProblems.empty() ? 0 : 1;
}
