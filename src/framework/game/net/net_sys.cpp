/*
 * Runs HTTP requests as coroutines on the framework's host and hands their results to callbacks.
 * The public methods build a Call and pass it to Send; downloads go through Fetch, which also
 * decodes the body. An empty error string is what marks a reply as successful, and callbacks may
 * be null.
 */
#include "framework/game/net/net_sys.h"

#include "platform/core/data/record.h"
#include "platform/core/time.h"
#include "platform/net/http_request.h"

namespace plummet {
namespace {

using Call = HttpRequest::Call;
using Reply = HttpRequest::Reply;

// The parameters are taken by value because they must live in the coroutine's frame: Send returns
// while the request is still running, and references would dangle.
Routine Exchange(Call call, std::function<void(Reply)> done) {
  HttpRequest request(std::move(call));
  co_await Until([&request] { return request.IsDone(); });
  done(request.TakeReply());
}

void Send(Call call, std::function<void(Reply)> done) {
  SysManager::ObjectBase().StartCortinue(Exchange(std::move(call), std::move(done)));
}

// Callers get one string for both outcomes and need the failed flag to tell them apart.
const std::string& TextOf(const Reply& reply) { return reply.error.empty() ? reply.body : reply.error; }

// A body that `decode` refuses fails the download as the network would.
template <class T, class Decode>
void Fetch(const std::string& url, NetSys::Download<T> result, Decode decode) {
  Send({.url = url}, [result = std::move(result), decode](Reply reply) {
    std::shared_ptr<const T> download;
    try {
      // Decoding is skipped after a network error, so that error reaches the callback unchanged
      // and the download stays null.
      if (reply.error.empty()) download = decode(std::move(reply.body));
    } catch (const std::exception& failure) {
      reply.error = failure.what();
    }
    // Outside the try, so an exception thrown by the callback isn't reported as a failed decode.
    if (result) result(download == nullptr, reply.error, download);
  });
}

}  // namespace

void NetSys::GetTime(const std::function<void(int64_t)>& callback) {
  // Adding half a second before the whole-number division rounds to the nearest: 1499 ms gives 1,
  // 1500 ms gives 2.
  if (callback) callback((Time::UnixMillis() + 500) / 1000);
}

void NetSys::Get(const std::string& url, const std::string& token, TextResult actionResult) {
  Call call{.url = url,
            .headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + token}}};
  Send(std::move(call), [result = std::move(actionResult)](const Reply& reply) {
    if (result) result(!reply.error.empty(), TextOf(reply));
    Log("返回：" + TextOf(reply));
  });
}

void NetSys::Post(const std::string& serverURL, const std::string& text, TextResult actionResult) {
  // The JSON string is made first and then escaped as a whole, its surrounding quotes included.
  Call call{.method = "POST", .url = serverURL, .body = HttpRequest::Escape(Record::ToText(text))};
  Send(std::move(call), [result = std::move(actionResult)](const Reply& reply) {
    if (result) result(!reply.error.empty(), TextOf(reply));
  });
}

void NetSys::UploadByPut(const std::string& url, std::string contentBytes,
                         std::function<void(bool)> actionResult) {
  Call call{.method = "PUT", .url = url, .headers = {{"Content-Type", ""}}, .body = std::move(contentBytes)};
  Send(std::move(call), [result = std::move(actionResult)](const Reply& reply) {
    if (result) result(!reply.error.empty());
  });
}

void NetSys::GetBytes(const std::string& url, Download<std::string> actionResult) {
  // Taking the body by value lets the bytes be moved into the shared string instead of copied.
  Fetch(url, std::move(actionResult),
        [](std::string body) { return std::make_shared<std::string>(std::move(body)); });
}

void NetSys::GetTexture(const std::string& url, Download<Texture> actionResult) {
  Fetch(url, std::move(actionResult), Texture::Decode);
}

void NetSys::GetAssetBundle(const std::string& url, Download<Bundle> actionResult) {
  // The view points into the reply, which lasts until the callback returns; nothing may keep the
  // view longer.
  Fetch(url, std::move(actionResult), [](std::string_view body) { return Bundle::FromBytes(body); });
}

void NetSys::GetAudioClip(const std::string& url, Download<AudioClip> actionResult, AudioType) {
  // The sound type is ignored, as Wav is its one value.
  Fetch(url, std::move(actionResult), [](std::string_view body) { return AudioClip::Decode("", body); });
}

}  // namespace plummet
