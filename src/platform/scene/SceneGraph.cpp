#include "platform/scene/SceneGraph.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <array>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/Log.h"

namespace moonvale {
namespace {

/// Mesa's renderers that draw on the processor.
constexpr std::array ProcessorRenderers{"llvmpipe", "softpipe", "swrast"};

/// A probe that has not answered by then is taken to have found nothing.
constexpr auto ProbeTimeout = std::chrono::seconds(5);

/// In the probe's process: the renderer's name, empty without one.
std::string ReadRenderer() {
    static char name[] = "moonvale";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    const QGuiApplication toolkit(count, arguments);
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return {};
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    return renderer ? renderer : "";
}

/// Writes the answer whole or not at all: the next launch reads it. A folder that has gone in the meantime, as a
/// home that was deleted after the game ended, is not made again.
void Keep(const std::filesystem::path& known, const std::string& renderer, bool makesFolder) {
    std::error_code ignored;
    if (makesFolder)
        std::filesystem::create_directories(known.parent_path(), ignored);
    else if (!std::filesystem::is_directory(known.parent_path()))
        return;
    auto draft = known;
    draft += fmt::format(".{}", getpid());
    std::ofstream(draft) << renderer << '\n';
    std::filesystem::rename(draft, known, ignored);
}

/// The last answer kept: the renderer, empty where there was none; nothing when no probe has answered yet.
std::optional<std::string> Known(const std::filesystem::path& known) {
    std::ifstream file(known);
    std::string renderer;
    if (!std::getline(file, renderer))
        return std::nullopt;
    return renderer;
}

/// Forks the probe, which writes its answer to `known` and ends; the toolkit has not started in this process, so
/// that the probe starts it afresh on its own. Its process id, or -1.
pid_t StartProbe(const std::filesystem::path& known, bool makesFolder) {
    const pid_t probe = fork();
    if (probe == 0) {
        // Below the game, which is starting beside it.
        setpriority(PRIO_PROCESS, 0, 10);
        Keep(known, ReadRenderer(), makesFolder);
        _exit(0);
    }
    return probe;
}

std::optional<std::string> LearnRenderer(const std::filesystem::path& known) {
    const pid_t probe = StartProbe(known, true);
    if (probe < 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + ProbeTimeout;
    int status = 0;
    while (waitpid(probe, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(probe, SIGKILL);
            waitpid(probe, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A probe that crashed or hung found no renderer that works.
    if (!Known(known))
        Keep(known, "", true);
    return Known(known);
}

/// Learns the renderer again for the next launch, without waiting: the probe runs in a grandchild, so that nobody
/// needs to collect it.
void RelearnRenderer(const std::filesystem::path& known) {
    const pid_t starter = fork();
    if (starter == 0) {
        StartProbe(known, false);
        _exit(0);
    }
    if (starter > 0)
        waitpid(starter, nullptr, 0);
}

}  // namespace

SceneGraph ChooseSceneGraph(std::string_view setting, const std::function<std::optional<std::string>()>& renderer) {
    if (setting == "opengl")
        return SceneGraph::OpenGL;
    if (setting == "software")
        return SceneGraph::Software;
    const auto name = QString::fromStdString(renderer().value_or(""));
    const bool onTheProcessor = name.isEmpty() || std::ranges::any_of(ProcessorRenderers, [&](const char* known) {
                                    return name.contains(QLatin1String(known), Qt::CaseInsensitive);
                                });
    return onTheProcessor ? SceneGraph::Software : SceneGraph::OpenGL;
}

SceneGraph UseSceneGraph(std::string_view setting, const std::filesystem::path& known) {
    if (const auto asked = qEnvironmentVariable("QT_QUICK_BACKEND"); !asked.isEmpty()) {
        EngineLog::Write(LogLevel::Message, "Drawing with the scene graph that QT_QUICK_BACKEND names");
        return asked == "software" ? SceneGraph::Software : SceneGraph::OpenGL;
    }
    std::optional<std::string> renderer;
    const auto graph = ChooseSceneGraph(setting, [&] {
        renderer = Known(known);
        if (renderer)
            RelearnRenderer(known);
        else
            renderer = LearnRenderer(known);
        return renderer;
    });
    QQuickWindow::setGraphicsApi(graph == SceneGraph::Software ? QSGRendererInterface::Software
                                                               : QSGRendererInterface::OpenGL);
    const auto reason = !renderer           ? std::string("as the settings ask")
                        : renderer->empty() ? std::string("there is no OpenGL")
                                            : fmt::format("OpenGL's renderer is \"{}\"", *renderer);
    EngineLog::Write(LogLevel::Message, fmt::format("Drawing with the {} scene graph: {}", NameOf(graph), reason));
    return graph;
}

std::string_view NameOf(SceneGraph graph) { return graph == SceneGraph::Software ? "software" : "OpenGL"; }

}  // namespace moonvale
