// Runs moonvale-server, the one beside this program, under hostile load: clients that send their heads a byte at a
// time, bodies that would build far more than their size, and one player uploading the largest states over many
// connections. Beside them honest players install and read their progress, and their answer times are what counts.
//
//   moonvale-load [--seconds N] [--only slow|amplified|heavy] [--check]
//
// It prints the honest players' worst and 99th-percentile answer times and the server's peak memory. With --check it
// fails when an honest request fails or those figures pass generous bounds.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;

constexpr int SlowClients = 200, HeavyConnections = 13, HonestPlayers = 4;
/// What --check allows: the services promise an answer within a second, and a loaded machine may take longer.
constexpr auto MaxHonestAnswer = 5s;
constexpr std::size_t MaxPeakMemory = 1024 << 20;

struct Server {
    pid_t pid = -1;
    int port = 0;
};

/// Starts the server on a free port and waits until it listens.
Server Start(const std::filesystem::path& program, const std::filesystem::path& home) {
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("No pipe");
    const std::filesystem::path content = program.parent_path().parent_path() / "content";
    const std::string server = (program.parent_path() / "moonvale-server").string(), homeText = home.string(),
                      contentText = content.string();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        execl(server.c_str(), server.c_str(), "--home", homeText.c_str(), "--content", contentText.c_str(), "--port",
              "0", nullptr);
        _exit(127);
    }
    close(output[1]);
    std::string line;
    for (char c; line.find('\n') == std::string::npos && read(output[0], &c, 1) == 1;)
        line += c;
    close(output[0]);
    const std::size_t colon = line.rfind(':');
    if (pid < 0 || colon == std::string::npos)
        throw std::runtime_error("moonvale-server did not start: " + line);
    return {pid, std::stoi(line.substr(colon + 1))};
}

std::size_t PeakMemory(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stoull(line.substr(6)) << 10;
    return 0;
}

int Connect(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    const timeval patience{.tv_sec = 30};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    return socket;
}

/// Sends the head and as much of the body as the server takes, and gives the status it answers, 0 for none.
int Exchange(int port, const std::string& head, const std::string& body) {
    const int socket = Connect(port);
    if (socket < 0)
        return 0;
    send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    for (std::size_t sent = 0; sent < body.size();) {
        const ssize_t part =
            send(socket, body.data() + sent, std::min<std::size_t>(body.size() - sent, 1 << 20), MSG_NOSIGNAL);
        if (part <= 0)
            break;
        sent += static_cast<std::size_t>(part);
    }
    char answer[64] = "";
    const ssize_t read = recv(socket, answer, sizeof answer - 1, 0);
    close(socket);
    return read > 12 && std::string_view(answer).starts_with("HTTP/1.1 ") ? std::atoi(answer + 9) : 0;
}

httplib::MultipartFormDataItems Form(std::vector<std::pair<std::string, std::string>> fields) {
    httplib::MultipartFormDataItems form{{"_clientVersion", "Android|1.0.0", "", ""}};
    for (auto& [name, value] : fields)
        form.push_back({name, std::move(value), "", ""});
    return form;
}

/// The form's field `name` in an answer of the save service.
std::string Field(const std::string& body, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const std::size_t at = body.find(key);
    if (at == std::string::npos)
        return {};
    const std::size_t start = at + key.size() + (body[at + key.size()] == '"' ? 1 : 0);
    return body.substr(start, body.find_first_of("\",}", start) - start);
}

/// The largest state the service takes: 10,000 keys in just under 4 MiB.
std::string LargestState() {
    std::string state = "{";
    for (int key = 0; key < 10'000; ++key)
        state += fmt::format("\"{:05}\":\"{}\",", key, std::string(400, 'v'));
    state.back() = '}';
    return state;
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 60;
    bool check = false;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--check")
            check = true;
        else if (argument == "--seconds" && i + 1 < argc)
            seconds = std::atoi(argv[++i]);
        else if (argument == "--only" && i + 1 < argc)
            only = argv[++i];
        else {
            std::cerr << "Usage: moonvale-load [--seconds N] [--only slow|amplified|heavy] [--check]\n";
            return 2;
        }
    }
    const auto runs = [&](std::string_view load) { return only.empty() || only == load; };

    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / fmt::format("moonvale-load-{}", getpid());
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe");
    Server server;
    try {
        server = Start(program, home);
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
    const int port = server.port;
    std::atomic<bool> running = true;
    std::vector<std::thread> threads;
    std::atomic<int> slowClosed = 0, amplifiedRefused = 0, amplifiedOther = 0, uploads = 0;

    // Each keeps its connection open with a byte every three seconds, and opens another when it is closed.
    if (runs("slow"))
        threads.emplace_back([&] {
            std::vector<int> slow(SlowClients, -1);
            while (running) {
                for (int& socket : slow) {
                    if (socket >= 0 && send(socket, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1)
                        continue;
                    if (socket >= 0) {
                        close(socket);
                        ++slowClosed;
                    }
                    socket = Connect(port);
                    if (socket >= 0)
                        send(socket, "POST /sync/install HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ", 54, MSG_NOSIGNAL);
                }
                for (int wait = 0; wait < 30 && running; ++wait)
                    std::this_thread::sleep_for(100ms);
            }
            for (const int socket : slow)
                close(socket);
        });

    // Nested brackets, refused by their length before they arrive, by their chunks as they do, or by their depth.
    if (runs("amplified"))
        threads.emplace_back([&] {
            const std::string deep(8 << 20, '['), shallow(60'000, '[');
            const std::string head = "POST /consumeMessageOrBroadcastId HTTP/1.1\r\nHost: 127.0.0.1\r\n";
            const auto part = [](const std::string& name, const std::string& value) {
                return fmt::format("--b\r\nContent-Disposition: form-data; name=\"{}\"\r\n\r\n{}\r\n", name, value);
            };
            const std::string form = "Content-Type: multipart/form-data; boundary=b\r\n";
            const std::string within =
                part("_clientVersion", "load") + part("orvToken", "t") + part("consumedIds", shallow) + "--b--\r\n";
            const std::string beyond = part("_clientVersion", "load") + part("consumedIds", deep) + "--b--\r\n";
            for (int round = 0; running; ++round) {
                int status = 0;
                switch (round % 3) {
                case 0:
                    status =
                        Exchange(port, head + form + fmt::format("Content-Length: {}\r\n\r\n", beyond.size()), beyond);
                    break;
                case 1:
                    status = Exchange(port, head + form + "Transfer-Encoding: chunked\r\n\r\n",
                                      fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", beyond.size(), beyond));
                    break;
                case 2:
                    status =
                        Exchange(port, head + form + fmt::format("Content-Length: {}\r\n\r\n", within.size()), within);
                    break;
                }
                ++(status == 400 || status == 413 ? amplifiedRefused : amplifiedOther);
            }
        });

    // One player uploading the largest state over many connections at once.
    std::string heavyToken;
    {
        httplib::Client client("127.0.0.1", port);
        const auto installed = client.Post("/sync/install", Form({{"_reqId", "heavy"}, {"deviceId", "heavy"}}));
        heavyToken = installed ? Field(installed->body, "token") : "";
    }
    const std::string largest = LargestState();
    std::atomic<std::int64_t> heavyStateId = 0;
    for (int connection = 0; connection < (runs("heavy") ? HeavyConnections : 0); ++connection)
        threads.emplace_back([&, connection] {
            httplib::Client client("127.0.0.1", port);
            client.set_read_timeout(60);
            for (int round = 0; running; ++round) {
                const auto answer =
                    client.Post("/sync/setState", Form({{"_reqId", fmt::format("heavy {} {}", connection, round)},
                                                        {"orvToken", heavyToken},
                                                        {"lastStateId", std::to_string(heavyStateId.load())},
                                                        {"state", largest}}));
                if (answer && answer->status == 200) {
                    ++uploads;
                    if (const std::string id = Field(answer->body, "stateId"); !id.empty() && id != "null")
                        heavyStateId = std::max<std::int64_t>(heavyStateId, std::atoll(id.c_str()));
                }
            }
        });

    // The slow clients take a moment to open.
    std::this_thread::sleep_for(2s);
    std::mutex timesMutex;
    std::vector<double> times;
    std::atomic<int> failures = 0;
    std::vector<std::thread> honest;
    const Time::time_point end = Time::now() + std::chrono::seconds(seconds);
    for (int player = 0; player < HonestPlayers; ++player)
        honest.emplace_back([&, player] {
            for (int round = 0; Time::now() < end; ++round) {
                httplib::Client client("127.0.0.1", port);
                client.set_read_timeout(30);
                const auto timed = [&](const std::string& path, httplib::MultipartFormDataItems form) {
                    const Time::time_point start = Time::now();
                    auto answer = client.Post(path, form);
                    const std::chrono::duration<double> took = Time::now() - start;
                    const std::scoped_lock lock(timesMutex);
                    times.push_back(took.count());
                    if (!answer || answer->status != 200)
                        ++failures;
                    return answer ? answer->body : std::string();
                };
                const std::string installed =
                    timed("/sync/install", Form({{"_reqId", fmt::format("honest {} {}", player, round)},
                                                 {"deviceId", fmt::format("honest {}", player)}}));
                timed("/sync/getState", Form({{"_reqId", fmt::format("read {} {}", player, round)},
                                              {"orvToken", Field(installed, "token")}}));
                std::this_thread::sleep_for(100ms);
            }
        });
    for (std::thread& thread : honest)
        thread.join();
    running = false;
    for (std::thread& thread : threads)
        thread.join();

    const std::size_t peak = PeakMemory(server.pid);
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
    std::filesystem::remove_all(home);

    std::ranges::sort(times);
    const double worst = times.empty() ? 0 : times.back(),
                 p99 = times.empty() ? 0 : times[std::min(times.size() - 1, times.size() * 99 / 100)],
                 median = times.empty() ? 0 : times[times.size() / 2];
    fmt::print("Beside {}:\n", only.empty() ? fmt::format("{} slow clients, amplified bodies and {} connections "
                                                          "uploading the largest state",
                                                          SlowClients, HeavyConnections)
                                            : "the " + only + " load alone");
    fmt::print("  honest requests      {} ({} failed)\n", times.size(), failures.load());
    fmt::print("  answer time          median {:.3f} s, 99th percentile {:.3f} s, worst {:.3f} s\n", median, p99,
               worst);
    fmt::print("  server peak memory   {} MB\n", peak >> 20);
    fmt::print("  slow clients closed  {}\n", slowClosed.load());
    fmt::print("  amplified bodies     {} refused, {} answered otherwise\n", amplifiedRefused.load(),
               amplifiedOther.load());
    fmt::print("  large uploads taken  {}\n", uploads.load());
    if (!check)
        return 0;
    const bool held = failures == 0 && !times.empty() &&
                      worst <= std::chrono::duration<double>(MaxHonestAnswer).count() && peak <= MaxPeakMemory &&
                      amplifiedOther == 0;
    if (!held)
        fmt::print(
            "FAILED: honest answers within {} s, none failing, peak memory within {} MB, every amplified body "
            "refused\n",
            MaxHonestAnswer.count(), MaxPeakMemory >> 20);
    return held ? 0 : 1;
}
