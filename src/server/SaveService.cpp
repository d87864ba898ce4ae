#include "server/SaveService.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <charconv>

namespace moonvale::server {
namespace {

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
constexpr std::size_t MaxStateKeys = 10'000, MaxStateBytes = 4 << 20;
constexpr std::size_t MaxIdentifierLength = 256;
constexpr const char *DeviceChoice = "device", *ServiceChoice = "service";

std::string RandomText() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("No random numbers are available");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Hash(const std::string& text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

const std::string& Identifier(const Form& form, const std::string& name) {
    if (form[name].empty())
        throw Refusal::BadRequest("The form field '" + name + "' is empty");
    if (form[name].size() > MaxIdentifierLength)
        throw Refusal::TooLarge(fmt::format("The form field '{}' is longer than {} bytes", name, MaxIdentifierLength));
    return form[name];
}

std::int64_t LastStateId(const Form& form) {
    const std::string& text = form["lastStateId"];
    std::int64_t id = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (failure != std::errc() || end != text.data() + text.size())
        throw Refusal::BadRequest("'lastStateId' is not a number");
    return id;
}

void CheckSize(std::size_t keys, std::size_t bytes) {
    if (keys > MaxStateKeys || bytes > MaxStateBytes)
        throw Refusal::TooLarge(fmt::format("A state holds at most {} keys in {} bytes", MaxStateKeys, MaxStateBytes));
}

/// None when the form has no state, which only the calls that take one refuse.
Json SentState(const Form& form) {
    if (!form.fields.contains("state"))
        return nullptr;
    const std::string& text = form["state"];
    CheckSize(0, text.size());
    Json state = form.Parse("state");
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
    std::optional<Json> value = ParseJson(text);
    if (!value)
        throw std::runtime_error("A stored value is not JSON: " + text.substr(0, 100));
    return std::move(*value);
}

Refusal StateConflict() { return {409, "STATE_CONFLICT", "The state has changed since this device last saw it"}; }

}  // namespace

Json SaveService::Player::Describe() const {
    return {{"userId", userId}, {"playerState", state}, {"stateId", stateId}, {"unreadMessages", 0}, {"sn", nullptr}};
}

SaveService::SaveService(const std::filesystem::path& folder) : database_(folder / "saves.sqlite", Schema) {}

void SaveService::AddCalls(Calls& calls) {
    calls["/sync/install"] = [this](const Form& form) { return Install(form); };
    const std::map<std::string, Call> authorized{{"/sync/getState", &SaveService::GetState},
                                                 {"/sync/setState", &SaveService::SetState},
                                                 {"/sync/setPartialState", &SaveService::SetPartialState},
                                                 {"/sync/resolveStateConflict", &SaveService::ResolveStateConflict},
                                                 {"/sync/archiveMe", &SaveService::ArchiveMe}};
    for (const auto& [path, call] : authorized)
        calls[path] = std::bind_front(&SaveService::RunAuthorized, this, path, call);
}

Json SaveService::Install(const Form& form) {
    const std::string &deviceId = Identifier(form, "deviceId"), &requestId = Identifier(form, "_reqId");
    // A repeated install must get the same token, yet no token may be stored. So the kept answer holds a random seed
    // in its place, which only gives the token together with the request id, and that is not stored either.
    const auto tokenFrom = [&](const std::string& seed) { return Hash(seed + requestId); };

    Json answer = AnswerOnce({"/sync/install", deviceId, requestId}, [&](std::string& userId) -> Json {
        database_.Run("INSERT OR IGNORE INTO players VALUES (?, ?, 0, '{}')", {RandomText(), deviceId});
        const auto row =
            database_.Run("SELECT userId, stateId, state FROM players WHERE deviceId = ?", {deviceId}).at(0);
        const Player player{userId = row[0], std::stoll(row[1]), Stored(row[2])};
        const std::string seed = RandomText();
        // The newest install is the player's only one: the device id is the credential, and the last to show it wins.
        database_.Run("DELETE FROM tokens WHERE userId = ?", {userId});
        database_.Run("INSERT INTO tokens VALUES (?, ?)", {Hash(tokenFrom(seed)), userId});
        return {{"token", seed}, {"playerState", player.Describe()}};
    });
    answer["token"] = tokenFrom(answer["token"]);
    return answer;
}

Json SaveService::RunAuthorized(const std::string& path, Call call, const Form& form) {
    const std::string& token = form["orvToken"];
    // Read before the service is held, so that a large state holds up no other player.
    const bool takesState = call == &SaveService::SetState || call == &SaveService::SetPartialState;
    const Request request{form, takesState ? SentState(form) : Json()};
    Json answer = AnswerOnce({path, token, Identifier(form, "_reqId")}, [&](std::string& userId) {
        const std::string tokenHash = Hash(token);
        const auto rows = database_.Run(
            "SELECT userId, stateId, state FROM players JOIN tokens USING (userId) WHERE hash = ?", {tokenHash});
        if (rows.empty())
            throw Refusal(401, "WRONG_TOKEN", "The token is not known");
        return (this->*call)({userId = rows[0][0], std::stoll(rows[0][1]), Stored(rows[0][2]), tokenHash}, request);
    });
    if (answer.contains("token"))
        answer["token"] = token;
    return answer;
}

Json SaveService::GetState(const Player& player, const Request&) {
    return {{"token", ""}, {"playerState", player.Describe()}};
}

Json SaveService::SetState(const Player& player, const Request& request) {
    const Player device{player.userId, LastStateId(request.form), RequiredState(request.state)};
    if (device.stateId == player.stateId || player.stateId == 0)
        return {{"ifBindOk", Store(player, device.state)}, {"ifConflict", nullptr}};

    database_.Run("INSERT OR REPLACE INTO conflicts VALUES (?, ?, ?)",
                  {player.tokenHash, player.stateId, device.state.dump()});
    const Json choices{{DeviceChoice, device.Describe()}, {ServiceChoice, player.Describe()}};
    return {{"ifBindOk", nullptr}, {"ifConflict", {{"conflictChoices", choices}}}};
}

Json SaveService::SetPartialState(const Player& player, const Request& request) {
    const Json& changes = RequiredState(request.state);
    if (LastStateId(request.form) != player.stateId)
        throw StateConflict();
    if (player.stateId == 0 || changes.value("__version", "") != player.state.value("__version", ""))
        throw Refusal(409, "WRONG_STATE_VERSION", "There is no state of this version to add to");
    Json state = player.state;
    Merge(state, changes);
    return Store(player, state);
}

Json SaveService::ResolveStateConflict(const Player& player, const Request& request) {
    const std::string& choice = request.form["selectedStateId"];
    const auto rows = database_.Run("DELETE FROM conflicts WHERE tokenHash = ? RETURNING serviceStateId, deviceState",
                                    {player.tokenHash});
    if (rows.empty())
        throw Refusal(409, "NO_CONFLICT", "There is no conflict to resolve");

    const std::int64_t offeredStateId = std::stoll(rows[0][0]);
    if (choice == ServiceChoice)
        return {{"stateId", offeredStateId}};
    if (choice != DeviceChoice)
        throw Refusal::BadRequest("'selectedStateId' is not one of the choices");
    if (offeredStateId != player.stateId)
        throw StateConflict();
    return Store(player, Stored(rows[0][1]));
}

Json SaveService::ArchiveMe(const Player& player, const Request&) {
    database_.Run("DELETE FROM players WHERE userId = ?", {player.userId});
    database_.Run("DELETE FROM answers WHERE userId = ?", {player.userId});
    return Json::object();
}

Json SaveService::Store(const Player& player, const Json& state) {
    std::string text = state.dump();
    CheckSize(state.size(), text.size());
    database_.Run("UPDATE players SET stateId = ?, state = ? WHERE userId = ?",
                  {player.stateId + 1, std::move(text), player.userId});
    return {{"stateId", player.stateId + 1}};
}

Json SaveService::AnswerOnce(const std::vector<std::string>& request, const std::function<Json(std::string&)>& work) {
    std::string requestHash;
    for (const std::string& part : request)
        requestHash = Hash(requestHash + part);

    Json answer;
    const std::scoped_lock lock(mutex_);
    database_.Transaction([&] {
        if (const auto earlier = database_.Run("SELECT answer FROM answers WHERE requestHash = ?", {requestHash});
            !earlier.empty()) {
            answer = Stored(earlier[0][0]);
            return;
        }
        std::string userId;
        answer = work(userId);
        database_.Run("INSERT INTO answers VALUES (NULL, ?, ?, ?)", {requestHash, userId, answer.dump()});
        database_.Run(
            "DELETE FROM answers WHERE number IN "
            "(SELECT number FROM answers WHERE userId = ? ORDER BY number DESC LIMIT -1 OFFSET ?)",
            {userId, AnswersKept});
    });
    return answer;
}

}  // namespace moonvale::server
