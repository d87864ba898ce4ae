/*
 * Runs an HTTP server on a thread of its own that answers with the handlers a test registers. A
 * wrapper notes each request's path under a mutex before the handler runs, and `Hits` searches
 * that list from the test's thread. The static functions make ready handlers, two of them with
 * bodies that have no end.
 */
#include "support/HostileServer.h"

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace moonvale::test {

class HostileServer::Impl {
public:
    Impl() {
        server.set_tcp_nodelay(true);
        // Binding happens before the thread starts, so `port` is already set when `url` reads it.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Impl() {
        stopping = true;
        server.stop();
        // The thread uses `server`, so it must have ended before the members are destroyed;
        // destroying a joinable thread would also terminate the process.
        thread.join();
    }

    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;
    mutable std::mutex mutex;
    std::vector<std::string> paths;
};

HostileServer::HostileServer() : impl_(std::make_unique<Impl>()) {}

HostileServer::~HostileServer() = default;

std::string HostileServer::url() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

void HostileServer::Answer(const std::string& pattern, Handler handler) {
    const auto counted = [this, handler](const httplib::Request& request, httplib::Response& response) {
        {
            // The lock covers the list alone: a handler that takes its time holds up neither
            // `Hits` nor other requests.
            const std::scoped_lock lock(impl_->mutex);
            impl_->paths.push_back(request.path);
        }
        handler(request, response);
    };
    impl_->server.Get(pattern, counted);
    impl_->server.Post(pattern, counted);
}

int HostileServer::Hits(const std::string& part) const {
    const std::scoped_lock lock(impl_->mutex);
    return static_cast<int>(std::ranges::count_if(
        impl_->paths, [&](const std::string& path) { return path.find(part) != std::string::npos; }));
}

// Streams are sent as they are: the server would hold back a compressed one until it had enough to compress.
constexpr const char* Stream = "application/octet-stream";

HostileServer::Handler HostileServer::Endless() {
    return [](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider(Stream, [](std::size_t, httplib::DataSink& sink) {
            // Each call sends 65536 opening brackets, which to a JSON reader is ever deeper
            // nesting.
            static const std::string block(64 << 10, '[');
            return sink.write(block.data(), block.size());
        });
    };
}

HostileServer::Handler HostileServer::Drip() {
    return [](const httplib::Request&, httplib::Response& response) {
        response.set_header("X-Stalled", "1");
        response.set_chunked_content_provider(Stream, [](std::size_t, httplib::DataSink& sink) {
            // The provider is called again until it returns false, so a failed write, as when the
            // client has gone, is what ends the body.
            const bool isWritten = sink.write(" ", 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return isWritten;
        });
    };
}

HostileServer::Handler HostileServer::Text(std::string body, std::string type) {
    return [body = std::move(body), type = std::move(type)](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, type);
    };
}

HostileServer::Handler HostileServer::RedirectTo(std::string url, int status) {
    return [url = std::move(url), status](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_header("Location", url);
    };
}

}  // namespace moonvale::test
