/*
 * Keeps players' states in SQLite and answers each request so that repeating it changes nothing
 * twice. Install and RunAuthorized both go through AnswerOnce, which looks for a kept answer,
 * finds the player, waits for the player's turn, looks again, reads the player and runs the call.
 * Apart from the player row that Install may add, the calls only queue their writes, and
 * AnswerOnce makes these in one transaction with the answer. Neither the tables nor the kept
 * answers hold a token, so the two callers put it into the answer afterwards.
 */
#include "server/SaveService.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>
#include <unordered_map>

namespace moonvale::server {
namespace {

// A state id of 0 marks a player who has saved nothing yet. A token has at most one conflict.
// Answers name their player without a reference, so they must be deleted separately from the
// player.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS players (
        userId TEXT PRIMARY KEY, deviceId TEXT NOT NULL UNIQUE, stateId INTEGER NOT NULL, state TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tokens (
        hash TEXT PRIMARY KEY, userId TEXT NOT NULL REFERENCES players ON DELETE CASCADE);
    CREATE TABLE IF NOT EXISTS conflicts (
        tokenHash TEXT PRIMARY KEY REFERENCES tokens ON DELETE CASCADE,
        serviceStateId INTEGER NOT NULL, deviceState TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS answers (
        number INTEGER PRIMARY KEY, requestHash TEXT NOT NULL UNIQUE, userId TEXT NOT NULL, answer TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS answersByPlayer ON answers (userId);)";

/// A client repeats a request within a minute, so only the latest answers to a player need keeping.
constexpr std::int64_t AnswersKept = 32;
/// Far above what the game keeps (a field of each saved record, an entry for each book and four of metadata), and low
/// enough that no state holds the service for long.
constexpr std::size_t MaxStateKeys = 10'000;
/// The game sends one request at a time, two devices of the same player two; more wait for nothing but each other.
constexpr std::size_t MaxRequestsUnderWay = 8;
// These are both the keys of the choices sent with a conflict and the values that
// 'selectedStateId' may take, so SetState and ResolveStateConflict must agree on them.
constexpr const char *DeviceChoice = "device", *ServiceChoice = "service";

std::string RandomText() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("No random numbers are available");
    // Each byte takes two digits, so 10 becomes "0a" and 16 bytes make 32 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// Gives 64 hex digits whatever the length of the text; AnswerOnce relies on this when it joins a
// hash and a text without a separator.
std::string Hash(const std::string& text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::int64_t LastStateId(const Form& form) {
    const std::string& text = form["lastStateId"];
    std::int64_t id = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
    // Both checks are needed: from_chars fails on an empty or overflowing number, but reads 12
    // from "12x" and merely stops before the end.
    if (failure != std::errc() || end != text.data() + text.size())
        throw Refusal::BadRequest("'lastStateId' is not a number");
    return id;
}

// The limits themselves are allowed: 10,000 keys pass and 10,001 do not. A caller that has not
// counted the keys yet gives 0 to check the bytes alone.
void CheckSize(std::size_t keys, std::size_t bytes) {
    if (keys > MaxStateKeys || bytes > MaxStateBytes)
        throw Refusal::TooLarge(fmt::format("A state holds at most {} keys in {} bytes", MaxStateKeys, MaxStateBytes));
}

/// None when the form has no state, which only the calls that take one refuse.
Json SentState(const Form& form) {
    if (!form.fields.contains("state"))
        return nullptr;
    const std::string& text = form["state"];
    // Checked before parsing, so that no work goes into a text that is too long. The keys can only
    // be counted afterwards.
    CheckSize(0, text.size());
    // The limit comes to 1 + 2 * 10,000 = 20,001 values: one for the object and two for each key
    // allowed.
    Json state = form.Parse("state", {.depth = 1, .values = 1 + 2 * MaxStateKeys});
    if (!state.is_object() || !std::ranges::all_of(state, &Json::is_string))
        throw Refusal::BadRequest("'state' is not an object of texts");
    CheckSize(state.size(), text.size());
    return state;
}

const Json& RequiredState(const Json& state) {
    if (state.is_null())
        throw Refusal::BadRequest("The form field 'state' is missing");
    return state;
}

/// What the service wrote itself.
Json Stored(const std::string& text) {
    // Text that does not parse here is a failure of the service and not of the client, so it is
    // not thrown as a Refusal.
    std::optional<Json> value = ParseJson(text);
    if (!value)
        throw std::runtime_error("A stored value is not JSON: " + text.substr(0, 100));
    return std::move(*value);
}

Refusal StateConflict() { return {409, "STATE_CONFLICT", "The state has changed since this device last saw it"}; }

std::optional<Json> Earlier(Database& database, const std::string& requestHash) {
    const auto rows = database.Run("SELECT answer FROM answers WHERE requestHash = ?", {requestHash});
    return rows.empty() ? std::nullopt : std::optional(Stored(rows[0][0]));
}

}  // namespace

class SaveService::Turns {
    struct Queue {
        std::mutex mutex;
        std::size_t underWay = 0;
    };
    // Guards the map and the counts in it. The mutex in each Queue is the one held while a request
    // runs.
    std::mutex mutex_;
    std::unordered_map<std::string, Queue> players_;

public:
    /// Held while a request of the player runs.
    class Turn {
    public:
        Turn(Turns& turns, const std::string& userId) : turns_(turns), userId_(userId) {
            {
                const std::scoped_lock lock(turns.mutex_);
                queue_ = &turns.players_[userId];
                // Checked before counting, because a constructor that throws gets no destructor
                // call to lower the count again. The running request counts too: with eight under
                // way, the ninth is refused.
                if (queue_->underWay >= MaxRequestsUnderWay)
                    throw Refusal(429, "TOO_MANY_REQUESTS", "This player has too many requests under way");
                ++queue_->underWay;
            }
            // Waits only after `turns.mutex_` is released, or one player's wait would hold up
            // everybody's requests. The count raised above keeps the queue from being erased
            // meanwhile.
            queue_->mutex.lock();
        }
        Turn(const Turn&) = delete;
        ~Turn() {
            // Unlocked first, since the erase below destroys this mutex. At a count of 0 nobody
            // holds it or waits for it, and the player's next request makes a new queue.
            queue_->mutex.unlock();
            const std::scoped_lock lock(turns_.mutex_);
            if (--queue_->underWay == 0)
                turns_.players_.erase(userId_);
        }

    private:
        Turns& turns_;
        std::string userId_;
        /// Stays in place while others are added, as long as a request of the player is under way.
        Queue* queue_ = nullptr;
    };
};

// This goes into answers to clients, so the token's hash is left out.
Json SaveService::Player::Describe() const {
    return {{"userId", userId}, {"playerState", state}, {"stateId", stateId}, {"unreadMessages", 0}, {"sn", nullptr}};
}

SaveService::SaveService(const std::filesystem::path& folder)
    : turns_(std::make_shared<Turns>()), connections_(folder / "saves.sqlite", Schema) {}

void SaveService::AddCalls(Calls& calls) {
    calls["/sync/install"] = [this](const Form& form) { return Install(form); };
    const std::map<std::string, Call> authorized{{"/sync/getState", &SaveService::GetState},
                                                 {"/sync/setState", &SaveService::SetState},
                                                 {"/sync/setPartialState", &SaveService::SetPartialState},
                                                 {"/sync/resolveStateConflict", &SaveService::ResolveStateConflict},
                                                 {"/sync/archiveMe", &SaveService::ArchiveMe}};
    // The path is bound as well because it is part of what tells requests apart in AnswerOnce.
    // `this` is a bare pointer, so the service must outlive the calls.
    for (const auto& [path, call] : authorized)
        calls[path] = std::bind_front(&SaveService::RunAuthorized, this, path, call);
}

Json SaveService::Install(const Form& form) {
    const std::string &deviceId = form.Identifier("deviceId"), &requestId = form.Identifier("_reqId");
    // A repeated install must get the same token, yet no token may be stored. So the kept answer holds a random seed
    // in its place, which only gives the token together with the request id, and that is not stored either.
    const auto tokenFrom = [&](const std::string& seed) { return Hash(seed + requestId); };

    const auto userOf = [&](Database& database) {
        const auto rows = database.Run("SELECT userId FROM players WHERE deviceId = ?", {deviceId});
        if (!rows.empty())
            return rows[0][0];
        // Two first installs of one device may both get here. The unique device id lets one insert
        // through and the other is ignored, so the id is read back rather than taken from
        // `userId`.
        std::string userId = RandomText();
        connections_.Write(database, [&] {
            database.Run("INSERT OR IGNORE INTO players VALUES (?, ?, 0, '{}')", {userId, deviceId});
        });
        return database.Run("SELECT userId FROM players WHERE deviceId = ?", {deviceId}).at(0)[0];
    };
    const auto load = [&](Database& database, const std::string& userId) {
        // The player may have been deleted while this request waited for its turn, and comes back with the same id.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto rows = database.Run("SELECT stateId, state FROM players WHERE userId = ? AND deviceId = ?",
                                           {userId, deviceId});
            if (!rows.empty())
                return Player{userId, std::stoll(rows[0][0]), Stored(rows[0][1])};
            connections_.Write(database, [&] {
                database.Run("INSERT OR IGNORE INTO players VALUES (?, ?, 0, '{}')", {userId, deviceId});
            });
        }
        // Reached when the inserts were ignored: after the deletion, another install gave the
        // device id to a player with a new id.
        throw std::runtime_error("Another player took the device id " + deviceId);
    };
    Json answer =
        AnswerOnce({"/sync/install", deviceId, requestId}, {userOf, load},
                   [&](Database&, const Player& player, Writes& writes) -> Json {
                       const std::string seed = RandomText();
                       // The newest install is the player's only one: the device id is the credential, and
                       // the last to show it wins.
                       writes.push_back([userId = player.userId, hash = Hash(tokenFrom(seed))](Database& database) {
                           database.Run("DELETE FROM tokens WHERE userId = ?", {userId});
                           database.Run("INSERT INTO tokens VALUES (?, ?)", {hash, userId});
                       });
                       // The seed stands under "token" only as far as the kept answer. The table
                       // has the hash of the token made from it.
                       return {{"token", seed}, {"playerState", player.Describe()}};
                   });
    // Works alike for a new answer and a kept one: the same seed and request id give the same
    // token.
    answer["token"] = tokenFrom(answer["token"]);
    return answer;
}

Json SaveService::RunAuthorized(const std::string& path, Call call, const Form& form) {
    const std::string& token = form["orvToken"];
    const std::string tokenHash = Hash(token);
    // Read in the player's turn, so that requests that wait for it hold only their text.
    const bool takesState = call == &SaveService::SetState || call == &SaveService::SetPartialState;
    if (takesState && form.fields.contains("state"))
        CheckSize(0, form["state"].size());
    // Filled by `load`, which AnswerOnce runs once and before the work that moves it out.
    Json sent;
    const auto userOf = [&](Database& database) {
        const auto rows = database.Run("SELECT userId FROM tokens WHERE hash = ?", {tokenHash});
        if (rows.empty())
            throw Refusal(401, "WRONG_TOKEN", "The token is not known");
        return rows[0][0];
    };
    // Another install may have taken the token's place meanwhile.
    const auto load = [&](Database& database, const std::string& userId) {
        // Finds the player only while the token still belongs to the id whose turn was taken.
        const auto rows =
            database.Run("SELECT stateId, state FROM players JOIN tokens USING (userId) WHERE hash = ? AND userId = ?",
                         {tokenHash, userId});
        if (rows.empty())
            throw Refusal(401, "WRONG_TOKEN", "The token is not known");
        sent = takesState ? SentState(form) : Json();
        return Player{userId, std::stoll(rows[0][0]), Stored(rows[0][1]), tokenHash};
    };
    // The same request id under another path or token is a new request. The other fields are not
    // part of the key, so a repeat gets the first answer whatever they hold.
    Json answer = AnswerOnce({path, token, form.Identifier("_reqId")}, {userOf, load},
                             [&](Database& database, const Player& player, Writes& writes) {
                                 return (this->*call)(database, player, {form, std::move(sent), writes});
                             });
    // The kept answer has an empty text here, so that no token is stored.
    if (answer.contains("token"))
        answer["token"] = token;
    return answer;
}

Json SaveService::GetState(Database&, const Player& player, const Request&) {
    return {{"token", ""}, {"playerState", player.Describe()}};
}

Json SaveService::SetState(Database&, const Player& player, const Request& request) {
    const Player device{player.userId, LastStateId(request.form), RequiredState(request.state)};
    // At 0 there is no saved state to lose, so any last id will do. Otherwise the ids must match:
    // with the service at 5, a device that last saw 5 stores state 6, and one that last saw 4 gets
    // a conflict.
    if (device.stateId == player.stateId || player.stateId == 0)
        return {{"ifBindOk", Store(request.writes, player, device.state)}, {"ifConflict", nullptr}};

    // Sets the device's state aside with the service's current id, since the call that resolves
    // the conflict reads only a choice from its form. A newer conflict of the same token replaces
    // it.
    request.writes.push_back(
        [tokenHash = player.tokenHash, stateId = player.stateId, state = device.state.dump()](Database& database) {
            database.Run("INSERT OR REPLACE INTO conflicts VALUES (?, ?, ?)", {tokenHash, stateId, state});
        });
    const Json choices{{DeviceChoice, device.Describe()}, {ServiceChoice, player.Describe()}};
    return {{"ifBindOk", nullptr}, {"ifConflict", {{"conflictChoices", choices}}}};
}

Json SaveService::SetPartialState(Database&, const Player& player, const Request& request) {
    const Json& changes = RequiredState(request.state);
    if (LastStateId(request.form) != player.stateId)
        throw StateConflict();
    // A state without "__version" counts as having an empty one, so two such states match.
    if (player.stateId == 0 || changes.value("__version", "") != player.state.value("__version", ""))
        throw Refusal(409, "WRONG_STATE_VERSION", "There is no state of this version to add to");
    Json state = player.state;
    Merge(state, changes);
    // Store checks the size again, as a small change can take the merged state over the limit.
    return Store(request.writes, player, state);
}

Json SaveService::ResolveStateConflict(Database& database, const Player& player, const Request& request) {
    const std::string& choice = request.form["selectedStateId"];
    // No other request of the player changes the conflict meanwhile.
    const auto rows =
        database.Run("SELECT serviceStateId, deviceState FROM conflicts WHERE tokenHash = ?", {player.tokenHash});
    if (rows.empty())
        throw Refusal(409, "NO_CONFLICT", "There is no conflict to resolve");
    // Queued before the choice is looked at, yet made only if the call returns. A wrong choice or
    // a changed state throws, and the conflict stays for another try.
    request.writes.push_back([tokenHash = player.tokenHash](Database& database) {
        database.Run("DELETE FROM conflicts WHERE tokenHash = ?", {tokenHash});
    });

    const std::int64_t offeredStateId = std::stoll(rows[0][0]);
    // Leaves the state alone and gives the id offered with the conflict, not the current one. If 5
    // was offered and the state is now at 7, the device's next write from 5 meets a new conflict
    // instead of replacing 7.
    if (choice == ServiceChoice)
        return {{"stateId", offeredStateId}};
    if (choice != DeviceChoice)
        throw Refusal::BadRequest("'selectedStateId' is not one of the choices");
    // The choice was between the two states offered. If the service has gone from 5 to 6 since,
    // storing the device's state would drop one that was not among them.
    if (offeredStateId != player.stateId)
        throw StateConflict();
    return Store(request.writes, player, Stored(rows[0][1]));
}

Json SaveService::ArchiveMe(Database&, const Player& player, const Request& request) {
    // AnswerOnce adds this call's own answer after these deletions, so a repeat is still answered
    // once the player is gone.
    request.writes.push_back([userId = player.userId](Database& database) {
        database.Run("DELETE FROM players WHERE userId = ?", {userId});
        database.Run("DELETE FROM answers WHERE userId = ?", {userId});
    });
    return Json::object();
}

Json SaveService::Store(Writes& writes, const Player& player, const Json& state) {
    std::string text = state.dump();
    CheckSize(state.size(), text.size());
    // The new id is worked out before the transaction and still holds in it, because the player's
    // turn lasts until the writes are made.
    writes.push_back(
        [userId = player.userId, stateId = player.stateId + 1, text = std::move(text)](Database& database) {
            database.Run("UPDATE players SET stateId = ?, state = ? WHERE userId = ?", {stateId, text, userId});
        });
    return {{"stateId", player.stateId + 1}};
}

Json SaveService::AnswerOnce(const std::vector<std::string>& request, const Finding& finding, const Work& work) {
    std::string requestHash;
    // Chained so that the borders between the parts count: "ab", "c" and "a", "bc" give different
    // hashes, though they join to the same text.
    for (const std::string& part : request)
        requestHash = Hash(requestHash + part);

    const DatabasePool::Lease database = connections_.Take();
    // Comes before the player is looked for, so a repeat is answered even if its token has been
    // replaced since.
    if (std::optional<Json> earlier = Earlier(*database, requestHash))
        return std::move(*earlier);
    const std::string userId = finding.userOf(*database);
    // Held until the function returns, past the transaction, so that the player's next request
    // reads what this one wrote.
    const Turns::Turn turn(*turns_, userId);
    // The same request may have come twice at once, and been answered while this one waited.
    if (std::optional<Json> earlier = Earlier(*database, requestHash))
        return std::move(*earlier);
    const Player player = finding.load(*database, userId);

    // Only the writes wait for the other writers, and hold them up.
    Writes writes;
    // A refusal thrown here skips the transaction: nothing changes and no answer is kept, so the
    // same request sent again is worked out afresh.
    const Json answer = work(*database, player, writes);
    const std::string answerText = answer.dump();
    // The changes and the answer are made together. If only the changes were kept, a repeat would
    // make them a second time.
    connections_.Write(*database, [&] {
        for (const auto& write : writes)
            write(*database);
        // For NULL, SQLite picks a number above the highest in the table, so among the kept
        // answers a higher number is a later one.
        database->Run("INSERT INTO answers VALUES (NULL, ?, ?, ?)", {requestHash, userId, answerText});
        // Passes over the player's newest 32 answers and deletes the rest: with 33, the one with
        // the lowest number goes. LIMIT -1 sets no limit, and is there because SQLite takes an
        // OFFSET only after a LIMIT.
        database->Run(
            "DELETE FROM answers WHERE number IN "
            "(SELECT number FROM answers WHERE userId = ? ORDER BY number DESC LIMIT -1 OFFSET ?)",
            {userId, AnswersKept});
    });
    return answer;
}

}  // namespace moonvale::server
