#pragma once
#include <vector>

/// One placement point of a furniture group: which design stands there, if any.
struct FurniturePlacing {
  int designNumber = 0;
  bool haveFurniture = false;
};

/// The layout of one furniture group, one entry per placement point in point order.
struct BarberShopData {
  std::vector<FurniturePlacing> furnituresPlacing;

  BarberShopData() = default;
  /// n fresh entries (design 0, no furniture).
  explicit BarberShopData(int n) : furnituresPlacing(n > 0 ? size_t(n) : 0) {}
};
