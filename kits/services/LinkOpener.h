#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

/// Opens web links in the desktop's browser (or, with an opener set, the platform's way).
class LinkOpener {
 public:
  /// Starts the desktop's opener (xdg-open) with the link as its one argument, no
  /// shell in between, or hands the link to the opener set. Only absolute http and https
  /// links with a host and without spaces or control characters are opened; anything else
  /// is logged and refused. Returns whether the opener was started.
  static bool Open(const std::string& url);
  /// Whether Open would accept the link.
  static bool IsOpenable(std::string_view url);

  /// Starts a program from an argument list; returns whether it started.
  using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
  /// Replaces how the opener is started (tests); an empty launcher restores the real one.
  static void SetLauncher(Launcher launcher);

  /// Opens an accepted link; returns whether it did.
  using Opener = std::function<bool(const std::string& url)>;
  /// Replaces the desktop's opener altogether where links open another way (a browser page
  /// opens a new tab); an empty opener restores the desktop's.
  static void SetOpener(Opener opener);
};

}  // namespace kit
