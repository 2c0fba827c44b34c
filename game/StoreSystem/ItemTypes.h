#pragma once

/// Store categories; the member names prefix the store's price keys.
enum class ItemTypes { Tools = 0, Furniture = 1, Wallpapers = 2, StoreExpansion = 3 };

/// "Tools", "Furniture", "Wallpapers" or "StoreExpansion".
const char* ItemTypesName(ItemTypes type);
