#include "app/Application.h"

#include "app/MainController.h"
#include "frame/persistence/FileTransaction.h"
#include "platform/async/FrameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/sdk/CrashReporter.h"
#include "platform/sdk/RemoteLog.h"
#include "platform/tween/Tween.h"

namespace moonvale {

Application::Application(const LaunchOptions& options) {
    Device::Configure(options.device);
    RemoteLog::Start();
    crashReports_ = CrashReporter::ReportUncaught();
    FileTransaction::FinishInterrupted();
    backend_.emplace(BackendOptions{.content = options.content,
                                    .live = options.live,
                                    .servers = options.servers,
                                    .recordRequests = options.recordRequests});
    mainController_ = std::make_shared<MainController>(options.debugTools);
    mainController_->Start();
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
