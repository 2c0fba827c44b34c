#include "kits/services/HttpTransport.h"

namespace kit {

namespace {

/// The default of a build without libcurl, whose platform sets its own transport at start: a
/// request made without one fails as an unreachable endpoint would.
class NoHttpTransport final : public HttpTransport {
 public:
  void Start(HttpRequest, std::shared_ptr<HttpCancel>, Done done) override {
    HttpResult result;
    result.error = "no HTTP transport in this build";
    done(std::move(result));
  }
};

}  // namespace

std::shared_ptr<HttpTransport> MakeDefaultHttpTransport() { return std::make_shared<NoHttpTransport>(); }

}  // namespace kit
