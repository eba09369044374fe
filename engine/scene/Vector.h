#pragma once
// The scene uses the shared engine vectors.
#include "engine/math/Vector.h"
