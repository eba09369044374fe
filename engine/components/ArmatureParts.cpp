/*
 * Turns each part of the pose into a quad: the sprite's corners around its centre go through the
 * part's matrix in skeleton pixels and are then scaled to units.
 */
#include "engine/components/ArmatureParts.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/render2d/SpriteAtlas.h"

namespace engine {

std::vector<SpritePart> ArmatureParts(const Armature& armature, const SpriteAtlas& atlas) {
    std::vector<SpritePart> parts;
    constexpr double scale = 1.0 / ArmatureComponent::kPixelsPerUnit;
    for (const PartPose& pose : armature.Pose()) {
        const Sprite* sprite = atlas.Find(pose.sprite);
        if (sprite == nullptr) continue;
        const double halfWidth = sprite->size.x / 2.0, halfHeight = sprite->size.y / 2.0;
        const double corners[4][2] = {
            {-halfWidth, -halfHeight}, {-halfWidth, halfHeight}, {halfWidth, halfHeight}, {halfWidth, -halfHeight}};
        SpritePart part{pose.sprite, {}, static_cast<float>(pose.alpha)};
        for (int i = 0; i < 4; ++i) {
            double x = 0.0, y = 0.0;
            pose.matrix.Apply(corners[i][0], corners[i][1], x, y);
            // Scaled after the matrix, so its offsets shrink as well: with an identity matrix a
            // sprite 200 wide spans x from -1 to 1.
            part.corners[i] = {static_cast<float>(x * scale), static_cast<float>(y * scale)};
        }
        parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace engine
