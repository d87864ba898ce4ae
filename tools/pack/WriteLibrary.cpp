/*
 * Turns a Plan into the packed library on disk and packs again only what changed. WriteLibrary
 * fingerprints the inputs of each package, takes over the earlier bytes where the manifest still
 * matches, and lets RunJobs build the rest in memory. Files are replaced, and leftovers removed,
 * only after every job has succeeded, so a broken source leaves the output as it was.
 */
#include <fmt/format.h>
#include <sndfile.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "Pictures.h"
#include "Plan.h"
#include "platform/packages/PackageArchive.h"

namespace moonvale::pack {
namespace {

using Recipe = PlannedAsset::Recipe;

/// Raise it when the same sources must give different packages.
constexpr int RecipeVersion = 1;

/// One distinct package; languages that fall back to English share theirs.
struct Job {
    std::string name;
    // Points into the Plan given to WriteLibrary, which must outlive the job.
    const PlannedPackage* assets = nullptr;
    // Empty means still to be packed; WriteLibrary chooses the jobs to run by this.
    std::string bytes;
};

// Leaves out the package's own name, so packages with equal assets get equal fingerprints and
// share one Job. The recipe goes in as its number, so reordering the enum changes fingerprints.
std::string Fingerprint(const PlannedPackage& package) {
    std::string inputs = std::to_string(RecipeVersion);
    for (const PlannedAsset& asset : package) {
        inputs += fmt::format("\n{} {} {} {}", static_cast<int>(asset.recipe), asset.type, asset.name, asset.data);
        if (asset.recipe != Recipe::Given)
            for (const Path& source : PictureSources(asset.source))
                inputs += PackageArchive::Hash(ReadFile(source));
    }
    return PackageArchive::Hash(inputs);
}

// WriteLibrary compares this text as a whole, so a change to its format makes every earlier
// package count as changed.
std::string Manifest(const std::string& hash, const std::string& fingerprint) {
    return fmt::format(
        "ManifestFileVersion: 0\nHashes:\n  AssetFileHash:\n    serializedVersion: 2\n    Hash: {}\n"
        "Sources: {}\n",
        hash, fingerprint);
}

std::string ReadIfPresent(const Path& file) { return is_regular_file(file) ? ReadFile(file) : std::string(); }

void CheckSound(const Path& file) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    if (!sound)
        throw ContentError(file, "unreadable sound: not an ogg, wav or mp3 file");
    constexpr sf_count_t Block = 4096;
    // libsndfile counts in frames of one sample per channel: a stereo file needs 4096 * 2 = 8192
    // shorts.
    std::vector<short> samples(Block * info.channels);
    sf_count_t frames = 0;
    // Decodes to the end because opening the file does not prove that its sound data is intact. A
    // read gives 0 both at the end and on an error, hence the sf_error test below.
    while (const sf_count_t read = sf_readf_short(sound.get(), samples.data(), Block))
        frames += read;
    if (frames == 0 || sf_error(sound.get()) != SF_ERR_NO_ERROR)
        throw ContentError(file, "unreadable sound: it is empty or damaged");
}

std::string MakePackage(const PlannedPackage& package) {
    std::vector<PackedAsset> assets;
    for (const PlannedAsset& asset : package) {
        const auto add = [&](std::string data, const char* suffix = "") {
            assets.push_back({asset.name + suffix, asset.type, std::move(data)});
        };
        switch (asset.recipe) {
        case Recipe::Given: add(asset.data); break;
        case Recipe::Picture: add(EncodeWhole(LoadPicture(asset.source))); break;
        case Recipe::Blurred: add(EncodeWhole(Blur(LoadPicture(asset.source)))); break;
        case Recipe::Sound:
            CheckSound(asset.source);
            add(ReadFile(asset.source));
            break;
        // One picture becomes two assets of the same type, the colour under the plain name and the
        // opacity under the name with AlphaSuffix.
        case Recipe::Split: {
            const QImage picture = LoadPicture(asset.source);
            add(EncodeColour(picture));
            add(EncodeOpacity(picture), PlannedAsset::AlphaSuffix);
            break;
        }
        }
    }
    return PackageArchive::Write(assets);
}

/// Uses every core, shows the progress and stops at the first fault.
void RunJobs(const std::vector<Job*>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::size_t done = 0;
    std::exception_ptr failure;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so `bytes` is written without the
        // lock.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]->bytes = MakePackage(*jobs[i]->assets);
                const std::scoped_lock lock(mutex);
                fmt::print("[{}/{}] {}\n", ++done, jobs.size(), jobs[i]->name);
                std::fflush(stdout);
            } catch (...) {
                // An exception leaving a thread would end the program, so it is kept for the
                // caller. Moving `next` to the end stops new jobs; those already running finish,
                // and a later failure replaces an earlier one.
                const std::scoped_lock lock(mutex);
                failure = std::current_exception();
                next = jobs.size();
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers)
        worker = std::jthread(work);
    // Destroying a jthread joins it, so `failure` can be read below without the lock.
    workers.clear();
    if (failure)
        std::rethrow_exception(failure);
}

/// A running server sees either the old file or the new one.
void Replace(const Path& file, const std::string& bytes) {
    if (is_regular_file(file) && ReadFile(file) == bytes)
        return;
    create_directories(file.parent_path());
    // Lies in the target's folder so that the rename stays within one file system. The name is
    // fixed, so files of one folder must be written one after another.
    const Path partial = file.parent_path() / ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream << bytes;
    // Closing flushes the last bytes, so the test must come after it to notice a full disk.
    stream.close();
    if (!stream)
        throw ContentError(file, "cannot be written");
    rename(partial, file);
}

void RemoveOthers(const Path& folder, const std::map<Path, std::string>& kept) {
    // The list is complete before anything is deleted, as removing entries during the iteration
    // could upset it.
    const std::vector<Path> entries(std::filesystem::directory_iterator(folder), {});
    for (const Path& entry : entries) {
        // Does not follow links: a link to a folder is removed itself, and its target keeps its
        // files.
        if (is_directory(symlink_status(entry)))
            RemoveOthers(entry, kept);
        // A folder that still holds kept files is not in `kept` either; its removal fails and the
        // error is ignored.
        if (std::error_code notEmpty; !kept.contains(entry))
            remove(entry, notEmpty);
    }
}

}  // namespace

std::size_t WriteLibrary(const Plan& plan, const Path& output) {
    const Path packages = output / "assetbundles/android", resources = output / "resources";

    std::map<std::string, std::string> fingerprints;
    std::map<std::string, Job> jobs;
    for (const auto& [name, assets] : plan.packages) {
        const std::string& fingerprint = fingerprints[name] = Fingerprint(assets);
        Job& job = jobs.try_emplace(fingerprint, Job{name, &assets}).first->second;
        std::string earlier = ReadIfPresent(packages / name);
        // Matches only if both the package on disk and its sources are unchanged. After a run cut
        // off between a package and its manifest, the old hash no longer fits and the package is
        // made again.
        if (ReadIfPresent(packages / (name + ".manifest")) == Manifest(PackageArchive::Hash(earlier), fingerprint))
            job.bytes = std::move(earlier);
    }
    std::vector<Job*> changed;
    for (auto& [fingerprint, job] : jobs)
        if (job.bytes.empty())
            changed.push_back(&job);
    RunJobs(changed);

    std::map<Path, std::string> files;
    // Creates the entry even when nothing is shipped, so RemoveOthers keeps the file. References
    // into a map survive the insertions below.
    std::string& shipped = files[packages / "bundleshashmap"];
    for (const auto& [name, fingerprint] : fingerprints) {
        const std::string hash = PackageArchive::Hash(files[packages / name] = jobs[fingerprint].bytes);
        files[packages / (name + ".manifest")] = Manifest(hash, fingerprint);
        if (std::ranges::any_of(plan.shipped, [&](const std::string& start) { return name.starts_with(start); }))
            shipped += fmt::format("{}:{}\n", name, hash);
    }
    for (const auto& [name, text] : plan.resources)
        files[resources / name] = text;

    for (const auto& [file, bytes] : files)
        Replace(file, bytes);
    RemoveOthers(packages, files);
    RemoveOthers(resources, files);
    // Counts distinct packages: three names sharing one new job count as 1.
    return changed.size();
}

}  // namespace moonvale::pack
