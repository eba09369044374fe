#pragma once
// EssentialFiles: the game data without which the game cannot be played, checked before anything is written.
// - A template is whole when its file reads as JSON and its tree holds its driver (a component type on some node,
//   templates the tree names counted): the loading scene (LoadingScene), the loading page (PageLoading on its
//   root, whose btn_begin names a node with a Button), the main screen (GameUI), the tutorial (GuideManager), the
//   game scene to be played (MainScene or SubScene) and, in the main scene, the floor on show (FactoryItem, with
//   a walkway and stations that can be used: FloorCheck).
// - A table is whole when the game's own reading of it keeps a row (rows of the wrong kind or refused by the
//   table's rules do not count): the production units (sceneUnit) and the waiters' levels (waiter).
// - Each check gives the refusal's line for the first file that is not whole, naming it ("The game cannot start:
//   <file> does not build the main scene (missing or damaged)"), or nothing. It reads files only and logs nothing:
//   the refusal is the one line the player sees.
#include <filesystem>
#include <optional>
#include <string>

class EssentialFiles {
public:
    // What a save plays first: its game scene (0 the main scene, 1 the second one) and the floor on show.
    struct Played {
        int gameSceneID = 0;
        int floorOnShow = 1;
    };

    explicit EssentialFiles(std::filesystem::path resourcesRoot);

    // The files every save needs.
    std::optional<std::string> Problem() const;
    // The files the save's first scene needs.
    std::optional<std::string> Problem(const Played& played) const;

private:
    std::filesystem::path root;
};
