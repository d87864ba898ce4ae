#include <thread>

#include "platform/async/EventLoop.h"
#include "platform/async/FrameTimer.h"
#include "platform/device/Device.h"
#include "platform/device/ProtectedStorage.h"
#include "support/FrameTest.h"

namespace moonvale::test {
namespace {

/// The keychain answers through the toolkit's event loop, which steps the frames too.
class Keychain : public FrameTest {
protected:
    Keychain() {
        // The system's standard folders, inside the test's own.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            setenv(variable, (home / variable).c_str(), 1);
        Device::Configure({.language = "en", .seed = 1});
    }

    /// Runs `inside` while the real-time loop steps the frames, and answers how many frames began meanwhile.
    static std::int64_t FramesDuring(const std::function<void()>& inside) {
        const FrameTimer frames(1000);
        // Late enough that the timer is due the moment the toolkit is asked.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::int64_t before = FrameLoop::frameCount();
        inside();
        return FrameLoop::frameCount() - before;
    }
};

TEST_F(Keychain, IsAskedWithoutAFrameInBetweenAndKeepsTheSecret) {
    ASSERT_TRUE(Device::usesStandardFolders());
    std::string read;
    EXPECT_EQ(FramesDuring([&] {
                  ProtectedStorage::Write("test-entry", "secret");
                  read = ProtectedStorage::Read("test-entry");
              }),
              0);
    EXPECT_EQ(read, "secret");
    ProtectedStorage::Write("test-entry", "");
    EXPECT_EQ(ProtectedStorage::Read("test-entry"), "");
}

}  // namespace
}  // namespace moonvale::test
