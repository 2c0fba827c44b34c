#pragma once
#include <string_view>

#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "game/barbershop/BarberShopData.h"

/// The JSON form of one furniture group's layout file: {"furnituresPlacing": [{"designNumber": n, "haveFurniture": b}, ...]}.
class BarberShopLayout {
 public:
  /// More entries than this in one file are dropped (a group has a handful of points).
  static constexpr size_t kMaxEntries = 1024;

  /// Fills data (one free entry per placement point beforehand) from the file's
  /// JSON, keeping every good entry. What cannot be read (an entry of the wrong
  /// shape, an owned design outside [0, designs), unknown members, a short
  /// array, entries past kMaxEntries) is skipped through reader, named after
  /// kind ("Chair point 2"); a skipped entry stays free.
  static void Read(const eng::Json& json, int designs, std::string_view kind, BarberShopData& data,
                   eng::JsonReader& reader);
  /// The file's content for data, members in declaration order.
  static eng::Json ToJson(const BarberShopData& data);
};
