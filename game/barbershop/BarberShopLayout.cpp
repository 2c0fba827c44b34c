/*
 * Converts a furniture group's layout between memory and JSON. Read works entry by entry on data
 * that already holds free entries, so a bad entry costs only itself and is reported through the
 * reader. ToJson uses the same member names, so what it writes can be read back.
 */
#include "game/barbershop/BarberShopLayout.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kList = "furnituresPlacing";
constexpr const char* kDesign = "designNumber";
constexpr const char* kHave = "haveFurniture";

// Unknown members are only reported; the rest of the object is still read.
void SkipUnknownMembers(const eng::Json& object, std::initializer_list<const char*> known, const std::string& where,
                        eng::JsonReader& reader) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) reader.Skip(where + key, "unknown member");
  }
}

}  // namespace

void BarberShopLayout::Read(const eng::Json& json, int designs, std::string_view kind, BarberShopData& data,
                      eng::JsonReader& reader) {
  const std::string group(kind);
  if (!json.is_object()) {
    reader.Skip(group + " layout", std::string("not an object, ") + json.type_name());
    return;
  }
  SkipUnknownMembers(json, {kList}, group + " ", reader);
  const eng::Json* list = eng::JsonReader::Member(json, kList);
  if (!list || !list->is_array()) {
    reader.Skip(group + " " + kList, list ? std::string("not an array, ") + list->type_name() : "missing");
    return;
  }
  auto& entries = data.furnituresPlacing;
  // A short list is still used: with 3 entries for 5 points, points 3 and 4 stay free.
  if (list->size() < entries.size()) {
    reader.Skip(group + " " + kList,
                "short array, " + std::to_string(list->size()) + " of " + std::to_string(entries.size()) + " points");
  }
  size_t count = list->size();
  // The limit is applied before the resize below, so the file's length cannot grow the data beyond
  // it.
  if (count > kMaxEntries) {
    reader.Skip(group + " " + kList, std::to_string(count - kMaxEntries) + " entries past the limit of " +
                                         std::to_string(kMaxEntries));
    count = kMaxEntries;
  }
  // Entries past the scene's points are kept, so that they are written back as they were.
  if (count > entries.size()) entries.resize(count);
  for (size_t i = 0; i < count; ++i) {
    const eng::Json& entry = (*list)[i];
    const std::string point = group + " point " + std::to_string(i);
    if (!reader.Object(point, &entry)) continue;
    SkipUnknownMembers(entry, {kDesign, kHave}, point + " ", reader);
    const eng::Json* design = eng::JsonReader::Member(entry, kDesign);
    const eng::Json* have = eng::JsonReader::Member(entry, kHave);
    if (!design || !have) {
      // Names the absent member: with designNumber present it must be haveFurniture. If both are
      // absent, designNumber is named.
      reader.Skip(point, std::string("missing member ") + (design ? kHave : kDesign));
      continue;
    }
    std::optional<bool> owned = reader.Bool(point + " " + kHave, have);
    if (!owned) continue;
    // Only an owned point's design must name one of the group's; a free point's is not used.
    std::optional<int64_t> number = *owned ? reader.Int(point + " " + kDesign, design, 0, designs - 1)
                                           : reader.Int(point + " " + kDesign, design);
    if (!number) continue;
    // With 4 designs an owned design 3 is stored and an owned 4 is skipped. A free point's number
    // must be readable as well, but is stored as 0: design 7 without furniture becomes 0 and
    // false.
    entries[i] = {*owned ? int(*number) : 0, *owned};
  }
}

// Every entry is written, free ones included, because an entry's position in the array is its
// point number.
eng::Json BarberShopLayout::ToJson(const BarberShopData& data) {
  eng::Json list = eng::Json::array();
  for (const auto& e : data.furnituresPlacing) list.push_back(eng::Json{{kDesign, e.designNumber}, {kHave, e.haveFurniture}});
  eng::Json layout;
  layout[kList] = std::move(list);
  return layout;
}
