#pragma once
// The axis-aligned box is the one of the render module.
#include "engine/render/Bounds.h"
