/*
 * Tests how state files survive damage, a full disk, failed transactions and a kill, using real
 * files in a temporary home folder. A small proxy holding one number is the subject. Its
 * constructor loads the file, so a fresh PurseProxy() in a check shows what the storage layer
 * would read now, changes not yet on disk included, while ReadFile shows the bytes really on the
 * disk. Transactions collect changes and write them when the outermost one ends.
 */
#include "frame/persistence/StorageFileProxy.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "frame/common/Tolva.h"
#include "frame/persistence/FileTransaction.h"
#include "platform/device/Files.h"
#include "support/Folders.h"

namespace moonvale::test {
namespace {

using testing::HasSubstr;

struct PurseVO {
    // The default is what a new, reset or damaged file gives, so the tests save other numbers to
    // tell the cases apart.
    int coins = 5;
};
BOOST_DESCRIBE_STRUCT(PurseVO, (), (coins))

class PurseProxy final : public StorageFileProxy<PurseVO> {
public:
    // Loading is started here and not in the base constructor, because GetFilePath and OnLoaded
    // would not yet resolve to the overrides there, and hooks would not yet exist.
    PurseProxy() : StorageFileProxy(Facade::GetInstance(), "PurseProxy") { LoadOrCreate(); }

    std::filesystem::path GetFilePath() const override { return GetPath("folder/purse"); }
    void OnSaved() override { hooks += "saved "; }
    void OnLoaded() override { hooks += "loaded "; }

    std::string hooks;
};

class StateFile : public testing::Test {
protected:
    // Members are initialised before this body runs, so home already exists. The proxies built in
    // the tests take their paths from this setting.
    StateFile() { Device::Configure({.home = home.path()}); }
    // The hook is static and may hold references to a finished test's locals, so it has to be
    // cleared before the next test writes.
    ~StateFile() override { FileHandling::SetBeforeDiskChange({}); }

    TemporaryFolder home;
    std::filesystem::path file = home / "data/folder/purse";
};

TEST_F(StateFile, IsCreatedWithDefaultsSavedAndReset) {
    PurseProxy purse;
    EXPECT_EQ(ReadFile(file), "eyJjb2lucyI6NX0=");
    // Creating the file from defaults counts as a load and not as a save. Below, Save and Reset
    // add one saved each; the temporary proxies write to their own hooks.
    EXPECT_EQ(purse.hooks, "loaded ");

    purse.data.coins = 8;
    purse.Save();
    EXPECT_EQ(PurseProxy().data.coins, 8);
    purse.Reset();
    EXPECT_EQ(PurseProxy().data.coins, 5);
    EXPECT_EQ(purse.hooks, "loaded saved saved ");
}

TEST_F(StateFile, WhenDamagedIsKeptAsideAndReported) {
    // The texts fail at different stages: some cannot be decoded, some are broken JSON, and the
    // last two are valid JSON of the wrong shape. They all differ, so the comparison below can
    // tell which were kept.
    const std::vector<std::string> damaged{"",
                                           "eyJjb2lucyI6O",
                                           "not base64!",
                                           Base64Encode("{\"coins\":"),
                                           Base64Encode(R"({"coins":[]})"),
                                           Base64Encode("null")};
    for (const auto& content : damaged) {
        WriteFileAtomically(file, content);
        // Loading moves the damaged file aside and creates a new one, which the next round
        // overwrites.
        EXPECT_EQ(PurseProxy().data.coins, 5) << content;
    }

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry != file)
            kept.push_back(ReadFile(entry));
    // The damaged files lie together in one folder, so each needs a name of its own or a later one
    // would replace an earlier one.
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
    // Allows 4 bytes per file, so that the write breaks off partway. The hard limit stays as it
    // was, because an ordinary process could not raise it again.
    const rlimit full{4, usual.rlim_max};
    // Passing the limit raises this signal, which by default ends the process; once ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    purse.data.coins = 9;
    purse.Save();
    // Comes before the checks because the limit holds for whatever file this process writes, a
    // redirected test report included.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(PurseProxy().data.coins, 8);
}

TEST_F(StateFile, ATransactionLeavesAllOfItsChangesOrNone) {
    PurseProxy purse;
    // An ordinary file where the receipt needs a folder, so writing the receipt is bound to fail.
    const auto obstacle = home / "data/a";
    const auto receipt = obstacle / "receipt";
    const auto offer = home / "data/offer";
    WriteFileAtomically(obstacle, "");
    WriteFileAtomically(offer, "");
    const auto before = ReadFile(file);
    {
        // The receipt, written first, fails; the folder as it is then is what a kill would leave.
        const auto kill = Tolva::logMessageReceived().Connect([&](LogLevel, std::string_view, std::string_view) {
            std::filesystem::copy(home / "data", home / "killed", std::filesystem::copy_options::recursive);
        });
        const FileTransaction purchase;
        purse.data.coins = 1;
        purse.Save();
        {
            // The end of a nested transaction writes nothing; its changes join those of the outer
            // one.
            const FileTransaction nested;
            FileHandling::SaveObjectToFile(receipt, PurseVO{4});
            FileHandling::DeleteFileIfExists(offer);
        }
        // Reads through the storage layer already see the pending changes, the deletion included,
        // while the file itself is untouched.
        EXPECT_EQ(PurseProxy().data.coins, 1);
        EXPECT_FALSE(FileHandling::CreateObjectFromFileIfExists<PurseVO>(offer));
        EXPECT_EQ(ReadFile(file), before);
    }
    // Brings back the folder as it was at the failure, with the purse still old, and clears the
    // obstacle so that the receipt can be written this time.
    std::filesystem::remove_all(home / "data");
    std::filesystem::rename(home / "killed", home / "data");
    std::filesystem::remove(obstacle);
    ASSERT_EQ(ReadFile(file), before);

    FileTransaction::FinishInterrupted();
    EXPECT_EQ(PurseProxy().data.coins, 1);
    EXPECT_TRUE(std::filesystem::exists(receipt));
    EXPECT_FALSE(std::filesystem::exists(offer));

    // A finished transaction must not be repeated: if its record were still there, the second call
    // would turn the 5 back into 1.
    purse.Reset();
    FileTransaction::FinishInterrupted();
    EXPECT_EQ(PurseProxy().data.coins, 5);
}

TEST_F(StateFile, ATransactionThatEndsByAnExceptionWritesNothingAndTakesItsRecordsBack) {
    PurseProxy purse;
    const auto receipt = home / "data/receipt";
    const auto refuse = [](const char* why) { throw std::runtime_error(why); };
    try {
        const FileTransaction purchase;
        purse.data.coins = 1;
        purse.Save();
        try {
            const FileTransaction nested;
            purse.data.coins = 0;
            purse.Save();
            FileHandling::SaveObjectToFile(receipt, PurseVO{4});
            refuse("the nested one fails");
        } catch (const std::runtime_error&) {
        }
        // The proxy's memory is rolled back along with the file, to the 1 saved before the nested
        // transaction began and not to the 5 on disk. The outer one then takes it back to 5.
        EXPECT_EQ(purse.data.coins, 1);
        EXPECT_FALSE(FileHandling::CreateObjectFromFileIfExists<PurseVO>(receipt));
        // Saved after the nested failure, to show that the outer transaction is still collecting
        // and drops this too.
        FileHandling::SaveObjectToFile(receipt, PurseVO{3});
        refuse("then the outer one");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(purse.data.coins, 5);
    EXPECT_EQ(PurseProxy().data.coins, 5);
    EXPECT_FALSE(std::filesystem::exists(receipt));
    EXPECT_FALSE(std::filesystem::exists(home / "data/transaction"));
}

TEST_F(StateFile, ChangesThatCouldNotAllBeWrittenWaitAndReachTheDiskBeforeAnyLaterOne) {
    PurseProxy purse;
    const auto before = ReadFile(file);
    const auto receipt = home / "data/receipt";
    const auto later = home / "data/later";
    bool full = false;
    FileHandling::SetBeforeDiskChange([&](const std::filesystem::path& path) {
        // Lets only the transaction's own record through: the purchase is noted on disk, but none
        // of its target files can be changed.
        if (full && path.filename() != "transaction")
            throw std::runtime_error("The disk is full");
    });
    full = true;
    {
        const FileTransaction purchase;
        purse.data.coins = 1;
        purse.Save();
        FileHandling::SaveObjectToFile(receipt, PurseVO{4});
    }
    // Outside any transaction, yet it has to queue behind the waiting changes instead of
    // overtaking them.
    FileHandling::SaveObjectToFile(later, PurseVO{7});
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(later));
    EXPECT_EQ(PurseProxy().data.coins, 1) << "reads see what waits";

    full = false;
    purse.data.coins = 2;
    // The first save with room again writes what waits and then its own change. In the other order
    // the waiting 1 would overwrite the 2.
    purse.Save();
    EXPECT_EQ(FileHandling::CreateObjectFromFileIfExists<PurseVO>(receipt)->coins, 4);
    EXPECT_EQ(FileHandling::CreateObjectFromFileIfExists<PurseVO>(later)->coins, 7);
    EXPECT_EQ(ReadFile(file), Base64Encode(R"({"coins":2})"));
    EXPECT_FALSE(std::filesystem::exists(home / "data/transaction"));
}

}  // namespace
}  // namespace moonvale::test
