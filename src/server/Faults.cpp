/*
 * Decides which requests are to fail, and how. Parse turns a line of text into a fault, Add puts
 * it in a list, and Take is asked once per request and uses up the counters of the faults it
 * passes. One mutex guards the list and the down switch, so the counts hold across threads.
 */
#include "server/Faults.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace moonvale::server {

Fault Fault::Parse(std::string_view description) {
    static const std::map<std::string, Kind> kinds{{"drop", Kind::Drop},       {"drop-answer", Kind::DropAnswer},
                                                   {"stall", Kind::Stall},     {"cut", Kind::CutShort},
                                                   {"corrupt", Kind::Corrupt}, {"html", Kind::Html},
                                                   {"empty", Kind::Empty},     {"null", Kind::Null}};
    const auto require = [&](bool isUnderstood) {
        if (!isUnderstood)
            throw std::invalid_argument("Not a fault: '" + std::string(description) +
                                        "'; expected KIND [PATH] [times N|always] [after N]");
    };

    // For example, "503 /login times 2 after 1" lets the first request whose path contains
    // "/login" through, then refuses two with status 503.
    Fault fault;
    std::istringstream words{std::string(description)};
    std::string word;
    words >> word;
    if (kinds.contains(word)) {
        fault.kind = kinds.at(word);
    } else {
        fault.kind = Kind::Status;
        // An empty description ends up here as well, and is refused because no number can be read
        // from it.
        require(std::istringstream(word) >> fault.status && fault.status >= 400 && fault.status <= 999);
    }
    while (words >> word) {
        if (word == "always") {
            fault.times = Always;
        } else if (word == "times") {
            require(words >> fault.times && fault.times > 0);
        } else if (word == "after") {
            require(words >> fault.after && fault.after >= 0);
        } else {
            // Any word that is not a keyword is taken as the path, so a second one is an error.
            require(fault.path.empty());
            fault.path = word;
        }
    }
    return fault;
}

void Faults::Add(Fault fault) {
    const std::scoped_lock lock(mutex_);
    faults_.push_back(std::move(fault));
}

void Faults::SetDown(bool down) {
    const std::scoped_lock lock(mutex_);
    down_ = down;
}

void Faults::Clear() {
    const std::scoped_lock lock(mutex_);
    faults_.clear();
    down_ = false;
}

std::optional<Fault> Faults::Take(std::string_view path) {
    const std::scoped_lock lock(mutex_);
    // While down, requests leave the counters of the listed faults untouched.
    if (down_)
        return Fault{.kind = Fault::Kind::Drop};
    for (Fault& fault : faults_) {
        // A spent fault stays in the list with no times left until Clear. An empty path is found
        // in every path, so it matches all.
        if (fault.times == 0 || path.find(fault.path) == std::string_view::npos)
            continue;
        // A request let through here still goes on to the later faults, one of which may strike
        // it. With `after` 2 and `times` 1, the third matching request is struck and the fourth
        // passes.
        if (fault.after > 0) {
            --fault.after;
            continue;
        }
        if (fault.times != Fault::Always)
            --fault.times;
        return fault;
    }
    return std::nullopt;
}

}  // namespace moonvale::server
