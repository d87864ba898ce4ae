#pragma once

#include <functional>
#include <memory>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace moonvale::test {

/// A server on loopback that answers as a test tells it to, with what a sound server never sends.
class HostileServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    HostileServer();
    ~HostileServer();

    std::string url() const;
    /// Answers every GET and POST whose path matches the pattern. Register before the first request.
    void Answer(const std::string& pattern, Handler handler);
    /// How many requests have reached a path that contains `part`.
    int Hits(const std::string& part) const;

    /// A body that never ends.
    static Handler Endless();
    /// A body of one byte at a time, a tenth of a second apart, that never ends; the head tells a virtual clock not
    /// to wait for it.
    static Handler Drip();
    static Handler Text(std::string body, std::string type = "application/json");
    static Handler RedirectTo(std::string url, int status = 307);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace moonvale::test
