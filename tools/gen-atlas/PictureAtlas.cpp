/*
 * Turns the SVG files under art/ into the text of the atlas and a list of the pictures to be drawn
 * as PNGs, without writing to disk. BuildAtlas takes the files in sorted order, counts their
 * names, reads their headers and checks them; a picture that passes goes into a map kept in name
 * order. Names used more than once are taken out after the last file, and the entries left are
 * printed through Line.
 */
#include "tools/gen-atlas/PictureAtlas.h"

#include "engine/math/HexColor.h"
#include "engine/res/SvgHeader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace genatlas {

namespace {

namespace fs = std::filesystem;

struct Entry {
    std::string picture;
    engine::SvgHeader header;
};

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::vector<fs::path> SvgFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".svg") files.push_back(it->path());
    }
    // Directory iteration has no set order; sorting makes the order of the problems and the
    // rasters repeatable. A folder that cannot be opened ends the loop at once and gives an empty
    // list.
    std::sort(files.begin(), files.end());
    return files;
}

std::string Line(const std::string& name, const Entry& entry) {
    std::string line =
        "    \"" + name + "\": { \"size\": [" + Number(entry.header.width) + ", " + Number(entry.header.height) + "]";
    if (entry.header.border) {
        const auto& b = *entry.header.border;
        line +=
            ", \"border\": [" + Number(b[0]) + ", " + Number(b[1]) + ", " + Number(b[2]) + ", " + Number(b[3]) + "]";
    }
    if (!entry.header.color.empty()) line += ", \"color\": \"" + entry.header.color + "\"";
    return line + ", \"picture\": \"" + entry.picture + "\" }";
}

} // namespace

AtlasText BuildAtlas(const fs::path& resourcesRoot) {
    AtlasText result;
    std::map<std::string, Entry> sprites;
    std::map<std::string, int> seen;
    for (const fs::path& file : SvgFiles(resourcesRoot / "art")) {
        const std::string name = file.stem().string();
        const std::string picture = fs::relative(file, resourcesRoot).generic_string();
        // Counted before the checks below, so a picture that fails them still holds its name
        // against a later one.
        if (++seen[name] > 1) {
            result.problems.push_back("two pictures are named \"" + name + "\": " + sprites[name].picture + " and " +
                                      picture);
            continue;
        }
        const auto header = engine::ReadSvgHeader(ReadAll(file));
        if (!header) {
            result.problems.push_back(picture + ": no width and height on the <svg> element");
            continue;
        }
        if (!header->color.empty() && !engine::ParseHexColor(header->color)) {
            result.problems.push_back(picture + ": data-color is not #rrggbb or #rrggbbaa");
            continue;
        }
        if (header->border) {
            const auto& b = *header->border;
            // Left plus right, and bottom plus top, may equal the picture's size but not exceed
            // it: at a width of 40, borders of 20 and 20 pass, 25 and 20 do not.
            if (b[0] + b[2] > header->width || b[1] + b[3] > header->height) {
                result.problems.push_back(picture + ": data-border is wider or taller than the picture");
                continue;
            }
        }
        if (header->borderUnreadable) {
            result.problems.push_back(picture + ": data-border is not four numbers (left bottom right top)");
            continue;
        }
        if (header->raster > 0) {
            fs::path png = file;
            png.replace_extension(".png");
            result.rasters.push_back({file, png, header->raster});
            // The path changes to the PNG but the size stays the SVG's: a 100 by 50 picture at
            // scale 2 is drawn 200 by 100 and still listed as [100, 50].
            sprites[name] = {fs::relative(png, resourcesRoot).generic_string(), *header};
        } else {
            sprites[name] = {picture, *header};
        }
    }
    // The first picture of a shared name was entered before the second turned up, so it has to be
    // removed here, and its raster just below.
    for (const auto& [name, count] : seen) {
        if (count > 1) sprites.erase(name);
    }
    std::erase_if(result.rasters, [&](const RasterPicture& raster) { return seen[raster.source.stem().string()] > 1; });
    std::string text = "{\n  \"pixelsPerUnit\": 100,\n  \"sprites\": {\n";
    for (auto it = sprites.begin(); it != sprites.end(); ++it)
        text += Line(it->first, it->second) + (std::next(it) == sprites.end() ? "\n" : ",\n");
    result.text = text + "  }\n}\n";
    return result;
}

} // namespace genatlas
