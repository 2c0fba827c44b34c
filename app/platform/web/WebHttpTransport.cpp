/*
 * Runs each HTTP request through the page's fetch and brings the result back by number. Start
 * files the callback under a fresh id and launches the JavaScript half, which gathers the body and
 * calls fs_web_fetch_done; Finish then takes the entry out of the table and calls the callback.
 * The table is what ties the two halves together, so an answer whose id is no longer in it is
 * ignored.
 */
#include "app/platform/web/WebHttpTransport.h"

#include <emscripten.h>

#include <cmath>
#include <map>

namespace {

// Reads at most maxBody bytes of the body (HEAD reads none), then calls _fs_web_fetch_done.
EM_JS(void, fs_fetch_start, (int id, int method, const char* url, double timeoutMs, const char* body, int bodyLength,
                             const char* contentType, int maxBody), {
  const controller = new AbortController();
  Module.fsFetches = Module.fsFetches || {};
  Module.fsFetches[id] = controller;
  let timedOut = false;
  const timer = setTimeout(() => { timedOut = true; controller.abort(); }, timeoutMs);
  const init = {method : ['HEAD', 'GET', 'POST'][method], signal : controller.signal, redirect : 'manual',
                cache : 'no-store', credentials : 'omit'};
  if (method == 2) {
    // slice copies the bytes out of the program's memory, because the request that owns them is
    // gone once Start returns while the fetch still runs.
    init.body = HEAPU8.slice(body, body + bodyLength);
    init.headers = {'Content-Type' : UTF8ToString(contentType)};
  }
  const finish = (status, bytes, error) => {
    clearTimeout(timer);
    delete Module.fsFetches[id];
    const length = bytes ? bytes.length : 0;
    const data = _malloc(length + 1);
    if (length) HEAPU8.set(bytes, data);
    const message = _malloc(lengthBytesUTF8(error) + 1);
    stringToUTF8(error, message, lengthBytesUTF8(error) + 1);
    _fs_web_fetch_done(id, status, data, length, message);
    _free(data);
    _free(message);
  };
  const chunks = [];
  let total = 0;
  const readAll = (reader) => reader.read().then((part) => {
    if (part.done) return true;
    total += part.value.length;
    if (total > maxBody) {
      // A body of exactly maxBody bytes still passes; one byte more stops the download and ends as
      // an error with status 0, not as a shortened body.
      controller.abort();
      return false;
    }
    chunks.push(part.value);
    return readAll(reader);
  });
  fetch(UTF8ToString(url), init)
      .then((response) => {
        if (response.type == 'opaqueredirect') return finish(0, null, 'redirected (redirects are not followed)');
        const read = method != 0 && response.body ? readAll(response.body.getReader()) : Promise.resolve(true);
        return read.then((whole) => {
          if (!whole) return finish(0, null, 'body larger than ' + maxBody + ' bytes');
          const bytes = new Uint8Array(total);
          let at = 0;
          chunks.forEach((chunk) => {
            bytes.set(chunk, at);
            at += chunk.length;
          });
          finish(response.status, bytes, "");
        });
      })
      .catch((e) => finish(0, null, timedOut ? 'timed out after ' + timeoutMs + ' ms' : String(e)));
});

// Does nothing for a request that has finished, since finish has deleted its controller by then.
EM_JS(void, fs_fetch_abort, (int id), {
  const controller = Module.fsFetches && Module.fsFetches[id];
  if (controller) controller.abort();
});

struct Flight {
  kit::HttpTransport::Done done;
  std::shared_ptr<kit::HttpCancel> cancel;
};

std::map<int, Flight>& InFlight() {
  static std::map<int, Flight> requests;
  return requests;
}

}  // namespace

// Both pointers are borrowed: the JavaScript side frees them as soon as this returns, so the
// result takes copies. The explicit length lets a body hold zero bytes.
extern "C" EMSCRIPTEN_KEEPALIVE void fs_web_fetch_done(int id, int status, const char* body, int length,
                                                        const char* error) {
  kit::HttpResult result;
  result.status = status;
  result.body.assign(body, size_t(length));
  result.error = error;
  app::WebHttpTransport::Finish(id, std::move(result));
}

namespace app {

void WebHttpTransport::Start(kit::HttpRequest request, std::shared_ptr<kit::HttpCancel> cancel, Done done) {
  static int nextId = 0;
  const int id = ++nextId;
  // The abort ends the request in the browser; its answer (an error) still comes, and is dropped.
  cancel->SetWaker([id] { fs_fetch_abort(id); });
  // Filed before the fetch starts, so that the answer finds its entry, and after SetWaker, because
  // cancel is moved from here.
  InFlight()[id] = {std::move(done), std::move(cancel)};
  // 2.5 seconds become 2500 ms; zero, negative and non-finite values all become 1 ms.
  const double timeoutMs =
      std::isfinite(request.timeoutSeconds) ? std::max(1.0, std::round(double(request.timeoutSeconds) * 1000)) : 1;
  // The method goes over as a number that indexes HEAD, GET, POST in the script, so the enum must
  // keep that order.
  fs_fetch_start(id, int(request.method), request.url.c_str(), timeoutMs, request.body.data(), int(request.body.size()),
                 request.contentType.c_str(), int(kMaxBody));
}

void WebHttpTransport::Finish(int id, kit::HttpResult result) {
  auto it = InFlight().find(id);
  if (it == InFlight().end()) return;
  // The entry leaves the table before the callback runs, so the callback may start another request
  // without disturbing this one.
  Flight flight = std::move(it->second);
  InFlight().erase(it);
  flight.cancel->SetWaker({});
  // fetch reads no body of a HEAD; a failed request has none either.
  if (result.status == 0) result.body.clear();
  flight.done(std::move(result));
}

}  // namespace app
