#include "frame/persistence/StorageFileProxy.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/device/Files.h"
#include "support/Folders.h"

namespace moonvale::test {
namespace {

using testing::HasSubstr;

struct PurseVO {
    int coins = 5;
};
BOOST_DESCRIBE_STRUCT(PurseVO, (), (coins))

class PurseProxy final : public StorageFileProxy<PurseVO> {
public:
    PurseProxy() : StorageFileProxy(Facade::GetInstance(), "PurseProxy") { LoadOrCreate(); }

    std::filesystem::path GetFilePath() const override { return GetPath("folder/purse"); }
    void OnSaved() override { hooks += "saved "; }
    void OnLoaded() override { hooks += "loaded "; }

    std::string hooks;
};

class StateFile : public testing::Test {
protected:
    StateFile() { Device::Configure({.home = home.path()}); }

    TemporaryFolder home;
    std::filesystem::path file = home / "data/folder/purse";
};

TEST_F(StateFile, IsCreatedWithDefaultsSavedAndReset) {
    PurseProxy purse;
    EXPECT_EQ(ReadFile(file), "eyJjb2lucyI6NX0=");
    EXPECT_EQ(purse.hooks, "loaded ");

    purse.data.coins = 8;
    purse.Save();
    EXPECT_EQ(PurseProxy().data.coins, 8);
    purse.Reset();
    EXPECT_EQ(PurseProxy().data.coins, 5);
    EXPECT_EQ(purse.hooks, "loaded saved saved ");
}

TEST_F(StateFile, WhenDamagedIsKeptAsideAndReported) {
    const std::vector<std::string> damaged{"",
                                           "eyJjb2lucyI6O",
                                           "not base64!",
                                           Base64Encode("{\"coins\":"),
                                           Base64Encode(R"({"coins":[]})"),
                                           Base64Encode("null")};
    for (const auto& content : damaged) {
        WriteFileAtomically(file, content);
        EXPECT_EQ(PurseProxy().data.coins, 5) << content;
    }

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry != file)
            kept.push_back(ReadFile(entry));
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
    EXPECT_THAT(ReadFile(home / "logs/game.log"), HasSubstr("error: [Tolva] The file purse is damaged"));
    EXPECT_THAT(ReadFile(home / "logs/crashes.log"), HasSubstr("handled"));
}

TEST_F(StateFile, KeepsItsOldContentWhenTheDiskFillsDuringAWrite) {
    PurseProxy purse;
    purse.data.coins = 8;
    purse.Save();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{4, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    purse.data.coins = 9;
    purse.Save();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(PurseProxy().data.coins, 8);
}

}  // namespace
}  // namespace moonvale::test
