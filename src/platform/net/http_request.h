#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plummet {

// One HTTP exchange, run on a thread of its own so that no frame waits for it. Only http and https are
// spoken, redirects included, and certificates are checked. Destroying it gives the exchange up.
class HttpRequest {
 public:
  struct Call {
    std::string method = "GET";
    std::string url;
    // Names and values. One with a line break is refused; an empty value sends no such header.
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    std::chrono::milliseconds timeLimit{30000};
  };

  struct Reply {
    // Empty on success: else what went wrong on the way, or the status from 400 up. It never holds a header.
    std::string error;
    std::string body;
  };

  explicit HttpRequest(Call call);
  ~HttpRequest();

  bool IsDone() const;
  // Once, when it is done.
  Reply TakeReply();

  // Percent-encodes all but the unreserved characters.
  static std::string Escape(std::string_view text);

 private:
  struct Exchange;
  std::unique_ptr<Exchange> exchange_;
};

}  // namespace plummet
