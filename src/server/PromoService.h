#pragma once

#include <mutex>

#include "server/Api.h"
#include "server/Database.h"
#include "server/LiveSettings.h"

namespace moonvale::server {

/// Grants each of the live settings' promo codes once. A request that is repeated under its id, because its answer was
/// lost, is answered as the first time.
class PromoService {
public:
    /// `live` must outlive the service.
    PromoService(const std::filesystem::path& folder, const LiveSettings& live);

    void AddCalls(Calls& calls);

private:
    Json Consume(const Form& form);

    Database database_;
    std::mutex mutex_;
    const LiveSettings& live_;
};

}  // namespace moonvale::server
