/*
 * Gathers the names of the art and sounds that templates, scenes and tables refer to, together
 * with where each was found. CollectReferences walks the JSON files under a root and feeds them to
 * one Collector, which appends to a shared list: templates and scenes go through a recursive node
 * walk, tables through rules chosen by table name. Names are recognised by the setting's key, and
 * some are built from a row's id or a language suffix. Nothing here checks that the art exists,
 * and a name used twice is listed twice.
 */
#include "tools/check-art/ArtReferences.h"

#include "core/EnSound.h"
#include "engine/res/TextResources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace checkart {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The loader is given the path relative to its root. A file that can't be loaded or parsed gives a
// discarded value instead of an exception; callers skip it because it is not an object.
json ReadJson(const engine::TextResources& files, const fs::path& file) {
    return json::parse(files.Load(fs::relative(file, files.Root()).generic_string()).value_or(""), nullptr, false);
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first, since the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& text, const std::string& start) {
    // Searching backwards from position 0 can match at the very start alone, so the rest of the
    // text isn't scanned.
    return text.rfind(start, 0) == 0;
}

// Keys such as "sprite_on", "btn_sprite" and "iconSprite" match, and case counts. The plural
// "sprites" does not match; Settings handles it as a list.
bool IsSpriteSetting(const std::string& key) {
    return key == "sprite" || key == "img_fileName" || key == "spriteName" || StartsWith(key, "sprite_") ||
           EndsWith(key, "_sprite") || EndsWith(key, "Sprite");
}

bool IsAnimationSetting(const std::string& key) {
    return key == "animation" || EndsWith(key, "AniName");
}

// A missing key and a value that isn't a string both give an empty text, which Add drops, so
// callers need no checks of their own.
std::string Text(const json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Holds a reference to the caller's list, which must outlive it.
class Collector {
public:
    explicit Collector(std::vector<ArtReference>& out) : out(out) {}

    void Add(ArtKind kind, const std::string& name, const std::string& where, const std::string& figure = {}) {
        if (!name.empty()) out.push_back({kind, name, figure, where});
    }

    // A template or scene: a node with components and children.
    void Node(const json& node, const std::string& file, const std::string& path) {
        if (!node.is_object()) return;
        // Builds the path from the root down, as in "Page/line/face", so that a reference can be
        // traced to its node.
        const std::string here = path.empty() ? Text(node, "name") : path + "/" + Text(node, "name");
        const std::string where = file + " (" + here + ")";
        const json& components = node.contains("components") ? node["components"] : json::array();
        // Gathered in a pass of its own, because a component may need the figure named by a later
        // one. The first skeleton found wins, and an img_fileName replaces a picture taken from an
        // image component whatever their order.
        std::string figure, picture;
        bool localised = false;
        for (const json& component : components) {
            if (!component.is_object()) continue;
            for (const char* key : {"skeleton", "SkeletonDataName"})
                if (figure.empty()) figure = Text(component, key);
            const std::string type = Text(component, "type");
            localised = localised || type == "ImageLanguageUtils" || type == "SpriteLanguageUtils";
            if (picture.empty() && (type == "Image" || type == "SpriteRenderer")) picture = Text(component, "sprite");
            if (const std::string named = Text(component, "img_fileName"); !named.empty()) picture = named;
        }
        for (const json& component : components)
            if (component.is_object()) Settings(component, where, figure);
        // A localised picture "title" also needs "title_fan" and "title_en". Without a picture the
        // empty name is passed on and dropped, so no bare suffix is listed.
        if (localised)
            for (const char* suffix : {"_fan", "_en"})
                Add(ArtKind::Sprite, picture.empty() ? "" : picture + suffix, where);
        // Children start without a figure: the one found here applies to this node's components
        // alone.
        if (node.contains("children") && node["children"].is_array())
            for (const json& child : node["children"])
                Node(child, file, here);
    }

    void Table(const std::string& table, const json& rows) {
        const std::string where = "json/" + table + ".json";
        for (const json& row : rows) {
            if (!row.is_object()) continue;
            if (table == "rank")
                for (const char* key : {"photo", "head", "icon"})
                    Add(ArtKind::Sprite, Text(row, key), where);
            if (table == "task" || table == "achievement") Add(ArtKind::Sprite, Text(row, "icon"), where);
            if (table == "battle") {
                std::istringstream icons(Text(row, "icon"));
                // "a;b" gives two sprites, and an empty piece between two separators is dropped by
                // Add.
                for (std::string icon; std::getline(icons, icon, ';');)
                    Add(ArtKind::Sprite, icon, where);
            }
            const auto id = row.find("id");
            // The names below are built from the id, so a row without an integer id ends here,
            // after its named pictures were added.
            if (id == row.end() || !id->is_number_integer()) continue;
            const std::string number = std::to_string(id->get<int>());
            if (table == "sceneUnit") {
                // Row 12 asks for icon_product_12_1 to icon_product_12_3, then chexiang_12.
                for (int product = 1; product <= 3; ++product)
                    Add(ArtKind::Sprite, "icon_product_" + number + "_" + std::to_string(product), where);
                Add(ArtKind::Sprite, "chexiang_" + number, where);
            }
            if (table == "manager") Add(ArtKind::Sprite, "manager_p_" + number, where);
        }
    }

private:
    void Settings(const json& component, const std::string& where, const std::string& figure) {
        // Read before the loop, because the display name that needs it may come up before PathName
        // does.
        const std::string path = Text(component, "PathName");
        for (const auto& [key, value] : component.items()) {
            if (key == "type") continue;
            // Lists of frames hold plain sprite names, so they skip the slash test used for single
            // strings below.
            if (value.is_array() && (key == "frames" || key == "sprites")) {
                for (const json& item : value)
                    if (item.is_string()) Add(ArtKind::Sprite, item.get<std::string>(), where);
                continue;
            }
            if (!value.is_string()) continue;
            const std::string name = value.get<std::string>();
            // The two excepted keys may hold a slash within a display name, so they go on to the
            // checks below.
            if (name.find('/') != std::string::npos && key != "angryName" && key != "noAngryName")
                continue; // a binding: the path of a node, not a name
            if (IsSpriteSetting(key)) Add(ArtKind::Sprite, name, where);
            if (key == "skeleton" || key == "SkeletonDataName") Add(ArtKind::Figure, name, where);
            if (key == "sound" || key == "clip" || key == "clip_bg") Add(ArtKind::Clip, name, where);
            // Animations and displays belong to a figure, so without one on the node there is
            // nothing to tie them to.
            if (figure.empty()) continue;
            if (IsAnimationSetting(key)) Add(ArtKind::Animation, name, where, figure);
            // A PathName of "head" and a name of "angry" give the display "head/angry".
            if (key == "angryName" || key == "noAngryName")
                Add(ArtKind::Display, path.empty() ? name : path + "/" + name, where, figure);
        }
    }

    std::vector<ArtReference>& out;
};

// A missing folder gives an empty list, as the error code takes the place of an exception. Sorting
// makes the order independent of how the file system lists entries.
std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

std::vector<ArtReference> CollectReferences(const fs::path& root) {
    std::vector<ArtReference> references;
    Collector collect(references);
    const engine::TextResources files(root);
    for (const char* folder : {"Prefab", "Scenes"}) {
        for (const fs::path& file : JsonFiles(root / folder))
            collect.Node(ReadJson(files, file), fs::relative(file, root).generic_string(), "");
    }
    for (const fs::path& file : JsonFiles(root / "json")) {
        const json table = ReadJson(files, file);
        // A table counts only as an object with an itemList array; the file's stem, such as
        // "rank", picks the rules in Table.
        if (table.is_object() && table.contains("itemList") && table["itemList"].is_array())
            collect.Table(file.stem().string(), table["itemList"]);
    }
    // Starts at 1, so the enum's value 0 is not asked for as a clip.
    for (int value = 1; value < kEnSoundCount; ++value)
        collect.Add(ArtKind::Clip, std::string(EnSoundName(static_cast<EnSound>(value))), "EnSound");
    // Added by name, as it comes neither from the files read above nor from the EnSound loop.
    collect.Add(ArtKind::Clip, "bgm", "the background track");
    return references;
}

} // namespace checkart
