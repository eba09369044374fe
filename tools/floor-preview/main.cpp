// floor-preview: a picture of one factory's floor as its art means it to look, drawn as the window draws it.
#include "economy/FactoryTable.h"
#include "tools/floor-preview/FloorPreview.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Draws the floor and prints the path of the picture; a failure goes to the error stream with exit
// code 1.
int main(int argc, char** argv) {
    CLI::App app{"A factory's floor with its stations, figures and vehicle, as the window draws them"};
    floorpreview::PreviewOptions options;
    options.resources = std::string(KELMAR2_SOURCE_DIR) + "/resources";
    std::string out;
    // The range keeps the number within the factory table, as DrawFloor builds prefab and sprite
    // names from it.
    app.add_option("--factory", options.factory, "the factory, from 1")
        ->check(CLI::Range(1, FactoryTable::FactoryCount));
    app.add_flag("--farm", options.farm, "a pen of animals and the livestock truck instead of guests and a van");
    app.add_option("--seconds", options.seconds, "game time the figures play before the picture");
    app.add_option("--resources", options.resources, "the game's resources folder");
    app.add_option("--out", out, "the picture to write (default build/screenshots/floor-<factory>.png)");
    CLI11_PARSE(app, argc, argv);
    // Worked out after parsing, since the default name needs the factory and the farm flag. It
    // starts two folders up from the program's path: build/tools/floor-preview with factory 3 and
    // --farm gives build/screenshots/floor-3-farm.png.
    options.out = out.empty()
                      ? std::filesystem::path(argv[0]).parent_path().parent_path() / "screenshots" /
                            ("floor-" + std::to_string(options.factory) + (options.farm ? "-farm" : "") + ".png")
                      : std::filesystem::path(out);
    std::string failure;
    if (!floorpreview::DrawFloor(options, failure)) {
        std::cerr << "floor-preview: " << failure << "\n";
        return 1;
    }
    std::cout << options.out.string() << "\n";
    return 0;
}
