// gen-atlas: writes the atlas of the game's pictures from their SVG sources (and the PNGs of those that ship
// drawn), or checks the shipped ones.
#include "engine/backend/sdl/SdlLibraries.h"
#include "tools/gen-atlas/PictureAtlas.h"
#include "tools/gen-atlas/RasterPictures.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// The result serves as the program's exit code: 0 with nothing to report, 1 otherwise.
int Report(const std::vector<std::string>& problems) {
    for (const auto& problem : problems)
        std::cout << problem << "\n";
    return problems.empty() ? 0 : 1;
}

// The atlas is written even when some pictures had problems; those are reported at the end
// together with the PNGs that failed, and make the exit code 1.
int Write(const std::filesystem::path& root) {
    const auto atlas = genatlas::BuildAtlas(root);
    std::filesystem::create_directories((root / genatlas::kAtlasFile).parent_path());
    std::ofstream out(root / genatlas::kAtlasFile, std::ios::binary);
    out << atlas.text;
    // Covers a file that could not be opened as well, since output to such a stream leaves it
    // failed. The PNGs are then not attempted.
    if (!out) {
        std::cout << "cannot write " << (root / genatlas::kAtlasFile).string() << "\n";
        return 1;
    }
    std::vector<std::string> problems = atlas.problems;
    for (auto& problem : genatlas::WriteRasters(atlas.rasters, root))
        problems.push_back(std::move(problem));
    return Report(problems);
}

int Check(const std::filesystem::path& root) {
    const auto atlas = genatlas::BuildAtlas(root);
    std::ifstream in(root / genatlas::kAtlasFile, std::ios::binary);
    std::ostringstream shipped;
    shipped << in.rdbuf();
    std::vector<std::string> problems = atlas.problems;
    // The comparison is byte for byte. A missing atlas file reads as empty text, which differs
    // from a fresh run because that has at least the JSON frame around the sprites.
    if (shipped.str() != atlas.text)
        problems.push_back(std::string("differs from a fresh run: ") + genatlas::kAtlasFile);
    for (const auto& png : genatlas::DifferingRasters(atlas.rasters, root))
        problems.push_back("differs from a fresh run: " + png);
    return Report(problems);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Atlas of the game's pictures, from their SVG sources"};
    std::string out;
    std::string check;
    auto* outOption = app.add_option("--out", out, "write DIR/atlas/pictures.json from the pictures under DIR/art");
    auto* checkOption = app.add_option("--check", check, "say whether DIR/atlas/pictures.json equals a fresh run");
    // Exactly one option has to be given, so a run either writes or checks.
    app.require_option(1);
    outOption->excludes(checkOption);
    CLI11_PARSE(app, argc, argv);
    // Has to stay alive until Write or Check returns, as both draw pictures through SDL_image. A
    // failed start exits with 2, apart from the 1 used for problems in the pictures.
    const engine::SdlLibraries libraries(0);
    if (!libraries.Ready()) {
        std::cout << "gen-atlas: " << libraries.Failure() << "\n";
        return 2;
    }
    return out.empty() ? Check(check) : Write(out);
}
