#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moonvale::server {

/// One way of failing, and the requests it applies to.
struct Fault {
    enum class Kind {
        Status,      ///< the request is refused with `status`
        Drop,        ///< the connection breaks and the request has no effect
        DropAnswer,  ///< the request takes effect, then the connection breaks
        Stall,       ///< the answer never comes
        CutShort,    ///< the request takes effect, and the connection breaks halfway through the answer
        Corrupt,     ///< the answer is complete, with one byte changed
        Html,        ///< status 200 with a web page
        Empty,       ///< status 200 with no body
        Null,        ///< status 200 with the JSON null
    };
    static constexpr int Always = -1;

    Kind kind = Kind::Drop;
    /// Applies to the paths that contain this text; to all when it is empty.
    std::string path;
    int times = 1;
    /// Matching requests to let through first.
    int after = 0;
    int status = 503;

    /// Reads "KIND [PATH] [times N|always] [after N]", where KIND is a status number, drop, drop-answer, stall, cut,
    /// corrupt, html, empty or null. Throws `std::invalid_argument`.
    static Fault Parse(std::string_view description);
};

/// The faults that tests and scripts have switched on. Any thread may use it.
class Faults {
public:
    void Add(Fault fault);
    /// While the services are down, no request gets an answer, the reachability probe included.
    void SetDown(bool down);
    void Clear();

    /// Counts a request, and gives the first fault that strikes it.
    std::optional<Fault> Take(std::string_view path);

private:
    std::mutex mutex_;
    std::vector<Fault> faults_;
    bool down_ = false;
};

}  // namespace moonvale::server
