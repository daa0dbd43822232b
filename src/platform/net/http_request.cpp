/*
 * Runs each HTTP request on a thread of its own and hands the reply over through a future. The
 * constructor starts the thread, IsDone() asks without waiting, and TakeReply() fetches the
 * result. Destroying the request sets a flag, wakes the transfer and waits for its thread, so
 * nothing outlives the object.
 */
#include "platform/net/http_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <future>

#include "platform/core/scope.h"

namespace plummet {
namespace {

constexpr size_t kLargestBody = 256 << 20;
constexpr long kMostRedirects = 10;
constexpr const char* kProtocols = "http,https";

struct Library {
  Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

// The second parameter is the size of one item, which the library fixes at 1. Taking fewer bytes
// than offered makes it end the transfer with an error, so a body never grows past 256 MiB.
size_t Collect(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kLargestBody) return 0;
  body.append(bytes, count);
  return count;
}

void Describe(CURL* transfer, const HttpRequest::Call& call) {
  curl_easy_setopt(transfer, CURLOPT_URL, call.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, kProtocols);
  // Set for redirects too, or a server could send the transfer on to another protocol.
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMostRedirects);
  // Covers the whole transfer, redirects included; for the library, zero means no limit.
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(call.timeLimit.count()));
  // Keeps the library from using signals for its timeouts, which does not go together with several
  // threads.
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Collect);
  if (call.body) {
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body->size()));
    // The library keeps only this pointer, so the call must outlive the transfer. The size is
    // given separately, so the body may hold null bytes.
    curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, call.body->data());
  }
  if (call.method == "GET" || call.method == "POST") return;
  // The library takes any body for a POST, and would drop it on a redirect while keeping the method.
  curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, call.method.c_str());
  curl_easy_setopt(transfer, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
}

}  // namespace

struct HttpRequest::Exchange {
  Reply Run(const Call& call) {
    // Declared before the transfer, and so freed after it, as the transfer uses the list without
    // copying it.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(nullptr, curl_slist_free_all);
    for (const auto& [name, value] : call.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // Such a character would end the header early and let the rest pass for another one. The
      // length of 3 makes the null character part of the set.
      if (line.find_first_of(std::string_view("\r\n\0", 3)) != line.npos)
        return {"A header holds a line break"};
      headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }

    Reply answer;
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    Describe(transfer.get(), call);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &answer.body);
    if (const CURLcode result = Perform(transfer.get()); result != CURLE_OK)
      return {curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // The body is kept beside the error, so a 404 gives "HTTP 404" and the page that came with it.
    // A failed transfer gives only the error.
    if (status >= 400) answer.error = fmt::format("HTTP {}", status);
    return answer;
  }

  // Through the library's multi interface, as only that can be woken to give up at once.
  CURLcode Perform(CURL* transfer) {
    curl_multi_add_handle(runner.get(), transfer);
    int running = 0;
    while (curl_multi_perform(runner.get(), &running) == CURLM_OK && running && !givenUp) {
      // Sleeps until there is traffic, a wake-up or a second has passed. A wake-up that comes just
      // before the poll still ends it, so giving up is not missed.
      curl_multi_poll(runner.get(), nullptr, 0, 1000, nullptr);
    }
    const CURLMsg* end = curl_multi_info_read(runner.get(), &running);
    // Without a message the transfer was stopped before its end. The result is copied out first,
    // because the message does not survive the removal below.
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(runner.get(), transfer);
    return result;
  }

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> runner{curl_multi_init(), curl_multi_cleanup};
  std::atomic<bool> givenUp = false;
  std::future<Reply> reply;  // last, so that its destructor waits for the thread before the rest goes
};

HttpRequest::HttpRequest(Call call) {
  // The library is set up here, before the new thread first uses it.
  Single<Library>();
  exchange_ = std::make_unique<Exchange>();
  // The policy matters: a deferred task would not start by itself, and IsDone() would never become
  // true.
  exchange_->reply = std::async(std::launch::async, &Exchange::Run, exchange_.get(), std::move(call));
}

HttpRequest::~HttpRequest() {
  // The flag goes before the wake-up, so the woken loop is sure to see it.
  exchange_->givenUp = true;
  curl_multi_wakeup(exchange_->runner.get());
}

bool HttpRequest::IsDone() const {
  return exchange_->reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Waits if the reply is not there yet. It can be taken once; after that neither this nor IsDone()
// may be called.
HttpRequest::Reply HttpRequest::TakeReply() { return exchange_->reply.get(); }

std::string HttpRequest::Escape(std::string_view text) {
  // The library reads a length of zero as "measure it yourself", which a view without a closing
  // null does not allow. Otherwise "a b&c" becomes "a%20b%26c".
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped.get();
}

}  // namespace plummet
