// picture-sheet: every sprite of the game's atlases and every animation of every figure on one image, to review
// the art at a glance (build/screenshots/sheet.png by default).
#include "app/GameSetup.h"
#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureParts.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/TextResources.h"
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
float kWidth = 4000;
// Only a starting value: main sets it again from kFrameCell once the options are read. These sizes
// must not change between the two passes of Sheet::Lay, or the painted sheet would not fit the
// measured one.
float kSpriteCell = 100;
float kFrameCell = 88;
constexpr float kLabel = 17;
constexpr SDL_Color kInk{40, 40, 48, 255};
constexpr SDL_Color kSoft{110, 110, 125, 255};
constexpr SDL_Color kPaper{250, 248, 244, 255};
constexpr SDL_Color kCellPaper{234, 232, 240, 255};

// One cell of the sheet. The picture is a path below the resources root, empty when the atlas
// names none; width and height come from the atlas entry, not from the picture file.
struct SpriteEntry {
    std::string name;
    std::string picture;
    float width = 0, height = 0;
};

// The sprites of the atlases the game loads, by group (the picture's folder, or placeholders), in name order.
std::map<std::string, std::vector<SpriteEntry>> ReadSprites(const fs::path& root, engine::SpriteAtlas& atlas) {
    // Keyed by name, so a sprite that several atlases define gets one cell, with the values of the
    // last file read. Walking this map in order also puts each group in name order.
    std::map<std::string, SpriteEntry> merged;
    const engine::TextResources files(root);
    for (const std::string& file : GameSetup::AtlasFiles()) {
        const std::string text = files.Load(file).value_or("");
        atlas.AddFile(text, file);
        // Parsing without exceptions: a file that is absent or malformed gives a value that is not
        // an object, and the next line passes over it.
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
        // "art/npc/cat.png" goes to the group "art/npc".
        if (!entry.picture.empty()) group = picture.parent_path().generic_string();
        groups[group].push_back(entry);
    }
    return groups;
}

// Loads every skeleton file; returns the data set names in file order.
std::vector<std::string> ReadFigures(const fs::path& root, engine::SkeletonRegistry& registry) {
    std::vector<fs::path> found;
    // With an error code, a skeleton folder that cannot be opened gives an empty walk, so the
    // sheet has no figures instead of the tool ending on an exception.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root / "skeleton", error))
        if (entry.path().extension() == ".json") found.push_back(entry.path());
    // A directory is walked in no fixed order; sorting keeps the blocks in the same places from
    // one run to the next.
    std::sort(found.begin(), found.end());
    const engine::TextResources files(root);
    std::vector<std::string> names;
    for (const fs::path& file : found) {
        // Parsed here only for the data set's name, which Sheet later looks up in the registry.
        // The path is made relative because TextResources was given the root.
        const auto json =
            nlohmann::json::parse(files.Load(fs::relative(file, root).string()).value_or(""), nullptr, false);
        if (registry.LoadFile(file) && json.is_object()) names.push_back(json.value("name", std::string()));
    }
    return names;
}

// `only`: prefixes separated by commas; empty selects everything.
bool Selected(const std::string& name, const std::string& only) {
    if (only.empty()) return true;
    std::istringstream prefixes(only);
    // With "hero,,shop" the empty middle piece is skipped; as a prefix it would match every name.
    // Spaces are kept, so "hero, shop" looks for names that begin with " shop".
    for (std::string prefix; std::getline(prefixes, prefix, ',');)
        if (!prefix.empty() && name.rfind(prefix, 0) == 0) return true;
    return false;
}

// Lasting 2 s, a loop gives 0 and 1, a single play 0, 1 and 2. The divisor differs because a
// loop's end is left out. An animation without length gives the one time 0, which keeps its strip
// one frame wide.
std::vector<double> SampleTimes(const engine::AnimationData& animation) {
    if (animation.duration <= 0) return {0.0};
    // A loop shows its start and middle; a single play its start, middle and end.
    const bool loops = animation.playTimes == 0;
    const int frames = loops ? 2 : 3;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i)
        times.push_back(animation.duration * i / (loops ? frames : frames - 1));
    return times;
}

// The parts of the armature at one moment of one animation, in skeleton pixels.
std::vector<engine::SpritePart> PoseAt(const engine::SkeletonRegistry& registry, const engine::SpriteAtlas& atlas,
                                       const std::string& data, const std::string& animation, double time) {
    // A new armature for each frame, so nothing of an earlier pose carries over. The order
    // matters: the data is built, the animation started on it, and only then is time moved on.
    engine::Armature armature(registry);
    armature.Build(data);
    armature.Play(animation, 1);
    if (time > 0) armature.Advance(time);
    auto parts = engine::ArmatureParts(armature, atlas);
    // Scaled here once, so that the bounds and the frames painted from them share one unit.
    for (auto& part : parts)
        for (auto& corner : part.corners)
            corner = corner * static_cast<float>(engine::ArmatureComponent::kPixelsPerUnit);
    return parts;
}

// Times are rounded to hundredths: a looping "walk" of 1.2345 s with an event "step" at 0.5 reads
// "walk  1.23 s loop  @step 0.5".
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
    // Everything is read here and left unchanged by Lay, so both passes work on the same data. The
    // atlas and the registry must be filled before any pose is taken, measuring included.
    Sheet(const fs::path& root, std::string only) : root(root), only(std::move(only)) {
        groups = ReadSprites(root, atlas);
        figures = ReadFigures(root, registry);
    }

    // With a null painter it only measures. Each step must move the positions on whether it paints
    // or not, since the height returned by the first pass sizes the picture that the second one
    // paints. The positions are reset here so that both passes start alike.
    float Lay(SheetPainter* paint) {
        painter = paint;
        y = kMargin;
        Heading("Sprites", 26);
        for (const auto& [group, sprites] : groups)
            LaySprites(group, sprites);
        Heading("Figures", 26);
        blockX = kMargin;
        rowHeight = 0;
        for (const std::string& figure : figures)
            if (Selected(figure, only)) LayFigure(figure);
        // The last row of figures is never closed by a wrap, so its height is still to be added.
        return y + rowHeight + kMargin;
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
        // Leaves out the heading too when the selection keeps nothing of the group.
        if (shown.empty()) return;
        Heading(group + " (" + std::to_string(shown.size()) + ")", 24);
        // Whole cells only: at the default sizes (4000 - 32) / 100 gives 39 columns, so the sprite
        // at index 39 starts the second row, 117 lower.
        const int columns = static_cast<int>((kWidth - 2 * kMargin) / kSpriteCell);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const float x = kMargin + static_cast<float>(i % columns) * kSpriteCell;
            const float top = y + static_cast<float>(i / columns) * (kSpriteCell + kLabel);
            if (painter) {
                const Box cell{x + 2, top, kSpriteCell - 4, kSpriteCell - 4};
                painter->Fill(cell, kCellPaper);
                // The empty name is passed on as it is, so that Picture draws its missing box;
                // joined to the root it would name the resources folder.
                painter->Picture(shown[i]->picture.empty() ? "" : (root / shown[i]->picture).string(), shown[i]->width,
                                 shown[i]->height, {cell.x + 4, cell.y + 4, cell.width - 8, cell.height - 8});
                painter->Label(x + 2, top + kSpriteCell - 3, kSpriteCell - 4, shown[i]->name, kInk);
            }
        }
        // Rows rounded up: 40 sprites in 39 columns give (40 + 38) / 39 = 2 rows, so y moves on by
        // 2 * 117 + 8 = 242.
        y += static_cast<float>((shown.size() + columns - 1) / columns) * (kSpriteCell + kLabel) + 8;
    }

    // A figure's block: its name, then one strip of frames per animation, wrapping inside the sheet's width.
    // Blocks flow left to right like words.
    void LayFigure(const std::string& name) {
        const auto data = registry.Find(name);
        const engine::ArmatureData* body = data ? data->FindArmature("") : nullptr;
        if (!body) return;
        // The pointers lead into the armature's own animations, so the strips are for use within
        // this call only.
        std::vector<std::pair<const engine::AnimationData*, std::vector<double>>> strips;
        for (const auto& animation : body->animations)
            strips.emplace_back(&animation, SampleTimes(animation));
        const Bounds bounds = FigureBounds(name, strips);
        const float room = kFrameCell - 8;
        // One scale for all the figure's frames. At the default cell the room is 80, so a figure
        // 160 x 200 gets the smallest of 3, 0.5 and 0.4 and is drawn 64 x 80. The floor of 1 keeps
        // a figure without width or height from dividing by zero, and 3 limits how far a tiny one
        // is enlarged.
        const float scale = std::min(
            {3.0f, room / std::max(1.0f, bounds.maxX - bounds.minX), room / std::max(1.0f, bounds.maxY - bounds.minY)});

        // Where each strip goes inside the block.
        const float inside = kWidth - 2 * kMargin;
        std::vector<std::pair<float, float>> places;
        float x = 0, row = 0, blockWidth = 0;
        for (const auto& [animation, times] : strips) {
            // At the default cell, three frames take 264 + 8 and two take 176 + 8. A single frame
            // would take 88, too narrow for its description, so it gets 150 + 8.
            const float width = std::max(static_cast<float>(times.size()) * kFrameCell, 150.0f) + 8;
            // The test for x > 0 lets a strip wider than the sheet stay where it is at the start
            // of a row, instead of leaving an empty row above it.
            if (x > 0 && x + width > inside) {
                x = 0;
                row += kFrameCell + kLabel + 4;
            }
            places.emplace_back(x, row);
            x += width;
            blockWidth = std::max(blockWidth, x);
        }
        // 20 for the name, the offset of the last row of strips, that row's frames and label, and
        // 12 of gap: 137 for a block of one row at the default cell.
        const float blockHeight = 20 + row + kFrameCell + kLabel + 12;
        // The same rule as for strips: a block already at the margin stays there however wide it
        // is. The next row starts below the tallest block of this one.
        if (blockX > kMargin && blockX + blockWidth > kWidth - kMargin) {
            y += rowHeight;
            blockX = kMargin;
            rowHeight = 0;
        }
        if (painter) {
            std::string slots;
            // Lists just the slots that can switch between displays, as in "cat  (displays  hand:
            // 3)".
            for (const auto& slot : body->slots)
                if (slot.displays.size() > 1) slots += "  " + slot.name + ": " + std::to_string(slot.displays.size());
            painter->Label(blockX, y, blockWidth, name + (slots.empty() ? "" : "  (displays" + slots + ")"), kInk);
            for (std::size_t s = 0; s < strips.size(); ++s)
                PaintStrip(name, *strips[s].first, strips[s].second, blockX + places[s].first,
                           y + 20 + places[s].second, bounds, scale);
        }
        blockX += blockWidth + 16;
        rowHeight = std::max(rowHeight, blockHeight);
    }

    // In skeleton pixels. The default box of 1 x 1 stands when no frame has a part, so the scale
    // still has something to divide by.
    struct Bounds {
        float minX = 0, maxX = 1, minY = 0, maxY = 1;
    };

    // One box round every frame of the figure, so its animations compare.
    Bounds FigureBounds(const std::string& name,
                        const std::vector<std::pair<const engine::AnimationData*, std::vector<double>>>& strips) {
        Bounds bounds;
        bool first = true;
        for (const auto& [animation, times] : strips)
            for (double time : times)
                for (const auto& part : PoseAt(registry, atlas, name, animation->name, time))
                    for (const auto& corner : part.corners) {
                        // The first corner replaces the default box; without this, the area from 0
                        // to 1 would count as part of every figure. Both assignments belong to the
                        // if, joined by the comma.
                        if (first) bounds = {corner.x, corner.x, corner.y, corner.y}, first = false;
                        bounds.minX = std::min(bounds.minX, corner.x), bounds.maxX = std::max(bounds.maxX, corner.x);
                        bounds.minY = std::min(bounds.minY, corner.y), bounds.maxY = std::max(bounds.maxY, corner.y);
                    }
        return bounds;
    }

    // Called in the painting pass only, as it uses the painter without a test. The label's width
    // repeats the one in LayFigure less its gap of 8, so the two must change together.
    void PaintStrip(const std::string& name, const engine::AnimationData& animation, const std::vector<double>& times,
                    float x, float top, const Bounds& bounds, float scale) {
        painter->Label(x, top, std::max(static_cast<float>(times.size()) * kFrameCell, 150.0f), Describe(animation),
                       kSoft);
        for (std::size_t i = 0; i < times.size(); ++i) {
            const Box cell{x + static_cast<float>(i) * kFrameCell, top + kLabel, kFrameCell - 4, kFrameCell - 4};
            painter->Fill(cell, kCellPaper);
            // Centres the figure's common box, not this frame's own, so a figure that moves or
            // jumps does so from frame to frame. A box 64 x 80 in a cell of 84 starts 10 from the
            // left, with its bottom 82 below the cell's top.
            const float left = cell.x + (cell.width - (bounds.maxX - bounds.minX) * scale) / 2;
            const float bottom = cell.y + cell.height - (cell.height - (bounds.maxY - bounds.minY) * scale) / 2;
            const auto place = [&](engine::Vector2 at) {
                // Skeleton y grows upwards and sheet y downwards, hence the subtraction from the
                // bottom.
                return SDL_FPoint{left + (at.x - bounds.minX) * scale, bottom - (at.y - bounds.minY) * scale};
            };
            for (const auto& part : PoseAt(registry, atlas, name, animation.name, times[i])) {
                const engine::Sprite* sprite = atlas.Find(part.sprite);
                // A part without a picture is not painted, though its corners did count towards
                // the bounds.
                if (!sprite || sprite->picture.empty()) continue;
                // Quad takes the upper-left corner first while a part's corners begin at the lower
                // left, so they are passed on shifted by one. Parts are painted in list order,
                // later ones over earlier ones.
                painter->Quad(
                    (root / sprite->picture).string(),
                    {place(part.corners[1]), place(part.corners[2]), place(part.corners[3]), place(part.corners[0])},
                    part.alpha);
            }
        }
    }

    fs::path root;
    std::string only;
    engine::SpriteAtlas atlas;
    engine::SkeletonRegistry registry;
    std::map<std::string, std::vector<SpriteEntry>> groups;
    std::vector<std::string> figures;
    SheetPainter* painter = nullptr;
    float y = 0;
    float blockX = 0;    // where the next figure's block starts on its row
    float rowHeight = 0; // the tallest block of the row so far
};

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Every sprite and figure animation of the game on one picture"};
    std::string resources = std::string(KELMAR2_SOURCE_DIR) + "/resources";
    // Two folders up from the program: build/bin/picture-sheet writes build/screenshots/sheet.png.
    std::string out = (fs::path(argv[0]).parent_path().parent_path() / "screenshots" / "sheet.png").string();
    std::string only;
    app.add_option("--resources", resources, "the game's resources folder");
    app.add_option("--out", out, "the picture to write");
    app.add_option("--only", only, "only sprites and figures whose names begin with one of these (comma-separated)");
    app.add_option("--width", kWidth, "the sheet's width");
    app.add_option("--cell", kFrameCell, "the size of a figure's frame (and, a little more, of a sprite's cell)");
    CLI11_PARSE(app, argc, argv);
    // Must follow the parsing, so that --cell counts for both: 120 gives sprite cells of 132.
    kSpriteCell = kFrameCell + 12;

    // Declared before the painter, so it outlives the surfaces, textures and fonts the painter
    // holds.
    engine::SdlLibraries libraries(0);
    if (!libraries.Ready()) {
        std::cerr << "picture-sheet: " << libraries.Failure() << "\n";
        return 2;
    }
    Sheet sheet(resources, only);
    // The measuring pass needs no painter, and the painter cannot be made before the height is
    // known. The height is rounded up below so that the last row of pixels is not lost.
    const float height = sheet.Lay(nullptr);
    SheetPainter painter(static_cast<int>(kWidth), static_cast<int>(std::ceil(height)), engine::FindTextFont({}));
    if (!painter.Ready()) {
        std::cerr << "picture-sheet: cannot make a " << kWidth << " x " << height << " picture (or no font)\n";
        return 2;
    }
    // Goes first, because it would cover anything painted before it.
    painter.Fill({0, 0, kWidth, height}, kPaper);
    sheet.Lay(&painter);
    fs::create_directories(fs::path(out).parent_path());
    if (!painter.Save(out)) {
        std::cerr << "picture-sheet: cannot write " << out << "\n";
        // 1 means the sheet was painted but not written; 2 above means that painting could not
        // begin.
        return 1;
    }
    std::cout << out << "\n";
    return 0;
}
