/*
 * Starts the local services for a test and registers the proxies that talk to them, then hands out
 * the requests they have recorded.
 */
#include "support/BackendTest.h"

#include "backend/config/ConfigServerDataProxy.h"
#include "backend/config/TimeServerProxy.h"
#include "backend/content/LoadingProgressTrackerProxy.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "platform/device/Files.h"

namespace moonvale::test {

void BackendTest::StartBackend(const Json& live, const std::filesystem::path& library) {
    // The backend is given the file's path rather than the settings, so the file has to be written
    // first.
    WriteFileAtomically(home / "live.json", DumpJson(live));
    backend_ = std::make_unique<Backend>(BackendOptions{library, home / "live.json", {}, true});
    facade.Register<LoadingProgressTrackerProxy>();
    facade.Register<RuntimeAssetManagementHelperProxy>("PROD");
    facade.Register<ConfigServerDataProxy>("Android", "PROD", "Android|1.0.0");
    Await(facade.Register<TimeServerProxy>()->Initialize());
}

std::vector<server::RecordedRequest> BackendTest::TakeRequests(std::string_view part) const {
    auto requests = services().TakeRequests();
    // `part` may match anywhere in the path; an empty one keeps every request.
    std::erase_if(requests, [&](const auto& request) { return request.path.find(part) == std::string::npos; });
    return requests;
}

}  // namespace moonvale::test
