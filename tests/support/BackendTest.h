#pragma once

#include "backend/Backend.h"
#include "platform/json/Json.h"
#include "support/FrameTest.h"

namespace moonvale::test {

/// A `FrameTest` with the real local services on loopback.
class BackendTest : public FrameTest {
protected:
    /// Starts the services with these live settings, on the sample library unless another is given, and registers the
    /// configuration, the clock, the progress tracker and the package manager.
    void StartBackend(const Json& live = Json::object(), const std::filesystem::path& library = {});

    server::LocalServices& services() const { return backend_->localServices(); }
    /// In the words of `server::Fault::Parse`.
    void Inject(std::string_view fault) const { services().faults().Add(server::Fault::Parse(fault)); }
    /// The requests since the last call whose path contains `part`.
    std::vector<server::RecordedRequest> TakeRequests(std::string_view part) const;

private:
    std::unique_ptr<Backend> backend_;
};

}  // namespace moonvale::test
