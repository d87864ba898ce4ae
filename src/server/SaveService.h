#pragma once

#include <memory>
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
    /// What a request changes, made in one transaction once it has been worked out.
    using Writes = std::vector<std::function<void(Database&)>>;
    /// A request, with the state that it sends already read: null when it sends none.
    struct Request {
        const Form& form;
        Json state;
        Writes& writes;
    };
    using Call = Json (SaveService::*)(Database&, const Player&, const Request&);
    using Work = std::function<Json(Database&, const Player&, Writes&)>;

    Json Install(const Form& form);
    Json RunAuthorized(const std::string& path, Call call, const Form& form);

    Json GetState(Database& database, const Player& player, const Request& request);
    Json SetState(Database& database, const Player& player, const Request& request);
    Json SetPartialState(Database& database, const Player& player, const Request& request);
    Json ResolveStateConflict(Database& database, const Player& player, const Request& request);
    Json ArchiveMe(Database& database, const Player& player, const Request& request);

    /// How a request finds its player: `userOf` gives the player's id, and `load` reads the player in its turn.
    struct Finding {
        std::function<std::string(Database&)> userOf;
        std::function<Player(Database&, const std::string& userId)> load;
    };
    /// Unless this very request has been answered before, finds its player, waits for the player's turn, runs
    /// `work` and makes its writes in a transaction.
    Json AnswerOnce(const std::vector<std::string>& request, const Finding& finding, const Work& work);
    static Json Store(Writes& writes, const Player& player, const Json& state);

    /// The requests of one player run one at a time, in the order they arrive, and those of others beside them.
    class Turns;
    std::shared_ptr<Turns> turns_;
    DatabasePool connections_;
};

}  // namespace moonvale::server
