#pragma once
#include "kits/services/HttpTransport.h"

namespace app {

/// HTTP through the browser's fetch: the request runs in the browser and its result comes back
/// on the page's main thread between frames, with no thread of ours; a cancel aborts it. As the desktop's: only http
/// and https, no redirect followed (a redirect is no response here, where fetch hides its status),
/// the time-out bounds the whole request, a body past the cap fails it. The browser's rules come
/// on top: an endpoint of another origin must allow this one (CORS), and a page served over https
/// reaches no http endpoint.
class WebHttpTransport final : public kit::HttpTransport {
 public:
  void Start(kit::HttpRequest request, std::shared_ptr<kit::HttpCancel> cancel, Done done) override;
  /// The page's answer to request id (called by page code through fs_web_fetch_done).
  static void Finish(int id, kit::HttpResult result);
};

}  // namespace app
