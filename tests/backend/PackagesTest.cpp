/*
 * Follows asset packages from a library folder through the test backend into the cache and out
 * again as opened bundles. Publish writes a package and its manifest, Read loads it through the
 * game's own proxy, and Downloads and IsCached tell where the bytes came from. Versions are told
 * apart by the hash of the packed bytes, which also decides whether a download or a cached file is
 * accepted. Further tests cover progress, shipped packages, deletion by language, and the bounds
 * on names and unpacked size.
 */
#include <zip.h>

#include "backend/content/BundleApiLocalServerHelper.h"
#include "backend/content/CacheCommands.h"
#include "backend/content/LoadingProgressTrackerProxy.h"
#include "backend/content/Manifests.h"
#include "backend/content/RuntimeAssetManagementHelperProxy.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "support/BackendTest.h"

namespace moonvale::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// The package with one more entry of `size` blanks, which its index does not name.
std::string WithEntry(const std::string& package, const char* name, std::size_t size) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder / "package.zip";
    WriteFileAtomically(file, package);
    zip_t* archive = zip_open(file.c_str(), 0, nullptr);
    EXPECT_TRUE(archive);
    // Must live until zip_close: libzip does not copy this buffer and reads it when the archive is
    // written.
    const std::string blanks(size, ' ');
    zip_file_add(archive, name, zip_source_buffer(archive, blanks.data(), blanks.size(), 0), 0);
    EXPECT_EQ(zip_close(archive), 0);
    return ReadFile(file);
}

class Packages : public BackendTest {
protected:
    Packages() {
        // The library folder is made first, because the backend is started on it.
        create_directories(home / "library/resources");
        StartBackend(Json::object(), home / "library");
    }

    /// Puts a package of one text into the library, and gives its hash.
    std::string Publish(const std::string& name, const std::string& text, const std::string& asset = "text") {
        // The hash covers the packed bytes, not the text, so it can be compared with a download
        // before unpacking.
        const std::string bytes = PackageArchive::Write({{asset, "text", text}}), hash = PackageArchive::Hash(bytes);
        WriteFileAtomically(folder / name, bytes);
        WriteFileAtomically(folder / (name + ".manifest"), "  AssetFileHash:\n\n    Hash: " + hash + "\n");
        return hash;
    }

    std::string Read(const std::string& name) {
        // The bundle is released when the call returns. One left open would be handed out again by
        // the next load, even if a newer version had been published.
        return ScopedAssetBundle(Await(packages()->LoadAndReturnBundle(name)))->LoadFirstText();
    }
    // Taking the requests removes them, so this counts the downloads since the last call.
    std::size_t Downloads() { return TakeRequests("/content").size(); }
    Checked<RuntimeAssetManagementHelperProxy> packages() { return GetRuntimeAssetManagementHelperProxy(facade); }
    static bool IsCached(const std::string& name) { return !PackageCache().GetCachedVersions(name).empty(); }

    const fs::path folder = home / "library/assetbundles/android";
};

TEST_F(Packages, EachVersionIsDownloadedOnce) {
    Publish("a/b", "one");
    EXPECT_EQ(Await(packages()->EnsureLatestVersion("a/b")).downloadedBytes, file_size(folder / "a/b"));
    // Closes the bundle, so that the next call has to find it in the cache. Zero downloaded bytes
    // then prove that it did.
    packages()->GetAssetBundleOrNull("a/b")->Unload();
    EXPECT_EQ(Await(packages()->EnsureLatestVersion("a/b")).downloadedBytes, 0);
    EXPECT_EQ(Downloads(), 1);

    const std::string hash = Publish("a/b", "two");
    // EnsureLatestVersion left the old version open, so this read still gets it. Its release at
    // the end of the read lets the next one open "two".
    EXPECT_EQ(Read("a/b"), "one") << "a package that is open stays as it is";
    EXPECT_EQ(Read("a/b"), "two");
    EXPECT_EQ(Read("a/b"), "two");
    EXPECT_EQ(Downloads(), 1);
    // Storing the new version has removed the old one.
    EXPECT_THAT(PackageCache().GetCachedVersions("a/b"), ElementsAre(hash));

    services().faults().SetDown(true);
    // With the server down, the cached version opens without a listing. A package that was never
    // cached gives null, not an exception.
    EXPECT_EQ(Await(packages()->LoadLastCachedVersionOrNull("a/b"))->LoadFirstText(), "two");
    EXPECT_FALSE(Await(packages()->LoadLastCachedVersionOrNull("never")));
}

TEST_F(Packages, OnlyAWholeAndTrueDownloadEntersTheCache) {
    const std::string hash = Publish("a", "one");
    for (const char* fault : {"cut", "corrupt", "html", "empty", "drop"})
        Inject(std::string(fault) + " /content");
    EXPECT_ANY_THROW(Read("a"));
    // One read makes five attempts, one for each fault above. With the faults used up, the next
    // read succeeds.
    EXPECT_EQ(Downloads(), 5);
    EXPECT_FALSE(IsCached("a"));
    EXPECT_EQ(Read("a"), "one");

    // A cached version lies in a folder named after the package, in a file named "@" and the hash.
    // Damaged content no longer fits that hash and is fetched again.
    WriteFileAtomically(Device::cachePath() / "packages/a" / ("@" + hash), "damaged");
    EXPECT_EQ(Read("a"), "one");
    EXPECT_EQ(Read("a"), "one");
    // One download for the first good read and one to replace the damaged file; the last read came
    // from the cache.
    EXPECT_EQ(Downloads(), 2);
}

TEST_F(Packages, AMissingPackageFailsUnlessItIsOptionalAndSoDoesAnEmptyListing) {
    Publish("a", "one");
    EXPECT_THAT([&] { Read("b"); }, ThrowsMessage<BundleNotFoundException>(StrEq("Non existing asset bundle: b")));
    // The results keep the order of the names asked for, with null in place of the missing
    // package.
    EXPECT_THAT(Await(packages()->LoadAndReturnBundles(true, {"b", "a"})), ElementsAre(IsFalse(), IsTrue()));
    // This is the request of the first read. The hash is empty because no version of "b" is
    // cached.
    EXPECT_EQ(TakeRequests("/public/").front().form["clientBundles"],
              R"({"bundles":[{"platform":"Android","bundleId":"b","hash":""}]})");

    Inject("null /public/");
    EXPECT_ANY_THROW(Read("a"));
}

TEST_F(Packages, ABatchOfThirtyEndsBeforeTheNextStartsAndFillsTheBar) {
    std::vector<std::string> names, opened;
    for (int i = 0; i < 31; ++i)
        Publish(names.emplace_back("p" + std::to_string(i)), "text");
    const auto& progress = Record(ChangeLoadingProgress);
    GetLoadingProgressTrackerProxy(facade)->StartLoadingTracking(1, names);
    // p7 belongs to the first batch, p0 to p29. While it stalls, the other 29 open, but p30 has to
    // wait.
    Inject("stall /p7");

    const auto loading = packages()->EnsureLatestVersions(names, [&](std::string name) {
        opened.push_back(std::move(name));
        return NextFrame();
    });
    Wait(10);
    EXPECT_THAT(opened, SizeIs(29));
    // 29 of 31 packages are done, so the bar stands at about 0.935.
    EXPECT_NEAR(progress.back(), 29 / 31.0, 1e-4);
    Await(loading);
    EXPECT_THAT(std::span(opened).last(2), ElementsAre("p7", "p30"));
    EXPECT_NEAR(progress.back(), 1, 1e-4);
}

TEST_F(Packages, ProgressGroupsShareTheDistanceToTheirMark) {
    const auto tracker = GetLoadingProgressTrackerProxy(facade);
    const auto& progress = Record(ChangeLoadingProgress);
    // Two packages share the way from 0 to 0.5, so each is worth 0.25, and "a" at one half gives
    // 0.125.
    tracker->StartLoadingTracking(0.5F, {"a", "b"});
    // Refused, because its mark lies below the 0.5 already reserved. Progress of "low" therefore
    // reports nothing.
    tracker->StartLoadingTracking(0.2F, {"low"});
    // The way from 0.5 to 0.9 is still divided by two although "a" is already tracked. So "c" is
    // worth 0.2, and at one half it adds 0.1 to make 0.225.
    tracker->StartLoadingTracking(0.9F, {"c", "a"});
    for (const char* id : {"low", "a", "c"})
        tracker->SetLoadingProgress(id, 0.5F);
    EXPECT_THAT(progress, ElementsAre(FloatEq(0.125F), FloatEq(0.225F)));
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("is less than"), HasSubstr("`a` already tracked")));
}

TEST_F(Packages, ShippedPackagesReachTheCacheUnlessTheyAreDamaged) {
    // Mixes good entries with a blank line, two malformed lines, and a second entry for "c" with
    // another hash.
    const std::string listed = "a/b:" + Publish("a/b", "one") + "\n\nx:y:z\nc:" + Publish("c", "three") +
                               "\nbad:" + Publish("bad", "two") + "\nd:NOTHEX\nc:" + std::string(32, '0') + "\n";
    WriteFileAtomically(folder / "bundleshashmap", listed);
    // Keeps the good bytes, so that the package can be repaired for the second start.
    const std::string bad = ReadFile(folder / "bad");
    WriteFileAtomically(folder / "bad", "damaged");
    const fs::path pending = home / "pending";
    packages()->CacheEmbeddedBundles(pending);
    EXPECT_EQ(Read("a/b"), "one") << "asked for while it is being copied";
    EXPECT_EQ(Downloads(), 0);
    Wait(1);
    EXPECT_FALSE(IsCached("bad"));
    // With two hashes for "c", neither is taken. It is not noted as pending either, unlike "bad",
    // whose file may be mended.
    EXPECT_FALSE(IsCached("c"));
    EXPECT_EQ(ReadFile(pending), "bad\n");
    EXPECT_THAT(TakeLog(LogLevel::Error), ElementsAre(HasSubstr("package c is listed twice")));
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(EndsWith("Incorrect line: x:y:z"), EndsWith("Incorrect line: d:NOTHEX"),
                            HasSubstr("does not match")));

    // The next start copies only what is still missing.
    WriteFileAtomically(folder / "bad", bad);
    // "a/b" is cached already. Were it copied again, the damaged file would add a third warning
    // below.
    WriteFileAtomically(folder / "a/b", "damaged");
    packages()->CacheEmbeddedBundles(pending);
    Wait(1);
    EXPECT_TRUE(IsCached("bad"));
    EXPECT_EQ(ReadFile(pending), "");
    EXPECT_THAT(TakeLog(LogLevel::Warning),
                ElementsAre(EndsWith("Incorrect line: x:y:z"), EndsWith("Incorrect line: d:NOTHEX")))
        << "the listing still has its faulty lines";
}

TEST_F(Packages, TheLocalEnvironmentAsksNoServerForPackages) {
    facade.Register<RuntimeAssetManagementHelperProxy>(AssetBundleEnvironment::Local);
    Publish("a", "one");
    services().TakeRequests();
    // Here the package comes straight from the library folder, and its manifest there has to name
    // the hash.
    EXPECT_EQ(Read("a"), "one");
    EXPECT_THROW(Read("b"), BundleNotFoundException);
    WriteFileAtomically(folder / "a.manifest", "  AssetFileHash:\n");
    EXPECT_THAT([&] { Read("a"); }, ThrowsMessage<std::runtime_error>(StartsWith("Unknown bundle manifest format")));
    EXPECT_THAT(services().TakeRequests(), IsEmpty());
}

TEST_F(Packages, LeavingALanguageDropsItsPackagesAndNoOthers) {
    // "de-AT" merely begins with "de", and the second book is not in the list below, so both must
    // stay.
    const std::vector<std::string> german{"lobby_book_lists/de", "localization/de", "hs/book1/localized/de/chapters/1"},
        others{"localization/en", "hs/book1/localized/de-AT/chapters/1", "hs/book2/localized/de/chapters/1"};
    // Names the first book of the series, which leads to the packages under "hs/book1".
    const BookListManifest list{.books = {{.bookId = "hs", .bookInSeries = 1}}};
    for (const auto& names : {german, others})
        for (const std::string& name : names) {
            Publish(name, ToJsonText(list), "book_list.json");
            Read(name);
        }
    facade.Register<DeleteLocalizedBundlesFromCacheCommand>();
    facade.Register<ClearBundlesCacheCommand>();

    // The last three are no languages and must delete nothing, neither by matching everything nor
    // by leading to another folder.
    for (const char* language : {"de", "", "../..", "."})
        facade.SendNotification(DeleteLocalizedBundlesFromCache, language);
    Wait(0.2);
    EXPECT_THAT(german, Each(Not(Truly(IsCached))));
    EXPECT_THAT(others, Each(Truly(IsCached)));
    facade.SendNotification(ClearBundlesCache);
    EXPECT_THAT(others, Each(Not(Truly(IsCached))));
}

TEST_F(Packages, NoNameOrHashLeadsOutOfItsFolder) {
    const std::string hash = Publish("a", "one"), bytes = ReadFile(folder / "a");
    // Covers parent folders, absolute paths, empty parts, a backslash, and a part beginning with
    // "@", the mark of version files.
    for (const std::string name : {"../escape", "/tmp/escape", "a/../../escape", "a//b", "a/", "", "a\\b", "a/@b"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(CachedAssetBundle::Parse(name, hash), std::invalid_argument);
        EXPECT_THROW(BundleApiLocalServerHelper::GetLocalStreamingBundlePath(name), std::invalid_argument);
        // Parse and the path helper throw, while Store reports the same refusal by returning
        // false.
        EXPECT_FALSE(PackageCache().Store({name, hash}, bytes));
    }
    EXPECT_FALSE(PackageCache().Store({"a", "/../../../escape"}, bytes));
}

TEST(PackageArchive, RefusesToUnpackBeyondItsBoundOrItsHeader) {
    // Its index counts too.
    const std::size_t half = PackageArchive::MaxUnpackedBytes / 2 - 1000;
    // The two texts together stay 2000 bytes below the bound, which leaves room for the index.
    EXPECT_EQ(PackageArchive::Read(
                  PackageArchive::Write({{"a", "text", std::string(half, ' ')}, {"b", "text", std::string(half, ' ')}}))
                  .size(),
              2);
    // 100 MiB of blanks pack into less than 200 KiB, so the packed size says nothing about the
    // unpacked one.
    const std::string bomb = PackageArchive::Write({{"a", "text", std::string(100 << 20, ' ')}});
    EXPECT_LT(bomb.size(), 200 << 10);
    EXPECT_THROW(PackageArchive::Read(bomb), DamagedPackage);

    // The asset's header in the central directory claims more than the entry holds.
    std::string lying = PackageArchive::Write({{"a", "text", std::string(1000, ' ')}});
    const std::size_t central = lying.rfind("PK\x01\x02");
    ASSERT_NE(central, std::string::npos);
    lying.replace(central + 24, 4, "\x00\x00\x00\x03");
    EXPECT_THROW(PackageArchive::Read(lying), DamagedPackage);

    // An entry that the index does not name unpacks all the same.
    EXPECT_THROW(PackageArchive::Read(WithEntry(PackageArchive::Write({{"a", "text", "x"}}), "extra", 100 << 20)),
                 DamagedPackage);
    // A small extra entry is tolerated, but it is not among the assets returned.
    EXPECT_EQ(PackageArchive::Read(WithEntry(PackageArchive::Write({{"a", "text", "x"}}), "extra", 1000)).size(), 1);
}

TEST_F(Packages, OneThatUnpacksBeyondItsBoundNeverEntersTheCache) {
    // The manifest below carries the true hash of these bytes, so the hash check cannot be what
    // refuses them.
    const std::string bytes = WithEntry(PackageArchive::Write({{"a", "text", "one"}}), "extra", 100 << 20);
    WriteFileAtomically(folder / "a", bytes);
    WriteFileAtomically(folder / "a.manifest", "  AssetFileHash:\n\n    Hash: " + PackageArchive::Hash(bytes) + "\n");
    EXPECT_ANY_THROW(Read("a"));
    EXPECT_FALSE(IsCached("a"));
}

}  // namespace
}  // namespace moonvale::test
