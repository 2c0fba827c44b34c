#pragma once
// The world-space box type is the render module's.
#include "engine/render/Bounds.h"
