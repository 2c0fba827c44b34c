/*
 * Keeps the page's text field in step with the focused game field. Follow opens, refreshes or
 * closes it as the focus and the text change, and typing comes back through fs_web_text to Typed,
 * which queues it in the input system.
 */
#include "app/platform/web/WebTextEntry.h"

#include <emscripten.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/InputField.h"

namespace {

// The latest entry constructed receives the page's typing; its destructor clears this.
app::WebTextEntry* current = nullptr;

EM_JS(void, fs_text_begin, (const char* text), { Module.fsText.begin(UTF8ToString(text)); });
EM_JS(void, fs_text_show, (const char* text), { Module.fsText.show(UTF8ToString(text)); });
EM_JS(void, fs_text_end, (), { Module.fsText.end(); });

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void fs_web_text(const char* utf8) {
  if (current) current->Typed(utf8);
}

namespace app {

WebTextEntry::WebTextEntry(eng::InputSystem* input) : input(input) { current = this; }

WebTextEntry::~WebTextEntry() {
  if (active) fs_text_end();
  if (current == this) current = nullptr;
}

void WebTextEntry::Follow(const eng::InputField* focused) {
  if (!focused) {
    if (active) fs_text_end();
    active = false;
    return;
  }
  if (!active) {
    shown = focused->text();
    fs_text_begin(shown.c_str());
    active = true;
  } else if (focused->text() != shown) {
    // The field took less than was typed (its length limit) or changed by itself.
    shown = focused->text();
    fs_text_show(shown.c_str());
  }
}

void WebTextEntry::Typed(const char* utf8) {
  // Text that arrives after the field has closed is dropped.
  if (active && input) input->AddText(utf8);
}

}  // namespace app
