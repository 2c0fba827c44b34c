#pragma once
#include <cstdint>

#include "engine/core/MathUtil.h"

// Seeded noise for generated textures: the same seed gives the same picture on every machine.
// A period (in lattice cells, 0 for none) makes the noise repeat, so that textures tile.
namespace scenes::art {

/// A hash of a lattice point and a seed, in [0, 1).
float Hash(int x, int y, uint32_t seed);
/// Smooth value noise in [0, 1]: random heights on the integer lattice, blended between.
float ValueNoise(eng::Vec2 p, uint32_t seed, int period = 0);
/// Smooth gradient noise in [-1, 1]: random slopes on the integer lattice, zero on its points.
float GradientNoise(eng::Vec2 p, uint32_t seed, int period = 0);
/// Octaves of gradient noise, each twice the frequency and half the weight of the one before,
/// mapped to [0, 1] (0.5 on average); the period doubles with each octave, so the sum repeats too.
float Fbm(eng::Vec2 p, uint32_t seed, int octaves, int period = 0);
/// Distance from p to the nearest of one random point per lattice cell (Worley noise), about 0..1.
float CellDistance(eng::Vec2 p, uint32_t seed, int period = 0);

}  // namespace scenes::art
