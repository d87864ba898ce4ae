#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "server/Api.h"
#include "server/Faults.h"

namespace moonvale::server {

struct Options {
    /// A library made by moonvale-pack.
    std::filesystem::path content;
    /// Where the services keep their databases.
    std::filesystem::path folder;
    /// The live settings; empty for none.
    std::filesystem::path live;
    std::string host = "127.0.0.1";
    /// Where clients reach the services, such as "https://saves.example.com" behind a proxy: the configuration document
    /// points there, and requests may name its host. Empty: `url()`.
    std::string publicUrl;
    /// 0 takes any free port.
    int port = 0;
    /// The system's clock when empty.
    Clock clock;
    /// How long a client may take to send a request's head; the whole request may take six times as long. A client
    /// that takes longer is refused and its connection closed.
    std::chrono::milliseconds headTime{10'000};
    /// Keeps every request for `TakeRequests`.
    bool recordRequests = false;
    /// Where the services say what failed inside them, which clients are not told; standard error when empty.
    std::function<void(const std::string&)> log;
};

struct RecordedRequest {
    std::string path;
    Form form;
};

/// Everything the game talks to, on one HTTP port (docs/services.md). It serves from its own threads for as long as
/// it lives.
class LocalServices {
public:
    /// Throws when the port is taken or the live settings cannot be read.
    explicit LocalServices(Options options);
    ~LocalServices();

    int port() const;
    /// Scheme, host and port, without a trailing slash.
    std::string url() const;

    Faults& faults();
    /// The requests that arrived since the last call, those struck by a fault included.
    std::vector<RecordedRequest> TakeRequests();

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace moonvale::server
