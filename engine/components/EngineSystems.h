#pragma once
// The engine's per-frame systems, added to a world in their fixed order:
//   after Update: behaviour trees; after coroutines: armatures, then tweens (so a tween made by an animation
//   event starts this frame); after LateUpdate: audio.
// - The start-up calls AddEngineSystems before the first scene, after choosing the audio backend (else the
//   headless one is used). Any system missing when first used is added then, at the end of its phase.
namespace engine {

class World;

void AddEngineSystems(World& world);

} // namespace engine
