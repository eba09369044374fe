// gen-atlas: writes the atlas of the game's pictures from their SVG sources, or checks the shipped one.
#include "tools/gen-atlas/PictureAtlas.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

int Report(const genatlas::AtlasText& atlas) {
    for (const auto& problem : atlas.problems)
        std::cout << problem << "\n";
    return atlas.problems.empty() ? 0 : 1;
}

int Write(const std::filesystem::path& root) {
    const auto atlas = genatlas::BuildAtlas(root);
    std::filesystem::create_directories((root / genatlas::kAtlasFile).parent_path());
    std::ofstream out(root / genatlas::kAtlasFile, std::ios::binary);
    out << atlas.text;
    if (!out) {
        std::cout << "cannot write " << (root / genatlas::kAtlasFile).string() << "\n";
        return 1;
    }
    return Report(atlas);
}

int Check(const std::filesystem::path& root) {
    const auto atlas = genatlas::BuildAtlas(root);
    std::ifstream in(root / genatlas::kAtlasFile, std::ios::binary);
    std::ostringstream shipped;
    shipped << in.rdbuf();
    const int problems = Report(atlas);
    if (shipped.str() == atlas.text) return problems;
    std::cout << "differs from a fresh run: " << genatlas::kAtlasFile << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Atlas of the game's pictures, from their SVG sources"};
    std::string out;
    std::string check;
    auto* outOption = app.add_option("--out", out, "write DIR/atlas/pictures.json from the pictures under DIR/art");
    auto* checkOption = app.add_option("--check", check, "say whether DIR/atlas/pictures.json equals a fresh run");
    app.require_option(1);
    outOption->excludes(checkOption);
    CLI11_PARSE(app, argc, argv);
    return out.empty() ? Check(check) : Write(out);
}
