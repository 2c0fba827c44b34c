// The settings file's reader on any text: it never crashes, the window values it returns are in
// range, and the file it would write back reads again unchanged and without a word.
#include "app/AppSettings.h"
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  eng::JsonFile::Result file = eng::JsonFile::Parse(fuzz::Text(data, size));
  if (file.status != eng::JsonFile::Status::Ok) return 0;
  eng::JsonReader reader("SettingsFuzz");
  const app::AppSettings s = app::AppSettings::Read(file.value, reader);
  if (s.windowWidth < 320 || s.windowWidth > 16384 || s.windowHeight < 320 || s.windowHeight > 16384) {
    fuzz::Broken("window size out of range");
  }
  eng::JsonFile::Result again = eng::JsonFile::Parse(file.value.dump(4, ' ', false, eng::Json::error_handler_t::replace));
  if (again.status != eng::JsonFile::Status::Ok) fuzz::Broken("written settings do not parse: " + again.error);
  const eng::Json written = again.value;
  eng::JsonReader quiet("SettingsFuzz");
  const app::AppSettings t = app::AppSettings::Read(again.value, quiet);
  if (quiet.Skipped() != 0 || again.value != written || t.windowWidth != s.windowWidth ||
      t.windowHeight != s.windowHeight || t.fullscreen != s.fullscreen || t.vsync != s.vsync) {
    fuzz::Broken("written settings read back differently");
  }
  return 0;
}
