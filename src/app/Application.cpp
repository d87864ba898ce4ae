#include "app/Application.h"

#include <malloc.h>

#include "app/MainController.h"
#include "app/StorageProblem.h"
#include "frame/persistence/FileTransaction.h"
#include "lobby/startup/StartupWindows.h"
#include "platform/Log.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneGraph.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/RemoteLog.h"
#include "platform/tween/Tween.h"

namespace moonvale {
namespace {

// Pictures are decoded on worker threads. With an arena per thread glibc keeps what each of them has freed, and its
// growing mapping threshold soon puts whole pictures on those heaps, where they stay after release: some 20 MB in a
// chapter. One arena and a fixed threshold give a picture's memory back as soon as it is let go.
void KeepTheHeapsSmall() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

Application::Application(const LaunchOptions& options) {
    KeepTheHeapsSmall();
    Device::Configure(options.device);
    Scene::ForgetTheLastTap();
    // Without these folders the game cannot run; without the others it runs and keeps nothing.
    for (const auto& folder : {Device::homePath(), Device::serverPath()}) {
        if (!Device::IsWritable(folder)) {
            EngineLog::Error("Cannot write to " + folder.string());
            ShowStorageProblem(options.content, folder);
            return;
        }
    }
    PreloadFirstFrame();
    RemoteLog::Start();
    crashReports_ = CrashReporter::ReportUncaught();
    FileTransaction::FinishInterrupted();
    backend_.emplace(BackendOptions{.content = options.content,
                                    .live = options.live,
                                    .servers = options.servers,
                                    .recordRequests = options.recordRequests});
    mainController_ = std::make_shared<MainController>(options.debugTools);
    mainController_->Start();
    for (const auto& folder : {Device::persistentDataPath(), Device::cachePath(), Device::logsPath()}) {
        if (!Device::IsWritable(folder)) {
            EngineLog::Error("Cannot write to " + folder.string());
            WarnThatProgressIsNotKept(folder);
            break;
        }
    }
}

void Application::PrepareWindow(const LaunchOptions& options) {
    Device::Configure(options.device);
    UseSceneGraph(Device::Setting("GRAPHICS"), Device::cachePath() / "renderer");
}

Application::~Application() {
    // Nothing that is under way may go on in a game that is being taken apart.
    Tween::KillAll();
    FrameLoop::Reset();
    mainController_.reset();
    Facade::GetInstance().Clear();
    Scene::Clear();
    FrameLoop::Reset();
}

}  // namespace moonvale
