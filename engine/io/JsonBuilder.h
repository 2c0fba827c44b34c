#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/JsonFile.h"

namespace eng {

/// Builds a Json value from the parser's events in time linear in the text:
/// ordered_json's own builder looks every key up among the object's members so
/// far, quadratic in an object's width. Keys go in as they come; when an object
/// closes, its keys are sorted once to find those given more than once, which
/// keep their first place and their last value (as ordered_json does) and are
/// reported. Internal to engine/io: JsonFile::Parse is its one user.
class JsonBuilder {
 public:
  using string_t = Json::string_t;

  /// The key (its place in the file, as "int.coin") and the number of values of each key given more than once.
  struct Duplicate {
    std::string name;
    size_t values = 0;
  };

  explicit JsonBuilder(Json& root) : root(root) {}

  bool null() { return Value(nullptr); }
  bool boolean(bool v) { return Value(v); }
  bool number_integer(Json::number_integer_t v) { return Value(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return Value(v); }
  bool number_float(Json::number_float_t v, const string_t&) { return Value(v); }
  bool string(string_t& v) { return Value(std::move(v)); }
  bool binary(Json::binary_t& v) { return Value(std::move(v)); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool key(string_t& k);
  bool end_object();
  bool end_array();
  bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::detail::exception& e);

  const std::vector<Duplicate>& Duplicates() const { return duplicates; }
  /// After a refusal: the byte offset the parser stopped at and why, in words that quote nothing of the text.
  size_t ErrorPosition() const { return errorPosition; }
  const std::string& Error() const { return error; }

 private:
  template <class V>
  bool Value(V&& v) {
    Place(Json(std::forward<V>(v)));
    return true;
  }
  Json* Place(Json v);
  bool Open(Json container);
  /// Where the innermost open value sits, as "int.coin" or "furnituresPlacing[2]".
  std::string PathOf(const std::string& key) const;
  void MergeDuplicates(Json::object_t& members);

  Json& root;
  std::vector<Json*> open;    ///< the containers being filled, outermost first
  Json* member = nullptr;     ///< the value of the key just read
  std::vector<size_t> order;  ///< scratch of MergeDuplicates
  std::vector<Duplicate> duplicates;
  size_t errorPosition = 0;
  std::string error;
};

}  // namespace eng
