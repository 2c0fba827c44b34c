/*
 * Parses the command line and hands over to the headless or windowed runner, whose result becomes
 * the exit code.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/HeadlessRunner.h"
#include "app/WindowApp.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = app::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s", error.c_str(), app::UsageText());
    return 2;
  }
  // Help wins over either run mode.
  if (options->help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  return options->headless ? app::RunHeadless(*options) : app::RunWindowed(*options);
}
