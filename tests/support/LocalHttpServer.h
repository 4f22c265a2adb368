#pragma once
// A web server on 127.0.0.1 for the download tests: each path answers with
// a canned reply, written as raw bytes so a test can send what a broken
// server sends (a wrong length, a cut body, nothing at all). One request at
// a time, on a thread of its own; the port is the system's choice.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

namespace testkit {

class LocalHttpServer {
 public:
  struct Reply {
    std::string raw;        // status line, headers and body, as sent
    bool holdOpen = false;  // send `raw` and then nothing, until the client gives up
  };

  LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0)
      return;
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LocalHttpServer() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    if (listener_ >= 0) ::close(listener_);
  }

  bool running() const { return port_ != 0; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  // Answers `path` with a whole 200 reply of `body`.
  void Ok(const std::string& path, const std::string& body) {
    replies_[path] = {"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n\r\n" + body};
  }
  void Raw(const std::string& path, Reply reply) { replies_[path] = std::move(reply); }
  // Serves until the object goes; set the replies first.
  void Start() {
    worker_ = std::thread([this] { Serve(); });
  }

 private:
  void Serve() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (::poll(&waiting, 1, 50) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[2048];
      while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<std::size_t>(n));
      }
      const std::size_t start = request.find(' ') + 1;
      const std::string path = request.substr(start, request.find(' ', start) - start);
      const auto found = replies_.find(path);
      const Reply reply = found != replies_.end()
                              ? found->second
                              : Reply{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"};
      ::send(client, reply.raw.data(), reply.raw.size(), MSG_NOSIGNAL);
      if (reply.holdOpen) {
        // Until the client hangs up or the test ends.
        while (!stop_) {
          pollfd closed{client, POLLIN, 0};
          if (::poll(&closed, 1, 50) > 0 && ::recv(client, buffer, sizeof buffer, 0) <= 0) break;
        }
      }
      ::close(client);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::map<std::string, Reply> replies_;
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace testkit
