#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

/// Opens web links in the desktop's browser.
class LinkOpener {
 public:
  /// Starts the desktop's opener (xdg-open) with the link as its one argument, no
  /// shell in between. Only absolute http and https links with a host and without
  /// spaces or control characters are opened; anything else is logged and refused.
  /// Returns whether the opener was started.
  static bool Open(const std::string& url);
  /// Whether Open would accept the link.
  static bool IsOpenable(std::string_view url);

  /// Starts a program from an argument list; returns whether it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  /// Replaces how the opener is started (tests); an empty launcher restores the real one.
  static void SetLauncher(Launcher launcher);
};

}  // namespace kit
