#pragma once
// ArtReferences: every picture, figure, animation, slot display and clip the shipped data names, with where.
// - Templates and scenes (Prefab/**, Scenes/**): each node's component settings, by the setting's name:
//   sprites ("sprite", "img_fileName", "sprite_*", "*_sprite", "*Sprite", "spriteName"; lists: "frames",
//   "sprites"), figures ("skeleton", "SkeletonDataName"), armatures ("armature", "AmatureName"), animations
//   ("animation", "*AniName") and slot displays ("angryName", "noAngryName", after "PathName/") of the figure
//   named on the same node, and clips ("sound", "clip", "clip_bg"); a value with a "/" is a node binding and names
//   nothing. A node with a language picture also names
//   the picture's "_fan" and "_en" variants.
// - Tables (json/*): the rivals' photos, heads and assets, the icons of tasks, achievements and the business
//   war's options, and for every unit and manager the pictures named after its id (product icons of the three
//   products, the van's cargo box, the manager's photo).
// - The game's own names: every sound effect's clip and the background track.
#include <filesystem>
#include <string>
#include <vector>

namespace checkart {

enum class ArtKind { Sprite, Figure, Animation, Display, Clip };

struct ArtReference {
    ArtKind kind;
    std::string name;
    std::string figure; // animations and displays: the figure they belong to
    std::string where;  // the file (and node) that names it
};

std::vector<ArtReference> CollectReferences(const std::filesystem::path& resourcesRoot);

} // namespace checkart
