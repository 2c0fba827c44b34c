#pragma once

/// Kind of a shop furniture piece; the member names name the layout files.
enum class FurnitureType { Chair = 0, DressingTable = 1, Couch = 2, none = 3 };

/// "Chair", "DressingTable", "Couch" or "none".
const char* FurnitureTypeName(FurnitureType type);
