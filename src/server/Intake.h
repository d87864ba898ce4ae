#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace moonvale::server {

/// Reads the requests of all connections on one thread, each for as long as its client takes within a deadline, and
/// hands a request on only once it is whole. So a slow client holds no worker: it costs a socket and what it has sent.
/// One request is read from each connection.
class Intake {
public:
    struct Limits {
        /// The request line and the headers.
        std::size_t headBytes = 16 << 10;
        std::size_t bodyBytes = 5 << 20;
        /// From the connection to the end of the head, and to the end of the body.
        std::chrono::milliseconds headTime{10'000}, wholeTime{60'000};
        /// Between two parts of a request.
        std::chrono::milliseconds idleTime{5'000};
    };
    /// Given each whole request, with its socket, which it then owns.
    using Whole = std::function<void(int socket, std::string request)>;
    /// The body of a refusal with `status`, such as 413 for a request too large or 408 for one too slow.
    using Refusal = std::function<std::string(int status, const std::string& message)>;

    Intake(const Limits& limits, Whole whole, Refusal refusal);
    /// Closes every connection that has not been handed on.
    ~Intake();

    /// Takes over a connection just accepted. Any thread may call it.
    void Add(int socket);

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace moonvale::server
