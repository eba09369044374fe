#pragma once
// FloorPreview: one factory's floor as the pictures mean it to look, built in a world and drawn the way the
// window draws (draw list, then the SDL painter), on a 720 x 1280 picture: the floor, its three stations with
// their chefs, guests queueing and wanting, waiters at work, a visitor, a pick-up vehicle and the main screen's
// bars. The farm look puts a pen of animals and the livestock truck on the floor instead of a van.
// - Positions are world units of a camera 6.4 units wide, as the game's camera shows a floor.
// - The figures play their animations for the given seconds of game time before the picture is taken.
#include <filesystem>
#include <string>

namespace floorpreview {

struct PreviewOptions {
    int factory = 1;
    bool farm = false;
    double seconds = 1.0;
    std::filesystem::path resources;
    std::filesystem::path out;
};

// False, with the reason in `failure`, when the picture could not be made.
bool DrawFloor(const PreviewOptions& options, std::string& failure);

} // namespace floorpreview
