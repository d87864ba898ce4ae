#pragma once

#include <stdexcept>

namespace moonvale::ink {

/// Everything the runtime refuses: a damaged story or saved state, a fault in the script, a wrong call.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace moonvale::ink
