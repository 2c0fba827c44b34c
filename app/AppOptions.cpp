/*
 * Turns the argument list into an AppOptions in one pass, left to right. Any bad option stops the
 * pass with a message in error and no options, and a repeated option keeps its last value.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace app {

const char* UsageText() {
  return "usage: fadestreet [--headless] [--frames N] [--scene NAME] [--data-dir DIR]\n"
         "                  [--script FILE] [--screenshot FILE.png]\n";
}

std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    // Stays bound to the option's own text when value() moves i on, so the message below can still
    // name it.
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "missing value for " + a;
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      auto r = std::from_chars(v.data(), v.data() + v.size(), o.frames);
      // Refuses trailing text ("10x" stops at the x), numbers too large for an int, and an
      // explicit "-1", which would look like no count given.
      if (r.ec != std::errc() || r.ptr != v.data() + v.size() || o.frames < 0) {
        error = "--frames needs a whole number, got " + v;
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else {
      error = "unknown option " + a;
      return std::nullopt;
    }
  }
  // Done after the loop so that --headless and --frames may come in either order.
  if (o.headless && o.frames < 0) o.frames = 600;
  return o;
}

}  // namespace app
