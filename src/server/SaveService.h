#pragma once

#include <mutex>
#include <optional>

#include "server/Api.h"
#include "server/Database.h"

namespace moonvale::server {

/// Keeps each player's progress (docs/services.md). A player is known by a device id, and gets a new token with every
/// install. Each write raises the state's id, and is only taken from a device that knew the id before it.
class SaveService {
public:
    explicit SaveService(const std::filesystem::path& folder);

    void AddCalls(Calls& calls);

private:
    struct Player {
        std::string userId;
        std::int64_t stateId = 0;
        Json state;
        std::string tokenHash;

        Json Describe() const;
    };
    /// A request, with the state that it sends already read: null when it sends none.
    struct Request {
        const Form& form;
        Json state;
    };
    using Call = Json (SaveService::*)(const Player&, const Request&);

    Json Install(const Form& form);
    Json RunAuthorized(const std::string& path, Call call, const Form& form);

    Json GetState(const Player& player, const Request& request);
    Json SetState(const Player& player, const Request& request);
    Json SetPartialState(const Player& player, const Request& request);
    Json ResolveStateConflict(const Player& player, const Request& request);
    Json ArchiveMe(const Player& player, const Request& request);

    /// Runs `work` in a transaction, unless this very request has been answered before. `work` names the player.
    Json AnswerOnce(const std::vector<std::string>& request, const std::function<Json(std::string& userId)>& work);
    Json Store(const Player& player, const Json& state);

    Database database_;
    /// Held for each request's transaction; the connection is shared by every thread of the services.
    std::mutex mutex_;
};

}  // namespace moonvale::server
