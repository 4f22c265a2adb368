/*
 * Fetches files from an HTTP server run by the test into a temporary folder, then checks the
 * reported state and what is left on disk. Replies are registered before the server starts, and
 * constructing a WebDownload is what begins the transfer. Tests that use the server poll the state
 * until it leaves Running before they look at errors or files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/media/WebDownload.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"
#include "support/TextFiles.h"

namespace engine {
namespace {

using State = WebDownload::State;

// The cap is 2000 waits of 10 ms, about 20 seconds. If it is reached the result is still Running,
// which fails the caller's comparison with Done or Failed.
State WaitFor(const WebDownload& d) {
  // Bounded by the download's own limits; this only stops a hung test.
  for (int i = 0; i < 2000 && d.state() == State::Running; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return d.state();
}

class WebDownloadTest : public ::testing::Test {
 protected:
  // A fatal failure here makes the framework skip the test body, so no test runs without its
  // folder or server.
  void SetUp() override {
    ASSERT_TRUE(dir.made());
    ASSERT_TRUE(server.running());
  }
  std::string Target() const { return (dir / "Video_0.mp4").string(); }
  bool Exists(const std::string& path) const { return std::filesystem::exists(path); }
  // Declared before the server, so it is destroyed after it. A download is a local of the test
  // body and goes before both.
  testkit::TempFolder dir;
  testkit::LocalHttpServer server;
};

TEST_F(WebDownloadTest, AWholeReplyLandsUnderItsNameAndNothingElseStays) {
  const std::string body(50000, 'v');
  server.Ok("/video.mp4", body);
  server.Start();
  WebDownload d(server.Url("/video.mp4"), Target());
  ASSERT_EQ(WaitFor(d), State::Done) << d.error();
  EXPECT_EQ(testkit::ReadText(Target()), body);
  EXPECT_FALSE(Exists(Target() + ".part"));
  EXPECT_FLOAT_EQ(d.progress(), 1.0f);
  EXPECT_EQ(d.bytesReceived(), body.size());
}

// What a broken or hostile server sends, and what the player is told.
TEST_F(WebDownloadTest, AFailedDownloadLeavesNoFileAndSaysWhy) {
  struct Case {
    const char* path;
    testkit::LocalHttpServer::Reply reply;
    const char* why;
  };
  // "/cut" promises 1000 bytes and sends 400: a 200 status is not enough, and 1000 stays under the
  // 1024 limit set below, so size is not the reason it fails. "/big" goes over that limit with
  // 4096.
  const Case cases[] = {
      {"/missing",
       {"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found"},
       "answered 404"},
      {"/error-page",
       {"HTTP/1.1 500 Oops\r\nContent-Length: 4\r\nConnection: close\r\n\r\noops"},
       "answered 500"},
      {"/cut",
       {"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\n" + std::string(400, 'x')},
       ""},
      {"/big",
       {"HTTP/1.1 200 OK\r\nContent-Length: 4096\r\nConnection: close\r\n\r\n" + std::string(4096, 'x')},
       "larger than"},
      {"/silent", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n", true}, ""},
  };
  for (const Case& c : cases) server.Raw(c.path, c.reply);
  server.Start();
  DownloadLimits limits;
  limits.maxBytes = 1024;
  // Both time limits lie well under WaitFor's 20 seconds, so "/silent", which promises 100 bytes
  // and sends none, has to end by the download's own doing.
  limits.stallSeconds = 1;
  limits.totalSeconds = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    {
      // The inner block destroys d before the folder is checked, so the checks cover what is left
      // once the download object is gone. All cases share one target, so each must leave it absent
      // for the next.
      WebDownload d(server.Url(c.path), Target(), limits);
      ASSERT_EQ(WaitFor(d), State::Failed);
      EXPECT_NE(d.error().find(c.why), std::string::npos) << d.error();
      EXPECT_FALSE(d.error().empty());
    }
    EXPECT_FALSE(Exists(Target())) << "a failed download was kept";
    EXPECT_FALSE(Exists(Target() + ".part"));
  }
}

TEST_F(WebDownloadTest, AFailedDownloadKeepsTheCopyAlreadyThere) {
  // The old copy is written first, so a download that emptied or removed its target before knowing
  // the outcome would fail here.
  testkit::WriteText(Target(), "the video from last time");
  server.Raw("/gone", {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"});
  server.Start();
  WebDownload d(server.Url("/gone"), Target());
  ASSERT_EQ(WaitFor(d), State::Failed);
  EXPECT_EQ(testkit::ReadText(Target()), "the video from last time");
}

TEST_F(WebDownloadTest, OnlyWebAddressesAreFetched) {
  for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "/etc/passwd", "", "gopher://x"}) {
    WebDownload d(url, Target());
    // Read without waiting: the refusal must be settled by the time the constructor returns. The
    // server is never started here.
    EXPECT_EQ(d.state(), State::Failed) << url;
    EXPECT_NE(d.error().find("http"), std::string::npos) << url;
  }
  EXPECT_TRUE(WebDownload::IsWebAddress("HTTPS://example.org/a.mp4"));
  EXPECT_FALSE(Exists(Target()));
}

TEST_F(WebDownloadTest, ARedirectToALocalFileIsRefused) {
  server.Raw("/hop", {"HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n"
                      "Connection: close\r\n\r\n"});
  server.Start();
  // The first address is plain http and passes the check on the address given, so the refusal has
  // to come when the redirect is followed.
  WebDownload d(server.Url("/hop"), Target());
  ASSERT_EQ(WaitFor(d), State::Failed);
  EXPECT_FALSE(Exists(Target()));
}

}  // namespace
}  // namespace engine
