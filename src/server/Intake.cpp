/*
 * Collects HTTP requests from many sockets on one thread and hands each on with its bytes once it
 * is whole, so that a slow client occupies no worker. Add queues a socket and wakes the thread,
 * which polls, reads what has come, and works out from the head how the body ends. A request that
 * is too large or too late is answered here, and its connection lingers briefly before it closes.
 * The handlers run on this same thread, so one that blocks holds up every connection.
 */
#include "server/Intake.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace moonvale::server {
namespace {

using Time = std::chrono::steady_clock;

/// How long a refused client is given to read its answer, while what it still sends is thrown away.
constexpr auto Parting = std::chrono::seconds(2);
/// Beyond this many connections at once, a new one is closed at once.
constexpr std::size_t MaxConnections = 10'000;
/// Read from one connection before the others have their turn.
constexpr std::size_t ReadAtOnce = 256 << 10;
// Equal to the `npos` of strings and views, so it serves both for a search that found nothing and
// for a head that is not complete.
constexpr std::size_t NotYet = std::string::npos;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because `tolower` is undefined for the negative values a plain
    // char may have.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

const char* Reason(int status) {
    switch (status) {
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    default: return "Bad Request";
    }
}

// Whole and Malformed both end the wait and pass the request on, while TooLarge is answered by the
// intake itself.
enum class Progress { Incomplete, Whole, Malformed, TooLarge };

/// Follows the chunks of a body from `at`, the start of the next chunk's size line, as far as they have come.
Progress ScanChunks(const std::string& data, std::size_t& at, std::size_t maxChunk) {
    for (;;) {
        const std::size_t lineEnd = data.find("\r\n", at);
        // A size line may still be on its way, but once more than 1024 bytes have come without its
        // end, it is given up.
        if (lineEnd == NotYet)
            return data.size() - at > 1024 ? Progress::Malformed : Progress::Incomplete;
        std::uint64_t size = 0;
        // Reading stops at the first character that is no hexadecimal digit, so an extension is
        // skipped: "1a;name=x" gives 26.
        const auto [end, failure] = std::from_chars(data.data() + at, data.data() + lineEnd, size, 16);
        if (failure == std::errc::result_out_of_range)
            return Progress::TooLarge;
        if (failure != std::errc() || end == data.data() + at)
            return Progress::Malformed;
        // Checked before the sums below, where a size near the top of 64 bits would wrap around.
        if (size > maxChunk)
            return Progress::TooLarge;
        // `at` stays on this line until the trailers are complete, so the next scan starts from
        // the zero chunk again. For "0\r\n\r\n" the search begins at 3 and finds the empty line
        // there.
        if (size == 0) {
            // The trailers end with an empty line.
            for (std::size_t line = lineEnd + 2;;) {
                const std::size_t next = data.find("\r\n", line);
                if (next == NotYet)
                    return Progress::Incomplete;
                if (next == line)
                    return Progress::Whole;
                line = next + 2;
            }
        }
        if (data.size() < lineEnd + 2 + size + 2)
            return Progress::Incomplete;
        if (data.compare(lineEnd + 2 + size, 2, "\r\n") != 0)
            return Progress::Malformed;
        // For "5\r\nhello\r\n" at 0 the line ends at 1, the chunk needs 10 bytes, and the next
        // size line starts at 10. Advancing past whole chunks alone lets a later call resume
        // without scanning them again.
        at = lineEnd + 2 + size + 2;
    }
}

/// A request as far as it has come.
struct Connection {
    // How the end of the body is known: there is none, its length was given, its chunks end it, or
    // the client stops sending.
    enum class Body { None, Length, Chunked, UntilClosed };

    int socket = -1;
    Time::time_point started = Time::now(), lastRead = started;
    std::string data;
    /// Where the body starts, once the head is whole.
    std::size_t bodyStart = NotYet;
    Body body = Body::None;
    /// For `Length`, the body's; for `Chunked`, where the next chunk's size line starts.
    std::size_t length = 0;
    /// Set once it is refused: until when its client may read the answer.
    std::optional<Time::time_point> parting;
};

}  // namespace

// `connections_` belongs to the thread, and the destructor touches it after the join. Other
// threads reach in through `added_`, under the mutex, and through `stopping_`.
class Intake::Implementation {
public:
    Implementation(const Limits& limits, Whole whole, Refusal refusal)
        : limits_(limits),
          whole_(std::move(whole)),
          refusal_(std::move(refusal)),
          poll_(epoll_create1(EPOLL_CLOEXEC)),
          wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (poll_ < 0 || wake_ < 0)
            throw std::runtime_error("Cannot wait for connections");
        epoll_event event{.events = EPOLLIN, .data = {.fd = wake_}};
        epoll_ctl(poll_, EPOLL_CTL_ADD, wake_, &event);
        // Started last, when the poll already watches the wake descriptor and the members that Run
        // uses are ready.
        thread_ = std::thread([this] { Run(); });
    }

    ~Implementation() {
        // The flag is set before the wake, so the thread sees it when it rises. The sockets are
        // closed after the join, when nothing can be reading them; those handed on are no longer
        // in either list and stay open.
        stopping_ = true;
        Wake();
        thread_.join();
        for (const auto& [socket, connection] : connections_)
            close(socket);
        for (const int socket : added_)
            close(socket);
        close(wake_);
        close(poll_);
    }

    // Takes over the socket, which is from then on either closed here or handed on.
    void Add(int socket) {
        {
            const std::scoped_lock lock(mutex_);
            added_.push_back(socket);
        }
        Wake();
    }

private:
    void Wake() const {
        const std::uint64_t one = 1;
        // The write could fail only with the counter full, and then the descriptor is readable
        // anyway.
        std::ignore = write(wake_, &one, sizeof one);
    }

    void Run() {
        std::vector<epoll_event> events(256);
        while (!stopping_) {
            // The wait ends after 100 ms at the latest, so deadlines are kept even when no client
            // sends. If it fails, `ready` is negative and the loop over events is skipped.
            const int ready = epoll_wait(poll_, events.data(), static_cast<int>(events.size()), 100);
            for (int i = 0; i < ready; ++i) {
                if (events[i].data.fd == wake_)
                    TakeAdded();
                else if (const auto connection = connections_.find(events[i].data.fd); connection != connections_.end())
                    Read(connection->second);
            }
            KeepDeadlines();
        }
    }

    void TakeAdded() {
        std::uint64_t count = 0;
        // The counter is reset before the list is taken. The other way round, a socket added in
        // between would have its wake erased and would lie in the list until the next one.
        std::ignore = read(wake_, &count, sizeof count);
        std::vector<int> added;
        {
            const std::scoped_lock lock(mutex_);
            added.swap(added_);
        }
        for (const int socket : added) {
            epoll_event event{.events = EPOLLIN, .data = {.fd = socket}};
            // Read relies on the socket being non-blocking: its loop ends when `recv` has nothing
            // left, and a blocking socket would stop the whole thread there.
            if (connections_.size() >= MaxConnections ||
                fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK) != 0 ||
                epoll_ctl(poll_, EPOLL_CTL_ADD, socket, &event) != 0) {
                close(socket);
                continue;
            }
            // The entry is made here, so the time allowed for the request counts from this moment.
            connections_[socket].socket = socket;
        }
    }

    void Read(Connection& connection) {
        char buffer[64 << 10];
        // What is left after this share is not lost: the poll is level-triggered and reports the
        // socket again in the next round.
        for (std::size_t taken = 0; taken < ReadAtOnce;) {
            const ssize_t read = recv(connection.socket, buffer, sizeof buffer, 0);
            if (read < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                return;
            if (read <= 0)
                return Ended(connection);
            taken += static_cast<std::size_t>(read);
            connection.lastRead = Time::now();
            // The bytes are read although nobody wants them, because closing a socket with unread
            // data may reset the connection and cost the client its answer.
            if (connection.parting)
                continue;
            connection.data.append(buffer, static_cast<std::size_t>(read));
            // After a true result the connection may already be erased, so it must not be touched
            // again.
            if (Evaluate(connection))
                return;
        }
    }

    /// The client has stopped sending: a body that runs to the end is whole, and anything else is given up.
    void Ended(Connection& connection) {
        // A body cut short of its stated length or its last chunk is not handed on.
        if (!connection.parting && connection.bodyStart != NotYet && connection.body == Connection::Body::UntilClosed)
            return HandOn(connection);
        Close(connection);
    }

    /// True when the connection is done with, handed on or refused.
    bool Evaluate(Connection& connection) {
        if (connection.bodyStart == NotYet) {
            const std::size_t end = connection.data.find("\r\n\r\n");
            // A head that is complete but ends past the limit is refused like one with no end in
            // sight: in both cases more than the limit has arrived.
            if (end == NotYet || end + 4 > limits_.headBytes) {
                if (connection.data.size() <= limits_.headBytes)
                    return false;
                Refuse(connection, 413, fmt::format("A request's head holds at most {} bytes", limits_.headBytes));
                return true;
            }
            connection.bodyStart = end + 4;
            if (ReadHead(connection))
                return true;
        }
        const std::size_t received = connection.data.size() - connection.bodyStart;
        switch (connection.body) {
        case Connection::Body::None: HandOn(connection); return true;
        case Connection::Body::Length:
            if (received < connection.length)
                return false;
            HandOn(connection);
            return true;
        case Connection::Body::Chunked:
            // For chunks, `length` is passed by reference as the scan's position and moves on with
            // every chunk found whole.
            switch (ScanChunks(connection.data, connection.length, limits_.bodyBytes)) {
            case Progress::Incomplete: break;
            // The workers refuse a body that breaks the rules.
            case Progress::Whole:
            case Progress::Malformed: HandOn(connection); return true;
            case Progress::TooLarge: TooLarge(connection); return true;
            }
            break;
        case Connection::Body::UntilClosed: break;
        }
        // This bounds bodies whose size is not known beforehand. For chunks it counts the bytes as
        // sent, size lines included.
        if (received <= limits_.bodyBytes)
            return false;
        TooLarge(connection);
        return true;
    }

    /// Learns from the head how the body ends, as the workers will read it. True when that refuses the request.
    bool ReadHead(Connection& connection) {
        // Leaves out the empty line but keeps the line break of the last header, so that each
        // header ends with one and the loop stops after it.
        const std::string_view head(connection.data.data(), connection.bodyStart - 2);
        const std::string method(head.substr(0, head.find(' ')));
        std::optional<std::string_view> length, encoding;
        bool expectsContinue = false;
        for (std::size_t line = head.find("\r\n"); line != NotYet && line + 2 < head.size();) {
            const std::size_t start = line + 2, end = std::min(head.find("\r\n", start), head.size());
            const std::string_view header = head.substr(start, end - start);
            line = end;
            const std::size_t colon = header.find(':');
            if (colon == std::string_view::npos)
                continue;
            const std::string name = Lower(header.substr(0, colon));
            const std::string_view value = Trimmed(header.substr(colon + 1));
            // When a header is repeated, the first one counts.
            if (name == "content-length" && !length)
                length = value;
            else if (name == "transfer-encoding" && !encoding)
                encoding = value;
            else if (name == "expect" && Lower(value) == "100-continue") {
                // Both names have six characters, so the replacement moves nothing and the views
                // into the data stay valid.
                expectsContinue = true;
                // The client has been told to go on here, so the worker must not tell it again.
                connection.data.replace(start, 6, "X-Seen");
            }
        }

        // For other methods the request counts as whole at the end of its head, whatever its
        // headers say of a body.
        const bool hasContent = method == "POST" || method == "PUT" || method == "PATCH" || method == "PRI" ||
                                (method == "DELETE" && length);
        if (!hasContent) {
            connection.body = Connection::Body::None;
        } else if (encoding && Lower(*encoding) == "chunked") {
            connection.body = Connection::Body::Chunked;
            connection.length = connection.bodyStart;
        } else if (length) {
            connection.body = Connection::Body::Length;
            // The view is copied because `strtoull` needs a terminated string. A number too big
            // for 64 bits gives the largest value, which the bound below refuses.
            connection.length = std::strtoull(std::string(*length).c_str(), nullptr, 10);
            if (connection.length > limits_.bodyBytes) {
                TooLarge(connection);
                return true;
            }
            // Kept in one piece of its own size, not one that has doubled past it.
            connection.data.reserve(connection.bodyStart + connection.length);
        } else {
            connection.body = Connection::Body::UntilClosed;
        }
        // Reached after the length check, so a client that announces too large a body gets its
        // refusal instead of an invitation to send it.
        if (expectsContinue && connection.body != Connection::Body::None) {
            static constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
            send(connection.socket, Continue.data(), Continue.size(), MSG_NOSIGNAL);
        }
        return false;
    }

    void KeepDeadlines() {
        const Time::time_point now = Time::now();
        // Gathered first because Close erases from the map, which would break the loop over it.
        // Erasing one entry leaves pointers to the others valid. The limits count from the start,
        // so a client that trickles bytes gains no time.
        std::vector<Connection*> late;
        for (auto& [socket, connection] : connections_)
            if (connection.parting ? now > *connection.parting
                                   : now - connection.started >
                                         (connection.bodyStart == NotYet ? limits_.headTime : limits_.wholeTime))
                late.push_back(&connection);
        for (Connection* connection : late) {
            if (connection->parting)
                Close(*connection);
            else
                Refuse(*connection, 408, "The request took too long to arrive");
        }
    }

    void TooLarge(Connection& connection) {
        Refuse(connection, 413, fmt::format("A request's body holds at most {} bytes", limits_.bodyBytes));
    }

    /// Answers at once, and gives the client a moment to read that before the connection closes.
    void Refuse(Connection& connection, int status, const std::string& message) {
        const std::string body = refusal_(status, message);
        const std::string answer = fmt::format(
            "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
            status, Reason(status), body.size(), body);
        send(connection.socket, answer.data(), answer.size(), MSG_NOSIGNAL);
        // Ends the sending side alone: the client sees the answer finish, while what it still
        // sends can be received and dropped.
        shutdown(connection.socket, SHUT_WR);
        // Frees the request's memory at once. The connection itself stays in the map until its
        // parting ends or its client stops sending.
        connection.data = {};
        connection.parting = Time::now() + Parting;
    }

    void HandOn(Connection& connection) {
        // Socket and data are taken out first, since erasing destroys the connection. The poll and
        // the map let go before the call, because the receiver may close the socket and its number
        // may then return for a new client.
        const int socket = connection.socket;
        std::string data = std::move(connection.data);
        epoll_ctl(poll_, EPOLL_CTL_DEL, socket, nullptr);
        connections_.erase(socket);
        whole_(socket, std::move(data));
    }

    void Close(Connection& connection) {
        const int socket = connection.socket;
        epoll_ctl(poll_, EPOLL_CTL_DEL, socket, nullptr);
        connections_.erase(socket);
        // Closed last, after the number has left the poll and the map, so that neither refers to a
        // descriptor that may be reused.
        close(socket);
    }

    const Limits limits_;
    const Whole whole_;
    const Refusal refusal_;
    const int poll_, wake_;
    std::unordered_map<int, Connection> connections_;
    std::mutex mutex_;
    std::vector<int> added_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

Intake::Intake(const Limits& limits, Whole whole, Refusal refusal)
    : implementation_(std::make_unique<Implementation>(limits, std::move(whole), std::move(refusal))) {}

// Defined here, where Implementation is complete, as the owning pointer needs. It waits for the
// thread to finish.
Intake::~Intake() = default;

void Intake::Add(int socket) { implementation_->Add(socket); }

}  // namespace moonvale::server
