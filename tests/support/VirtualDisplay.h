#pragma once

#include <sys/types.h>

namespace moonvale::test {

/// A display of the test's own, where a window is drawn as a player's is, by OpenGL.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool isUp() const { return isUp_; }

private:
    pid_t server_ = -1;
    bool isUp_ = false;
};

}  // namespace moonvale::test
