#include "kits/services/HttpTransport.h"

namespace kit {

namespace {
std::shared_ptr<HttpTransport>& Installed() {
  static std::shared_ptr<HttpTransport> transport;
  return transport;
}
}  // namespace

void HttpTransport::Set(std::shared_ptr<HttpTransport> transport) { Installed() = std::move(transport); }

HttpTransport& HttpTransport::Current() {
  if (!Installed()) Installed() = MakeDefaultHttpTransport();
  return *Installed();
}

}  // namespace kit
