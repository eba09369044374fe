// layout-check: the game's screens (the tutorial, the ten floors open and locked, the menu, toasts, celebrations and
// every page) checked for texts that leave their box or the screen, interface elements over one another, a floor
// hidden under the interface and figures of one kind drawn at different scales.
#include "engine/platform/Log.h"
#include "tools/layout-check/LayoutVisit.h"
#include "tools/layout-check/ScreenShots.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    CLI::App app{"Checks the layout of the game's screens over a resources folder"};
    std::string resources = std::string(KELMAR2_SOURCE_DIR) + "/resources";
    layoutcheck::VisitOptions options;
    app.add_option("--resources", resources, "the game's resources folder");
    app.add_option("--only", options.only, "check only the screens whose name contains this text");
    std::string shots;
    app.add_option("--shots", shots, "also draw each screen into a PNG in this folder, with the window's font");
    bool log = false;
    app.add_flag("--log", log, "show the game's log lines (else only its errors)");
    CLI11_PARSE(app, argc, argv);
    if (!log) engine::Log::SetLevel(engine::LogLevel::Error);
    std::unique_ptr<layoutcheck::ScreenShots> pictures;
    if (!shots.empty()) {
        pictures = std::make_unique<layoutcheck::ScreenShots>(shots, resources);
        if (!pictures->Ready()) {
            std::cerr << "layout-check: no pictures: " << pictures->Failure() << "\n";
            return 2;
        }
        options.looked = [&pictures](const std::string& screen, engine::World& world) {
            if (!pictures->Shoot(world, screen)) std::cerr << "layout-check: " << pictures->Failure() << "\n";
        };
    }
    const layoutcheck::VisitResult result = layoutcheck::CheckLayouts(resources, options);
    for (const std::string& finding : result.findings)
        std::cout << finding << "\n";
    std::cout << result.screens << " screens checked, " << result.findings.size() << " findings\n";
    return result.findings.empty() && result.screens > 0 ? 0 : 1;
}
