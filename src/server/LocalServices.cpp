#include "server/LocalServices.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <set>
#include <thread>

#include "server/ContentService.h"
#include "server/Intake.h"
#include "server/LiveServices.h"
#include "server/PromoService.h"
#include "server/SaveService.h"

namespace moonvale::server {
namespace {

/// The largest state with room for the other fields of its form.
constexpr std::size_t MaxRequestSize = MaxStateBytes + (1 << 20);
/// Beyond those of any call.
constexpr std::size_t MaxFields = 32;
/// Requests served at once; the others wait, whole, for a worker.
constexpr std::size_t Workers = 32;
/// For each write of an answer.
constexpr int WriteTimeoutMilliseconds = 5000;

struct Answer {
    int status = 200;
    std::string body;
    /// With its character set, which also keeps the library from compressing the answer: brotli, which it prefers,
    /// takes seconds over a large one such as a configuration of many keys, and saves nothing on loopback.
    std::string type = "application/json; charset=utf-8";
};

Answer AsAnswer(const Json& json, int status = 200) {
    return {status, json.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Answer AsAnswer(const Refusal& refusal) {
    return AsAnswer({{"httpCode", refusal.status}, {"code", refusal.code}, {"debugMessage", refusal.what()}},
                    refusal.status);
}

std::int64_t SystemTime() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// The host that a Host header or the authority of a URL names, in lower case: "[::1]:80" names "::1".
std::string HostName(std::string_view authority) {
    if (authority.starts_with('[')) {
        authority = authority.substr(1, authority.find(']') - 1);
    } else if (const auto colon = authority.find(':'); colon != std::string_view::npos) {
        authority = authority.substr(0, colon);
    }
    std::string name(authority);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::string HostOfUrl(std::string_view url) {
    if (const auto scheme = url.find("://"); scheme != std::string_view::npos)
        url.remove_prefix(scheme + 3);
    return HostName(url.substr(0, url.find('/')));
}

void Send(httplib::Response& response, const Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, answer.type);
}

/// Promises more than `part`, sends `part` and hangs up. Hanging up before the head would be simpler, but HTTP
/// clients silently repeat such a request, which would use up a fault without the game ever seeing it.
void SendBroken(httplib::Response& response, int status, std::string part) {
    response.status = status;
    const std::size_t promised = part.size() * 2 + 1;
    response.set_content_provider(promised, "application/octet-stream",
                                  [part = std::move(part)](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(part.data(), part.size());
                                      return false;
                                  });
}

/// A request that has arrived whole, read from memory, and its answer, written to its connection.
class WholeRequest final : public httplib::Stream {
public:
    WholeRequest(int socket, std::string request) : socket_(socket), request_(std::move(request)) {}

    bool is_readable() const override { return read_ < request_.size(); }
    /// False also once the client has gone.
    bool is_writable() const override {
        pollfd waiting{.fd = socket_, .events = POLLOUT};
        return poll(&waiting, 1, WriteTimeoutMilliseconds) > 0 && !(waiting.revents & (POLLERR | POLLHUP));
    }
    ssize_t read(char* into, std::size_t size) override {
        const std::size_t part = std::min(size, request_.size() - read_);
        std::copy_n(request_.data() + read_, part, into);
        read_ += part;
        // What has been read is not needed again while the answer is made.
        if (read_ == request_.size() && part > 0)
            request_ = {}, read_ = 0;
        return static_cast<ssize_t>(part);
    }
    ssize_t write(const char* data, std::size_t size) override {
        for (std::size_t written = 0; written < size;) {
            const ssize_t part = send(socket_, data + written, size - written, MSG_NOSIGNAL);
            if (part >= 0)
                written += static_cast<std::size_t>(part);
            else if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || !is_writable())
                return -1;
        }
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    void Address(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        char text[INET6_ADDRSTRLEN] = "";
        if (name(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        if (address.ss_family == AF_INET6) {
            const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
            port = ntohs(v6.sin6_port);
        } else {
            const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
            port = ntohs(v4.sin_port);
        }
        ip = text;
    }

    int socket_;
    std::string request_;
    std::size_t read_ = 0;
};

/// The library's server, but a connection holds a worker only once its request has arrived whole: the intake reads
/// every request meanwhile, so slow clients wait beside each other and not in front of the others.
class Server final : public httplib::Server {
public:
    Server(const Intake::Limits& limits, Intake::Refusal refusal) : workers_(Workers) {
        // Its threads only pass each new connection on.
        new_task_queue = [] { return new httplib::ThreadPool(1); };
        intake_ = std::make_unique<Intake>(
            limits,
            [this](int socket, std::string request) {
                workers_.enqueue([this, socket, request = std::move(request)]() mutable {
                    WholeRequest stream(socket, std::move(request));
                    bool isClosed = false;
                    process_request(stream, true, isClosed, nullptr);
                    close(socket);
                });
            },
            std::move(refusal));
    }

    ~Server() override { Finish(); }

    /// Call once the server has stopped listening.
    void Finish() {
        intake_.reset();
        if (!std::exchange(isFinished_, true))
            workers_.shutdown();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        intake_->Add(socket);
        return true;
    }

    httplib::ThreadPool workers_;
    bool isFinished_ = false;
    std::unique_ptr<Intake> intake_;
};

}  // namespace

class LocalServices::Implementation {
public:
    explicit Implementation(Options options)
        : options(std::move(options)),
          clock_(this->options.clock ? this->options.clock : SystemTime),
          live_(this->options.live, clock_),
          content_(this->options.content),
          saves_(this->options.folder),
          promo_(this->options.folder, live_),
          hosts_{"localhost", "127.0.0.1", "::1"},
          http_(Intake::Limits{.bodyBytes = MaxRequestSize,
                               .headTime = this->options.headTime,
                               .wholeTime = this->options.headTime * 6},
                [](int status, const std::string& message) {
                    return AsAnswer(Refusal(status, status == 413 ? "TOO_LARGE" : "TOO_SLOW", message)).body;
                }) {
        if (!this->options.log)
            this->options.log = [](const std::string& line) { std::cerr << line << '\n'; };
        // A web page can name the address that means "all of them" as it can name a loopback one.
        if (const std::string bound = HostName(this->options.host); bound != "0.0.0.0" && bound != "::")
            hosts_.insert(bound);
        if (!this->options.publicUrl.empty())
            hosts_.insert(HostOfUrl(this->options.publicUrl));
        content_.AddCalls(calls_);
        saves_.AddCalls(calls_);
        promo_.AddCalls(calls_);
        AddBroadcastCalls(calls_, live_);
        Listen();
    }

    ~Implementation() {
        stopping_ = true;
        http_.stop();
        thread_.join();
        http_.Finish();
    }

    std::string url() const { return fmt::format("http://{}:{}", options.host, options.port); }

    /// Where the configuration document sends clients.
    std::string publicUrl() const {
        std::string root = options.publicUrl.empty() ? url() : options.publicUrl;
        if (root.ends_with('/'))
            root.pop_back();
        return root;
    }

    std::vector<RecordedRequest> TakeRequests() {
        const std::scoped_lock lock(requestsMutex_);
        return std::exchange(requests_, {});
    }

    Options options;
    Faults faults;

private:
    void Listen() {
        http_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Handle(request, {}, response);
        });
        http_.Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                const httplib::ContentReader& reader) {
            Form form;
            if (const std::optional<Refusal> refusal = ReadForm(request, reader, form))
                return Send(response, AsAnswer(*refusal));
            Handle(request, std::move(form), response);
        });
        http_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            const std::optional<Refusal> refusal = RefusedSender(request);
            if (refusal)
                Send(response, AsAnswer(*refusal));
            return refusal ? httplib::Server::HandlerResponse::Handled : httplib::Server::HandlerResponse::Unhandled;
        });
        // What the library refuses by itself would otherwise come without a reason.
        http_.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
            if (response.has_header("Content-Type"))
                return;
            if (request.method != "GET" && request.method != "HEAD" && request.method != "POST")
                response.status = 405;
            Send(response, AsAnswer(response.status == 405
                                        ? Refusal(405, "METHOD_NOT_ALLOWED", "Only GET, HEAD and POST are answered")
                                        : Refusal(response.status, "BAD_REQUEST",
                                                  "Expected a GET, or a POST of a well-formed multipart form")));
        });
        // Whatever escapes `Handle` would otherwise go out in a header of the answer.
        http_.set_exception_handler([this](const httplib::Request& request, httplib::Response& response,
                                           std::exception_ptr failure) { Send(response, Failed(request, failure)); });
        http_.set_tcp_nodelay(true).set_keep_alive_max_count(1).set_payload_max_length(MaxRequestSize);

        // The library's defaults let a second server share the port, and queue only five connections.
        http_.set_socket_options([this](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
            socket_ = socket;
        });
        if (options.port == 0)
            options.port = http_.bind_to_any_port(options.host);
        else if (!http_.bind_to_port(options.host, options.port))
            throw std::runtime_error("Cannot listen on " + url());
        if (options.port < 0 || listen(socket_, SOMAXCONN) != 0)
            throw std::runtime_error("Cannot listen on " + options.host);

        thread_ = std::thread([this] { http_.listen_after_bind(); });
        // A server that is not yet running would miss the request to stop.
        while (!http_.is_running())
            std::this_thread::yield();
    }

    /// Refuses what a web page sends before its body is read: a page that has its own name resolve to this machine
    /// names that in the Host header, and browsers name the page behind every request of another site in Origin. The
    /// game and other programs send neither.
    std::optional<Refusal> RefusedSender(const httplib::Request& request) const {
        if (request.has_header("Host") && !hosts_.contains(HostName(request.get_header_value("Host"))))
            return Refusal(421, "WRONG_HOST", "These services do not answer for that host");
        if (request.has_header("Origin"))
            return Refusal(403, "FOREIGN_ORIGIN", "These services do not answer web pages");
        return std::nullopt;
    }

    /// Keeps each field within its bound as it is read, and stops reading at the first that passes it.
    static std::optional<Refusal> ReadForm(const httplib::Request& request, const httplib::ContentReader& reader,
                                           Form& form) {
        std::optional<Refusal> refusal;
        if (!request.is_multipart_form_data()) {
            // Refused once it is read; the intake has kept it to the bound of any request.
            reader([](const char*, std::size_t) { return true; });
            return std::nullopt;
        }
        std::string* field = nullptr;
        std::size_t bound = 0;
        const bool isRead = reader(
            [&](const httplib::MultipartFormData& part) {
                if (form.fields.size() >= MaxFields && !form.fields.contains(part.name)) {
                    refusal = Refusal::TooLarge(fmt::format("A form holds at most {} fields", MaxFields));
                    return false;
                }
                field = &form.fields[part.name];
                field->clear();
                bound = MaxSizeOfField(part.name);
                return true;
            },
            [&](const char* data, std::size_t size) {
                if (field->size() + size > bound) {
                    refusal = Refusal::TooLarge(fmt::format("A form field of this name holds at most {} bytes", bound));
                    return false;
                }
                field->append(data, size);
                return true;
            });
        if (!refusal && !isRead)
            refusal = Refusal::BadRequest("Expected a well-formed multipart form");
        return refusal;
    }

    void Handle(const httplib::Request& request, const Form& form, httplib::Response& response) {
        if (options.recordRequests) {
            const std::scoped_lock lock(requestsMutex_);
            requests_.push_back({request.path, form});
        }

        const std::optional<Fault> fault = faults.Take(request.path);
        if (!fault)
            return Send(response, Serve(request, form));
        switch (fault->kind) {
        case Fault::Kind::Status: return Send(response, AsAnswer(Refusal(fault->status, "FAULT", "An injected fault")));
        case Fault::Kind::Html: return Send(response, {200, "<html><body>Please sign in</body></html>", "text/html"});
        case Fault::Kind::Empty: return Send(response, {});
        case Fault::Kind::Null: return Send(response, {200, "null"});
        case Fault::Kind::Stall: return Stall(response);
        case Fault::Kind::DropAnswer: Serve(request, form); [[fallthrough]];
        // The head is all that a HEAD request waits for, so there the status has to say it.
        case Fault::Kind::Drop: return SendBroken(response, request.method == "HEAD" ? 503 : 200, "");
        case Fault::Kind::CutShort: {
            const Answer answer = Serve(request, form);
            return SendBroken(response, answer.status, answer.body.substr(0, answer.body.size() / 2));
        }
        case Fault::Kind::Corrupt: {
            Answer answer = Serve(request, form);
            if (!answer.body.empty())
                answer.body[answer.body.size() / 2] ^= 1;
            return Send(response, answer);
        }
        }
    }

    /// The header tells a client on a virtual clock that waiting for this answer in real time is pointless.
    void Stall(httplib::Response& response) {
        response.status = 200;
        response.set_header("X-Stalled", "1");
        response.set_content_provider(1, "application/octet-stream",
                                      [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          while (!stopping_ && sink.is_writable())
                                              std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                          return false;
                                      });
    }

    Answer Serve(const httplib::Request& request, const Form& form) {
        try {
            return request.method == "POST" ? Post(request, form) : Get(request);
        } catch (const Refusal& refusal) {
            return AsAnswer(refusal);
        } catch (...) {
            return Failed(request, std::current_exception());
        }
    }

    /// What failed may name files, statements or the services' own code, so only the log is told.
    Answer Failed(const httplib::Request& request, const std::exception_ptr& failure) {
        std::string reason = "an exception of an unknown type";
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& exception) {
            reason = exception.what();
        } catch (...) {
        }
        options.log(fmt::format("{} {} failed: {}", request.method, request.path, reason));
        return AsAnswer(Refusal(500, "INTERNAL_ERROR", "The service failed; its log tells why"));
    }

    Answer Get(const httplib::Request& request) {
        static const std::regex configuration("/mv/conf/[^/]+/[^/]+/[^/]+");
        static const std::regex package("/content(?:-alt)?/[^/]+/([^/]+)/(.+)");

        const std::string& path = request.path;
        if (path == "/")
            return AsAnswer(Json{{"service", "Moonvale"}});
        if (path == "/remoteConfig")
            return AsAnswer(RemoteConfigValues(live_));
        if (std::regex_match(path, configuration)) {
            return AsAnswer(ConfigurationDocument(live_, publicUrl(), clock_()));
        }
        if (std::smatch match; std::regex_match(path, match, package))
            return {200, content_.Download(match[2], match[1]), "application/zip"};
        if (calls_.contains(path))
            throw Refusal(405, "METHOD_NOT_ALLOWED", path + " takes a POST of a multipart form");
        throw Refusal::NotFound("There is nothing at " + path);
    }

    Answer Post(const httplib::Request& request, const Form& form) {
        const auto call = calls_.find(request.path);
        if (call == calls_.end())
            throw Refusal::NotFound("There is no call " + request.path);
        if (!request.is_multipart_form_data() || form["_clientVersion"].empty())
            throw Refusal::BadRequest("Expected a multipart form with a '_clientVersion'");
        return AsAnswer(call->second(form));
    }

    Clock clock_;
    LiveSettings live_;
    ContentService content_;
    SaveService saves_;
    PromoService promo_;
    Calls calls_;
    /// The hosts that requests may name.
    std::set<std::string> hosts_;

    std::vector<RecordedRequest> requests_;
    std::mutex requestsMutex_;

    Server http_;
    socket_t socket_ = INVALID_SOCKET;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

LocalServices::LocalServices(Options options) : implementation_(std::make_unique<Implementation>(std::move(options))) {}

LocalServices::~LocalServices() = default;

int LocalServices::port() const { return implementation_->options.port; }

std::string LocalServices::url() const { return implementation_->url(); }

Faults& LocalServices::faults() { return implementation_->faults; }

std::vector<RecordedRequest> LocalServices::TakeRequests() { return implementation_->TakeRequests(); }

}  // namespace moonvale::server
