/*
 * Runs the services as a program of their own until SIGINT or SIGTERM arrives. After setting up
 * signals and memory, main has ReadOptions check the command line and starts LocalServices with
 * the result. The services live inside the try block, so they are destroyed once sigwait returns,
 * and exceptions from the options or the start end in exit code 1.
 */
#include <malloc.h>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStandardPaths>
#include <csignal>
#include <iostream>

#include "server/LocalServices.h"

namespace {

moonvale::server::Options ReadOptions(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Moonvale's services on their own. Start the game with --server URL.");
    parser.addHelpOption();
    parser.addOptions({
        {"home", "Keep the services' data in DIR/server.", "DIR",
         QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/moonvale"},
        {"content", "The packed library.", "DIR", QCoreApplication::applicationDirPath() + "/../content"},
        {"live", "Broadcasts, remote switches, promo codes and the server message.", "FILE"},
        {"host",
         "The address to listen on; by default only this machine can connect. Requests must name it, a loopback name "
         "or the host of --public-url.",
         "ADDRESS", "127.0.0.1"},
        {"port", "The port to listen on; 0 takes any free one.", "N", "8350"},
        {"public-url",
         "Where clients reach the services, when not at the address they listen on, such as behind a proxy. The "
         "configuration document points there.",
         "URL"},
    });
    // Ends the program itself for --help and for unknown options, so the checks below see only
    // options declared above.
    parser.process(application);

    bool isPort = false;
    // The conversion also checks the range: "0" and "65535" pass, while "65536", "-1" and "abc"
    // clear isPort.
    const int port = parser.value("port").toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("--port takes a number from 0 to 65535");
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("Unexpected argument; see --help");
    const auto text = [&](const char* name) { return parser.value(name).toStdString(); };
    // An empty value means the option was not given and is let through; the scheme must be in
    // lower case.
    if (const std::string url = text("public-url");
        !url.empty() && !url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error("--public-url starts with http:// or https://");
    if (!std::filesystem::is_directory(text("content") + "/assetbundles"))
        throw std::runtime_error(text("content") + " is not a library made by moonvale-pack");
    return {.content = text("content"),
            .folder = text("home") + "/server",
            .live = text("live"),
            .host = text("host"),
            .publicUrl = text("public-url"),
            .port = port};
}

}  // namespace

int main(int argc, char** argv) {
    // Blocked before any thread starts, so that they all inherit the mask and only `sigwait` sees these signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Each worker would otherwise get an arena of its own, and the large requests they read in turn leave each of them
    // holding memory that the others cannot use.
    mallopt(M_ARENA_MAX, 4);

    // Must exist before ReadOptions runs, since the default for --content is built from
    // applicationDirPath.
    const QCoreApplication application(argc, argv);
    try {
        const moonvale::server::LocalServices services(ReadOptions(application));
        // Flushed because sigwait blocks next, and a program reading this through a pipe would
        // otherwise not see the line.
        std::cout << "Listening on " << services.url() << '\n' << std::flush;
        int received = 0;
        // A signal that came while the services were starting is still pending and ends the wait
        // at once. Either signal stops the program in the same way, so `received` is not examined.
        sigwait(&stopSignals, &received);
    } catch (const std::exception& failure) {
        std::cerr << "moonvale-server: " << failure.what() << '\n';
        return 1;
    }
}
