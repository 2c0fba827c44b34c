// A shop layout file's reader on any text: it never crashes, keeps within its limits, and the
// layout it keeps writes out as a file that reads back the same without a word.
#include "engine/io/JsonFile.h"
#include "engine/io/JsonReader.h"
#include "fuzz/FuzzSupport.h"
#include "game/barbershop/BarberShopLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::QuietLog log;
  constexpr int kPoints = 3, kDesigns = 3;
  eng::JsonFile::Result file = eng::JsonFile::Parse(fuzz::Text(data, size));
  if (file.status != eng::JsonFile::Status::Ok) return 0;
  BarberShopData layout(kPoints);
  eng::JsonReader reader("LayoutFuzz");
  BarberShopLayout::Read(file.value, kDesigns, "Chair", layout, reader);
  if (layout.furnituresPlacing.size() > BarberShopLayout::kMaxEntries) fuzz::Broken("too many entries kept");
  for (const auto& e : layout.furnituresPlacing) {
    if (e.haveFurniture && (e.designNumber < 0 || e.designNumber >= kDesigns)) fuzz::Broken("unknown design kept");
  }

  const eng::Json written = BarberShopLayout::ToJson(layout);
  eng::JsonFile::Result again = eng::JsonFile::Parse(written.dump(4));
  BarberShopData reread(kPoints);
  eng::JsonReader quiet("LayoutFuzz");
  BarberShopLayout::Read(again.value, kDesigns, "Chair", reread, quiet);
  if (quiet.Skipped() != 0 || BarberShopLayout::ToJson(reread) != written) fuzz::Broken("round trip changed the layout");
  return 0;
}
