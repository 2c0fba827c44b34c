#include "app/platform/web/WebServices.h"

#include <emscripten.h>

#include "app/platform/web/WebHttpTransport.h"
#include "engine/core/WorkerThreads.h"
#include "engine/io/DataFolder.h"
#include "kits/services/LinkOpener.h"

namespace app {

namespace {

// Module.fsStorage (page.js) journals the file at once and copies the folder to IndexedDB after.
EM_JS(void, fs_storage_persist, (const char* path), { Module.fsStorage.persist(UTF8ToString(path)); });

EM_JS(int, fs_open_tab, (const char* url), {
  window.open(UTF8ToString(url), '_blank', 'noopener');
  return 1;
});

}  // namespace

void InstallWebServices() {
  eng::WorkerThreads::SetAvailable(false);
  eng::DataFolder::SetPersistHook([](const std::filesystem::path& file) { fs_storage_persist(file.c_str()); });
  kit::HttpTransport::Set(std::make_shared<WebHttpTransport>());
  kit::LinkOpener::SetOpener([](const std::string& url) { return fs_open_tab(url.c_str()) != 0; });
}

}  // namespace app
