#pragma once
// EvenLines: the width to wrap a text at, no wider than `widest`, given its unwrapped width: one line when it fits
// (with room for rounding), else lines of even lengths with a character's room to spare, so the last line never
// holds a lone character.

namespace engine {

float EvenLinesWidth(float unwrapped, float widest, float fontSize);

} // namespace engine
