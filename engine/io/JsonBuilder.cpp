#include "engine/io/JsonBuilder.h"

#include <algorithm>
#include <numeric>

namespace eng {

namespace {

/// A key as a log line shows it: plain when it is short printable text, else quoted with escapes and cut.
std::string Shown(const std::string& key) {
  constexpr size_t kShown = 40;
  const bool plain = key.size() <= kShown && std::all_of(key.begin(), key.end(), [](char c) {
                       return c > ' ' && c < 0x7f && c != '"' && c != '\\' && c != '.' && c != '[';
                     });
  if (plain && !key.empty()) return key;
  std::string quoted = Json(key.substr(0, kShown)).dump(-1, ' ', false, Json::error_handler_t::replace);
  return key.size() > kShown ? quoted + "..." : quoted;
}

}  // namespace

Json* JsonBuilder::Place(Json v) {
  if (open.empty()) {
    root = std::move(v);
    return &root;
  }
  Json& parent = *open.back();
  if (parent.is_array()) {
    parent.get_ref<Json::array_t&>().push_back(std::move(v));
    return &parent.back();
  }
  *member = std::move(v);
  return member;
}

bool JsonBuilder::Open(Json container) {
  // The containers above it are not touched until it closes, so the pointer stays good.
  open.push_back(Place(std::move(container)));
  return true;
}

bool JsonBuilder::key(string_t& k) {
  // No lookup: a key given twice is merged when the object closes.
  auto& members = open.back()->get_ref<Json::object_t&>();
  members.Json::object_t::Container::emplace_back(std::move(k), nullptr);
  member = &members.back().second;
  return true;
}

bool JsonBuilder::end_object() {
  MergeDuplicates(open.back()->get_ref<Json::object_t&>());
  open.pop_back();
  return true;
}

bool JsonBuilder::end_array() {
  open.pop_back();
  return true;
}

std::string JsonBuilder::PathOf(const std::string& key) const {
  // The value open at each level is the last member of the one around it.
  std::string path;
  for (size_t i = 0; i + 1 < open.size(); ++i) {
    const Json& level = *open[i];
    if (level.is_array()) {
      path += "[" + std::to_string(level.size() - 1) + "]";
    } else {
      path += (path.empty() ? "" : ".") + Shown(level.get_ref<const Json::object_t&>().back().first);
    }
  }
  return path + (path.empty() ? "" : ".") + Shown(key);
}

void JsonBuilder::MergeDuplicates(Json::object_t& object) {
  // As the vector it is: ordered_map's own operator[] takes keys.
  Json::object_t::Container& members = object;
  const size_t n = members.size();
  if (n < 2) return;
  // Most objects are records of a few fields: compared in place, without sorting.
  constexpr size_t kSmall = 8;
  if (n <= kSmall) {
    bool any = false;
    for (size_t i = 0; i < n && !any; ++i) {
      for (size_t j = i + 1; j < n && !any; ++j) any = members[i].first == members[j].first;
    }
    if (!any) return;
  }
  order.resize(n);
  std::iota(order.begin(), order.end(), size_t(0));
  // Stable: within a run of equal keys the first place comes first and the last value last.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return members[a].first < members[b].first; });
  std::vector<bool> dropped;
  for (size_t from = 0; from < n;) {
    size_t to = from + 1;
    while (to < n && members[order[to]].first == members[order[from]].first) ++to;
    if (to - from > 1) {
      if (dropped.empty()) dropped.assign(n, false);
      duplicates.push_back({PathOf(members[order[from]].first), to - from});
      members[order[from]].second = std::move(members[order[to - 1]].second);
      for (size_t i = from + 1; i < to; ++i) dropped[order[i]] = true;
    }
    from = to;
  }
  if (dropped.empty()) return;
  Json::object_t::Container kept;
  kept.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    if (!dropped[i]) kept.emplace_back(members[i].first, std::move(members[i].second));
  }
  members.swap(kept);
}

bool JsonBuilder::parse_error(std::size_t position, const std::string& lastToken,
                              const nlohmann::detail::exception& e) {
  errorPosition = position;
  // The parser's text names the grammar's tokens, and quotes the text last read, which may be
  // anything the file holds (a device id): that part is cut. Other failures are not described.
  std::string what = e.what();
  const size_t at = what.find(": ", what.find("column "));
  if (e.id != 101 || at == std::string::npos) {
    error = "not JSON";
    return false;
  }
  what.erase(0, at + 2);
  const std::string quoted = "; last read: '" + lastToken + "'";
  if (const size_t q = what.find(quoted); q != std::string::npos) what.erase(q, quoted.size());
  error = what;
  return false;
}

}  // namespace eng
