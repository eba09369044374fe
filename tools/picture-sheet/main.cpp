// picture-sheet: every sprite of the game's atlases and every animation of every figure on one image, to review
// the art at a glance (build/screenshots/sheet.png by default).
#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureParts.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonRegistry.h"
#include "tools/picture-sheet/SheetPainter.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using picturesheet::Box;
using picturesheet::SheetPainter;

constexpr float kMargin = 16;
// Sizes of the sheet, its sprite cells and its figure frames, in sheet pixels (--width, --cell).
float kWidth = 2400;
float kSpriteCell = 124;
float kFrameCell = 112;
constexpr float kLabel = 17;
constexpr SDL_Color kInk{40, 40, 48, 255};
constexpr SDL_Color kSoft{110, 110, 125, 255};
constexpr SDL_Color kPaper{250, 248, 244, 255};
constexpr SDL_Color kCellPaper{234, 232, 240, 255};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SpriteEntry {
    std::string name;
    std::string picture;
    float width = 0, height = 0;
};

// The sprites of the atlases the game loads, by group (the picture's folder, or placeholders), in name order.
std::map<std::string, std::vector<SpriteEntry>> ReadSprites(const fs::path& root, engine::SpriteAtlas& atlas) {
    std::map<std::string, SpriteEntry> merged;
    for (const char* file : {"atlas/default.json", "atlas/pictures.json"}) {
        const std::string text = ReadAll(root / file);
        atlas.AddFile(text, file);
        const auto json = nlohmann::json::parse(text, nullptr, false);
        if (!json.is_object() || !json.contains("sprites")) continue;
        for (const auto& [name, entry] : json["sprites"].items()) {
            if (!entry.contains("size")) continue;
            merged[name] = {name, entry.value("picture", std::string()), entry["size"][0].get<float>(),
                            entry["size"][1].get<float>()};
        }
    }
    std::map<std::string, std::vector<SpriteEntry>> groups;
    for (auto& [name, entry] : merged) {
        const fs::path picture(entry.picture);
        std::string group = "placeholders (no picture)";
        if (!entry.picture.empty()) group = picture.parent_path().generic_string();
        groups[group].push_back(entry);
    }
    return groups;
}

// Loads every skeleton file; returns the data set names in file order.
std::vector<std::string> ReadFigures(const fs::path& folder, engine::SkeletonRegistry& registry) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const fs::path& file : files) {
        const auto json = nlohmann::json::parse(ReadAll(file), nullptr, false);
        if (registry.LoadFile(file) && json.is_object()) names.push_back(json.value("name", std::string()));
    }
    return names;
}

// `only`: prefixes separated by commas; empty selects everything.
bool Selected(const std::string& name, const std::string& only) {
    if (only.empty()) return true;
    std::istringstream prefixes(only);
    for (std::string prefix; std::getline(prefixes, prefix, ',');)
        if (!prefix.empty() && name.rfind(prefix, 0) == 0) return true;
    return false;
}

std::vector<double> SampleTimes(const engine::AnimationData& animation) {
    if (animation.duration <= 0) return {0.0};
    constexpr int frames = 4;
    std::vector<double> times;
    const bool loops = animation.playTimes == 0;
    for (int i = 0; i < frames; ++i)
        times.push_back(animation.duration * i / (loops ? frames : frames - 1));
    return times;
}

// The parts of the armature at one moment of one animation, in skeleton pixels.
std::vector<engine::ArmaturePart> PoseAt(const engine::SkeletonRegistry& registry, const engine::SpriteAtlas& atlas,
                                         const std::string& data, const std::string& animation, double time) {
    engine::Armature armature(registry);
    armature.Build(data);
    armature.Play(animation, 1);
    if (time > 0) armature.Advance(time);
    auto parts = engine::ArmatureParts(armature, atlas);
    for (auto& part : parts)
        for (auto& corner : part.corners)
            corner = corner * static_cast<float>(engine::ArmatureComponent::kPixelsPerUnit);
    return parts;
}

std::string Describe(const engine::AnimationData& animation) {
    std::ostringstream text;
    text << animation.name << "  " << std::round(animation.duration * 100) / 100 << " s"
         << (animation.playTimes == 0 ? " loop" : "");
    for (const auto& event : animation.events)
        text << "  " << (event.kind == engine::FrameEventKind::Sound ? "♪" : "@") << event.name << " "
             << std::round(event.time * 100) / 100;
    return text.str();
}

// Lays the sheet out once to measure it, then again to paint it.
class Sheet {
public:
    Sheet(const fs::path& root, std::string only) : root(root), only(std::move(only)) {
        groups = ReadSprites(root, atlas);
        figures = ReadFigures(root / "skeleton", registry);
    }

    float Lay(SheetPainter* paint) {
        painter = paint;
        y = kMargin;
        Heading("Sprites", 26);
        for (const auto& [group, sprites] : groups)
            LaySprites(group, sprites);
        Heading("Figures", 26);
        for (const std::string& figure : figures)
            if (Selected(figure, only)) LayFigure(figure);
        return y + kMargin;
    }

private:
    void Heading(const std::string& text, float height) {
        if (painter) painter->Label(kMargin, y, kWidth, text, kInk, true);
        y += height;
    }

    void LaySprites(const std::string& group, const std::vector<SpriteEntry>& sprites) {
        std::vector<const SpriteEntry*> shown;
        for (const auto& sprite : sprites)
            if (Selected(sprite.name, only)) shown.push_back(&sprite);
        if (shown.empty()) return;
        Heading(group + " (" + std::to_string(shown.size()) + ")", 24);
        const int columns = static_cast<int>((kWidth - 2 * kMargin) / kSpriteCell);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const float x = kMargin + static_cast<float>(i % columns) * kSpriteCell;
            const float top = y + static_cast<float>(i / columns) * (kSpriteCell + kLabel);
            if (painter) {
                const Box cell{x + 2, top, kSpriteCell - 4, kSpriteCell - 4};
                painter->Fill(cell, kCellPaper);
                painter->Picture(shown[i]->picture.empty() ? "" : (root / shown[i]->picture).string(), shown[i]->width,
                                 shown[i]->height, {cell.x + 4, cell.y + 4, cell.width - 8, cell.height - 8});
                painter->Label(x + 2, top + kSpriteCell - 3, kSpriteCell - 4, shown[i]->name, kInk);
            }
        }
        y += static_cast<float>((shown.size() + columns - 1) / columns) * (kSpriteCell + kLabel) + 8;
    }

    void LayFigure(const std::string& name) {
        const auto data = registry.Find(name);
        const engine::ArmatureData* body = data ? data->FindArmature("") : nullptr;
        if (!body) return;
        // One scale for all of the figure's frames, so its animations compare.
        std::vector<std::pair<const engine::AnimationData*, std::vector<double>>> strips;
        float minX = 0, maxX = 1, minY = 0, maxY = 1;
        bool first = true;
        for (const auto& animation : body->animations) {
            strips.emplace_back(&animation, SampleTimes(animation));
            for (double time : strips.back().second)
                for (const auto& part : PoseAt(registry, atlas, name, animation.name, time))
                    for (const auto& corner : part.corners) {
                        if (first) minX = maxX = corner.x, minY = maxY = corner.y, first = false;
                        minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
                        minY = std::min(minY, corner.y), maxY = std::max(maxY, corner.y);
                    }
        }
        const float room = kFrameCell - 8;
        const float scale = std::min({3.0f, room / std::max(1.0f, maxX - minX), room / std::max(1.0f, maxY - minY)});
        std::string slots;
        for (const auto& slot : body->slots)
            if (slot.displays.size() > 1) slots += "  " + slot.name + ": " + std::to_string(slot.displays.size());
        Heading(name + (slots.empty() ? "" : "   (slot displays" + slots + ")"), 22);
        float x = kMargin;
        for (const auto& [animation, times] : strips) {
            const float width = std::max(static_cast<float>(times.size()) * kFrameCell, 200.0f) + 10;
            if (x + width > kWidth - kMargin) {
                x = kMargin;
                y += kFrameCell + kLabel + 6;
            }
            if (painter) {
                painter->Label(x, y, width - 10, Describe(*animation), kSoft);
                for (std::size_t i = 0; i < times.size(); ++i) {
                    const Box cell{x + static_cast<float>(i) * kFrameCell, y + kLabel, kFrameCell - 4, kFrameCell - 4};
                    painter->Fill(cell, kCellPaper);
                    const float left = cell.x + (cell.width - (maxX - minX) * scale) / 2;
                    const float bottom = cell.y + cell.height - (cell.height - (maxY - minY) * scale) / 2;
                    const auto place = [&](engine::Vector2 at) {
                        return SDL_FPoint{left + (at.x - minX) * scale, bottom - (at.y - minY) * scale};
                    };
                    for (const auto& part : PoseAt(registry, atlas, name, animation->name, times[i])) {
                        const engine::Sprite* sprite = atlas.Find(part.sprite);
                        if (!sprite || sprite->picture.empty()) continue;
                        painter->Quad((root / sprite->picture).string(),
                                      {place(part.corners[1]), place(part.corners[2]), place(part.corners[3]),
                                       place(part.corners[0])},
                                      part.alpha);
                    }
                }
            }
            x += width;
        }
        y += kFrameCell + kLabel + 14;
    }

    fs::path root;
    std::string only;
    engine::SpriteAtlas atlas;
    engine::SkeletonRegistry registry;
    std::map<std::string, std::vector<SpriteEntry>> groups;
    std::vector<std::string> figures;
    SheetPainter* painter = nullptr;
    float y = 0;
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Every sprite and figure animation of the game on one picture"};
    std::string resources = std::string(KELMAR2_SOURCE_DIR) + "/resources";
    std::string out = (fs::path(argv[0]).parent_path().parent_path() / "screenshots" / "sheet.png").string();
    std::string only;
    app.add_option("--resources", resources, "the game's resources folder");
    app.add_option("--out", out, "the picture to write");
    app.add_option("--only", only, "only sprites and figures whose names begin with one of these (comma-separated)");
    app.add_option("--width", kWidth, "the sheet's width");
    app.add_option("--cell", kFrameCell, "the size of a figure's frame (and, a little more, of a sprite's cell)");
    CLI11_PARSE(app, argc, argv);
    kSpriteCell = kFrameCell + 12;

    engine::SdlLibraries libraries(0);
    if (!libraries.Ready()) {
        std::cerr << "picture-sheet: " << libraries.Failure() << "\n";
        return 2;
    }
    Sheet sheet(resources, only);
    const float height = sheet.Lay(nullptr);
    SheetPainter painter(static_cast<int>(kWidth), static_cast<int>(std::ceil(height)), engine::FindTextFont({}));
    if (!painter.Ready()) {
        std::cerr << "picture-sheet: cannot make a " << kWidth << " x " << height << " picture (or no font)\n";
        return 2;
    }
    painter.Fill({0, 0, kWidth, height}, kPaper);
    sheet.Lay(&painter);
    fs::create_directories(fs::path(out).parent_path());
    if (!painter.Save(out)) {
        std::cerr << "picture-sheet: cannot write " << out << "\n";
        return 1;
    }
    std::cout << out << "\n";
    return 0;
}
