/*
 * Sends requests of each kind through NetSys to an HTTP server running on a thread of the test
 * itself, and checks both the answer and what the server received. A request answers through a
 * callback while frames are stepped, so Ask starts it and steps until outcome is filled. What the
 * server hears arrives on its own thread and is shared under a mutex. The remaining tests cover
 * refused protocols, headers and certificates, and servers that do not answer.
 */
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <thread>

#include "framework/game/net/net_sys.h"
#include "platform/net/http_request.h"
#include "platform/storage/files.h"
#include "platform/storage/resources.h"
#include "support/engine_test.h"

namespace plummet {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A key and a certificate for 127.0.0.1 that nobody vouches for.
void WriteSelfSignedCertificate(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> pair(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> owned(X509_new(), X509_free);
  X509* x509 = owned.get();
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  // Valid from a minute ago, so that a small difference between clocks does not make it invalid
  // for the wrong reason.
  X509_gmtime_adj(X509_getm_notBefore(x509), -60);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_set_pubkey(x509, pair.get());
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  // Issuer and subject are the same, which makes it self-signed. The signature covers the fields
  // set so far and therefore has to come last.
  X509_set_issuer_name(x509, name);
  X509_sign(x509, pair.get(), EVP_sha256());
  const auto write = [](const std::filesystem::path& path, const auto& writeTo) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(fopen(path.c_str(), "w"), fclose);
    ASSERT_TRUE(file && writeTo(file.get()));
  };
  write(certificate, [&](FILE* file) { return PEM_write_X509(file, x509); });
  // No cipher is given, so the key is written unencrypted and the server can load it without a
  // password.
  write(key, [&](FILE* file) {
    return PEM_write_PrivateKey(file, pair.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

// A real server on loopback. Each request is boiled down to "ok: ..." or "failed: ...".
class Net : public EngineTest {
 protected:
  using Request = std::function<void(const std::string& url)>;

  void SetUp() override {
    // Keeps a proxy set in the environment from getting between the test and loopback.
    setenv("no_proxy", "*", 1);
    Start();
    SysManager::InitSys();
    // The width of 3 is what the texture request reports back as "ok: 3".
    Image(Int2(3, 2)).SavePng(scratch / "picture.png");
    Serve("/picture", ReadFile(scratch / "picture.png").value());
    Serve("/bundle", Bundle::Pack({{"a", "packed"}}));
    Serve("/sound", Resources::Read("Audio/003_jump.wav"));
    Serve("/text", "plain text");
    const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
      // Handlers run on a server thread while the test reads the same string.
      const std::scoped_lock lock(mutex);
      heard = request.method + " " + request.get_header_value("Authorization") + " " + request.body;
      response.set_content("heard", "text/plain");
    };
    server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo);
    server.Get("/away",
               [](auto&, httplib::Response& response) { response.set_redirect("ftp://127.0.0.1/file"); });
    // Binding first makes the port known before the thread starts. The wait below makes sure that
    // stop() finds a running server; otherwise the thread might go on listening and its join would
    // hang.
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  // Ends listen_after_bind, so that the thread can be joined when the fixture is destroyed.
  void TearDown() override { server.stop(); }

  void Serve(const std::string& path, const std::string& body) {
    server.Get(path,
               [body](auto&, httplib::Response& response) { response.set_content(body, "text/plain"); });
  }

  std::string Ask(const Request& request, const std::string& url) {
    outcome.clear();
    request(url);
    // Callers may rely on the callback coming in a later frame, not from inside their own call.
    EXPECT_EQ(outcome, "") << "answered within the call";
    // Gives up after 20000 frames of at least a millisecond each, about 20 seconds, and then
    // returns an empty text that no expectation of an answer matches.
    for (int frame = 0; outcome.empty() && frame < 20000; ++frame, Step()) usleep(1000);
    return outcome;
  }

  std::string Heard() {
    const std::scoped_lock lock(mutex);
    // Emptied on reading, so a request that did not get through shows up as an empty text next
    // time.
    return std::exchange(heard, "");
  }

  NetSys::TextResult Note() {
    return [this](bool failed, const std::string& text) { outcome = (failed ? "failed: " : "ok: ") + text; };
  }
  template <class T>
  NetSys::Download<T> Note(std::string (*describe)(const T&)) {
    return [=, this](bool failed, const std::string& error, auto got) {
      // The value is described only if there is one; otherwise the error text is passed on.
      Note()(failed, got ? describe(*got) : error);
    };
  }

  NetSys net;
  std::string token = "open-sesame";
  // The token is read when the request is made, so a test can change it beforehand.
  const Request get = [this](auto url) { net.Get(url, token, Note()); };
  const Request post = [this](auto url) { net.Post(url, "a \"b\"", Note()); };
  const Request put = [this](auto url) {
    // An upload reports only whether it failed, hence the bare "ok: " expected for it.
    net.UploadByPut(url, "raw", [this](bool failed) { Note()(failed, ""); });
  };
  const Request bytes = [this](auto url) {
    net.GetBytes(url, Note<std::string>([](auto& got) { return got; }));
  };
  const Request texture = [this](auto url) {
    net.GetTexture(url, Note<Texture>([](auto& got) { return std::to_string(got.Size().x); }));
  };
  const Request bundle = [this](auto url) {
    net.GetAssetBundle(url, Note<Bundle>([](auto& got) { return *got.Find("a"); }));
  };
  const Request sound = [this](auto url) {
    net.GetAudioClip(url, Note<AudioClip>([](auto& got) { return std::to_string(got.channels); }));
  };

  std::string base, outcome, heard;
  std::mutex mutex;
  httplib::Server server;
  // Declared last and so destroyed first: the thread is joined while the server, the mutex and the
  // texts it uses still exist.
  std::jthread serving;
};

TEST_F(Net, EveryKindOfRequestTellsSuccessFromFailure) {
  // The columns are the request, its path, the outcome and what the server heard. Only the GET
  // carries the token; the others show a blank in its place. The POST body is the text as a JSON
  // string, quotes escaped, and then percent-encoded: a quote becomes %22 and a backslash %5C.
  const std::tuple<Request, std::string, std::string, std::string> cases[] = {
      {get, "/echo", "ok: heard", "GET Bearer open-sesame "},
      {post, "/echo", "ok: heard", "POST  %22a%20%5C%22b%5C%22%22"},
      {put, "/echo", "ok: ", "PUT  raw"},
      {bytes, "/text", "ok: plain text", ""},
      {texture, "/picture", "ok: 3", ""},
      {bundle, "/bundle", "ok: packed", ""},
      {sound, "/sound", "ok: 1", ""}};
  for (const auto& [request, path, expected, sent] : cases) {
    EXPECT_EQ(Ask(request, base + path), expected);
    EXPECT_EQ(Heard(), sent);
    EXPECT_THAT(Ask(request, base + "/missing"), StartsWith("failed")) << expected;
    // A missing page is a reply with an error status, while here no connection comes about at all.
    // Both must end as a failure.
    EXPECT_THAT(Ask(request, "http://127.0.0.1:1/"), StartsWith("failed")) << expected;
  }
  EXPECT_THAT(LogLines(), testing::Each(testing::Not(HasSubstr(token))));
}

TEST_F(Net, ABodyOfTheWrongKindIsAnError) {
  for (const Request& request : {texture, bundle, sound})
    EXPECT_THAT(Ask(request, base + "/text"), testing::MatchesRegex("failed: .+"));
}

TEST_F(Net, OtherProtocolsAndSmuggledHeadersAreRefused) {
  // The picture does exist, so the refusal is due to the protocol and not to a missing file. A
  // redirect must not lead around the rule either.
  EXPECT_THAT(Ask(bytes, "file://" + (scratch / "picture.png").string()), HasSubstr("Unsupported protocol"));
  EXPECT_THAT(Ask(bytes, base + "/away"), HasSubstr("Unsupported protocol"));
  // The line break would start a header of its own. The request has to fail before anything
  // reaches the server.
  token = "x\r\nInjected: yes";
  EXPECT_THAT(Ask(get, base + "/echo"), StartsWith("failed"));
  EXPECT_EQ(Heard(), "");
}

TEST_F(Net, AServerWithACertificateNobodyVouchesForIsRefused) {
  WriteSelfSignedCertificate(scratch / "server.pem", scratch / "server.key");
  httplib::SSLServer secure((scratch / "server.pem").c_str(), (scratch / "server.key").c_str());
  ASSERT_TRUE(secure.is_valid());
  secure.Get("/text",
             [](auto&, httplib::Response& response) { response.set_content("secret", "text/plain"); });
  const int port = secure.bind_to_any_port("127.0.0.1");
  // Declared after the server, so it is joined first; without the stop() at the end that join
  // would wait for ever.
  const std::jthread serving([&] { secure.listen_after_bind(); });
  while (!secure.is_running()) std::this_thread::yield();
  EXPECT_THAT(Ask(bytes, "https://127.0.0.1:" + std::to_string(port) + "/text"), HasSubstr("certificate"));
  secure.stop();
}

TEST_F(Net, ASilentServerHoldsUpNeitherTheRequestNorTheEndOfTheGame) {
  // Bound but not serving, so a request gets no reply.
  httplib::Server silent;
  const std::string url = "http://127.0.0.1:" + std::to_string(silent.bind_to_any_port("127.0.0.1"));
  EXPECT_THAT(HttpRequest({.url = url, .timeLimit = std::chrono::milliseconds(50)}).TakeReply().error,
              HasSubstr("Timeout"));

  const auto began = std::chrono::steady_clock::now();
  get(url);
  Step(5);
  // The request is still open here. The restart must not wait for it to run out, and its callback
  // must not be called afterwards.
  KillAndRestart();
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(15));
  EXPECT_EQ(outcome, "");
}

}  // namespace
}  // namespace plummet
