// Sends each input, as the bytes of one HTTP request, to the local services on a fresh loopback connection. A hostile
// request may be refused, but it must never make the services fail with a 5xx, crash them or stop them answering.
//
//   cmake --preset fuzz && cmake --build --preset fuzz --target fuzz-services
//   mkdir -p corpus && build/fuzz/bin/fuzz-services -dict=tests/fuzz/services.dict corpus tests/fuzz/services
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>

#include "server/LocalServices.h"

namespace {

using namespace moonvale;

constexpr const char* PackageHash = "0123456789abcdef0123456789abcdef";
/// Stands in the corpus for the token of a player that is installed before the first input, so that the calls
/// behind the token are reached.
const std::string TokenPlaceholder(64, 'T');

/// A library of one package, and live settings that switch every service on.
const std::filesystem::path& Home();

std::filesystem::path MakeHome() {
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("fuzz-services-" + std::to_string(getpid()));
    const std::filesystem::path packages = home / "content/assetbundles/android/lobby_book_lists";
    std::filesystem::create_directories(packages);
    std::ofstream(packages / "en") << "PK";
    std::ofstream(packages / "en.manifest")
        << "  AssetFileHash:\n    serializedVersion: 2\n    Hash: " << PackageHash << '\n';
    std::ofstream(home / "live.json") << R"({
        "broadcasts": [{"type": "Sale3x", "id": "spring", "payload": {"startTime": "${today}"}}],
        "personalizedMessages": [{"type": "info", "id": "welcome", "payload": ""}],
        "remoteConfig": {"tutorial_enabled": true},
        "promoCodes": {"MOONVALE": {"diamonds": 20}},
        "messageToClient": {"type": "info", "message": "hello"}
    })";
    return home;
}

/// What the services last said had failed inside them.
std::string lastFailure;
std::mutex lastFailureMutex;

const std::filesystem::path& Home() {
    static const std::filesystem::path home = MakeHome();
    return home;
}

server::LocalServices& Services() {
    const std::filesystem::path& home = Home();
    static server::LocalServices services({.content = home / "content",
                                           .folder = home / "server",
                                           .live = home / "live.json",
                                           .log = [](const std::string& line) {
                                               const std::scoped_lock lock(lastFailureMutex);
                                               lastFailure = line;
                                           }});
    return services;
}

/// The whole answer, or what came before the connection ended.
std::string Exchange(std::string_view request) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(Services().port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        std::abort();
    const timeval patience{.tv_sec = 20};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    for (std::size_t sent = 0; sent < request.size();) {
        const ssize_t part = send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (part <= 0)
            break;
        sent += static_cast<std::size_t>(part);
    }
    // The services answer a whole request whether or not the client sends more, and give up on one that ends early.
    shutdown(socket, SHUT_WR);
    std::string answer;
    char buffer[4096];
    for (ssize_t part; (part = recv(socket, buffer, sizeof buffer, 0)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(part));
    close(socket);
    return answer;
}

std::string Install() {
    const std::string body =
        "--b\r\nContent-Disposition: form-data; name=\"_clientVersion\"\r\n\r\nfuzz\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"_reqId\"\r\n\r\nfuzz\r\n"
        "--b\r\nContent-Disposition: form-data; name=\"deviceId\"\r\n\r\nthe fuzzing player\r\n--b--\r\n";
    const std::string answer = Exchange(
        "POST /sync/install HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "multipart/form-data; boundary=b\r\nContent-Length: " +
        std::to_string(body.size()) + "\r\n\r\n" + body);
    constexpr std::string_view Key = "\"token\":\"";
    const std::size_t start = answer.find(Key) + Key.size();
    if (answer.find(Key) == std::string::npos || answer.size() < start + TokenPlaceholder.size()) {
        std::cerr << "No player could be installed:\n" << answer << '\n' << lastFailure << '\n';
        std::abort();
    }
    return answer.substr(start, TokenPlaceholder.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Services();
    // Registered after the services and their home folder, so that it runs before either is gone.
    std::atexit([] { std::filesystem::remove_all(Home()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string token = Install();
    std::string request(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = 0; (at = request.find(TokenPlaceholder, at)) != std::string::npos; at += token.size())
        request.replace(at, token.size(), token);
    const std::string answer = Exchange(request);
    if (answer.starts_with("HTTP/1.1 5")) {
        const std::scoped_lock lock(lastFailureMutex);
        std::cerr << answer.substr(0, 2000) << '\n' << lastFailure << '\n';
        std::abort();
    }
    // The services still answer a plain request after whatever came before.
    static int requests = 0;
    if (++requests % 1000 == 0 && !Exchange("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").starts_with("HTTP/1.1 200"))
        std::abort();
    return 0;
}
