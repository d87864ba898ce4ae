/*
 * Packs assets into a zip archive in memory and unpacks them again. The archive holds a JSON index
 * with the names and types in order, and one entry for the data of each asset, named by its
 * position: "0", "1" and so on. `Write` fixes the order and the dates of the entries so that the
 * result depends on the assets alone. `Read` passes one shrinking budget through all the
 * unpacking, first for the index, then for the assets it lists, and last for the entries left
 * over.
 */
#include "platform/packages/PackageArchive.h"

#include <zip.h>

#include <QCryptographicHash>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

namespace moonvale::PackageArchive {
namespace {

// `Write` puts this number into the index, and `Read` refuses a package with another one.
constexpr int Format = 1;
constexpr const char* IndexEntry = "index.json";
// 65,536 bytes, the step in which an entry is unpacked and checked against the budget.
constexpr std::size_t ReadChunk = 64 << 10;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

/// The archive shares the source, which stays readable after the archive is closed.
/// What fails is told in libzip's words, so that a package that cannot be written says why.
Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(source ? zip_open_from_source(source.get(), flags, &error) : nullptr, zip_discard);
    // The words belong to the error object, so they are copied before it is released.
    const std::string why = source ? zip_error_strerror(&error) : "no memory for it";
    zip_error_fini(&error);
    if (!archive && (flags & ZIP_RDONLY))
        throw DamagedPackage("not a package");
    if (!archive)
        throw std::runtime_error("A package could not be started: " + why);
    // A successful open hands the caller's reference to the archive. This adds a second one, so
    // that the archive and `source` can each give up their own. After a failed open there is
    // nothing to share, and only `source` frees it.
    zip_source_keep(source.get());
    return archive;
}

/// Zip dates are local time, so the same date is a different instant in each zone.
std::time_t FixedDate() {
    // Years count from 1900 and months from 0, so this is noon on 1 January 2000. The -1 leaves it
    // to the library to find out whether summer time applies.
    std::tm date{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
    return std::mktime(&date);
}

void AddEntry(zip_t* archive, const std::string& name, std::string_view data, bool compress) {
    // The bytes are not copied: libzip reads them during `zip_close`, so `data` must live until
    // then.
    Source source(zip_source_buffer(archive, data.data(), data.size(), 0), zip_source_free);
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source.get(), 0) : -1;
    if (index < 0)
        throw std::runtime_error(zip_strerror(archive));
    // Once added, the source belongs to the archive, and freeing it here as well would free it
    // twice. If adding fails it is still ours, and the pointer frees it.
    std::ignore = source.release();
    zip_set_file_compression(archive, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, index, FixedDate(), 0);
}

/// The size in an entry's header is only a claim: what counts is what it unpacks to. `data` may be null to unpack the
/// entry only to see that it keeps to both.
void Unpack(zip_t* archive, const zip_stat_t& stat, std::size_t& budget, std::string* data) {
    const std::string name = stat.name ? stat.name : "#" + std::to_string(stat.index);
    // A claim that is already too large is refused before anything is unpacked. With 64 MiB to
    // spend, an entry of 40 MiB leaves 24, so a following one of 30 MiB stops here.
    if (stat.size > budget)
        throw DamagedPackage("the entry " + name + " is too large");
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, stat.index, 0), zip_fclose);
    if (!file)
        throw DamagedPackage("the entry " + name + " cannot be read");
    std::string buffer;
    std::string& into = data ? *data : buffer;
    std::size_t unpacked = 0;
    // Starting at -1 gets the loop going, and a read of 0 bytes ends it. With `data` each chunk is
    // appended; without it the same buffer is filled again, so checking a large entry takes only
    // one chunk of memory.
    for (zip_int64_t read = -1; read != 0;) {
        const std::size_t filled = data ? into.size() : 0;
        into.resize(filled + ReadChunk);
        read = zip_fread(file.get(), into.data() + filled, ReadChunk);
        if (read < 0)
            throw DamagedPackage("the entry " + name + " cannot be read");
        into.resize(filled + static_cast<std::size_t>(read));
        unpacked += static_cast<std::size_t>(read);
        if (unpacked > budget)
            throw DamagedPackage("the package unpacks to more than " + std::to_string(MaxUnpackedBytes) + " bytes");
    }
    if (unpacked != stat.size)
        throw DamagedPackage("the entry " + name + " is not the size its header gives");
    // Charges what was really unpacked. The checks above keep that within the budget, so the
    // unsigned subtraction cannot wrap.
    budget -= unpacked;
}

std::string ReadEntry(zip_t* archive, const std::string& name, std::size_t& budget, std::set<zip_uint64_t>& read) {
    zip_stat_t stat;
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0)
        throw DamagedPackage("the entry " + name + " is missing");
    std::string data;
    Unpack(archive, stat, budget, &data);
    read.insert(stat.index);
    // The last read had grown the string by a whole chunk, and that spare room would stay for as
    // long as the asset does.
    data.shrink_to_fit();
    return data;
}

/// The entries that the index does not name are never used, yet they are part of what the package unpacks to.
void CheckUnnamedEntries(zip_t* archive, std::size_t& budget, const std::set<zip_uint64_t>& read) {
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < entries; ++index) {
        zip_stat_t stat;
        // These entries have already been paid for from the budget, and a second unpacking would
        // charge them twice.
        if (read.contains(static_cast<zip_uint64_t>(index)))
            continue;
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
            throw DamagedPackage("an entry cannot be read");
        Unpack(archive, stat, budget, nullptr);
    }
}

}  // namespace

std::string Write(const std::vector<PackedAsset>& assets) {
    nlohmann::ordered_json index{{"format", Format}, {"assets", nlohmann::ordered_json::array()}};
    for (const auto& asset : assets)
        index["assets"].push_back({{"name", asset.name}, {"type", asset.type}});
    const std::string indexText = index.dump();

    const Source memory(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    Archive archive = Open(memory, ZIP_TRUNCATE);
    AddEntry(archive.get(), IndexEntry, indexText, true);
    for (std::size_t i = 0; i < assets.size(); ++i) {
        // Pictures and sounds are stored as they are; texts, records and the index are deflated.
        const bool isCompressed = assets[i].type == PackedAsset::Picture || assets[i].type == PackedAsset::Audio;
        AddEntry(archive.get(), std::to_string(i), assets[i].data, !isCompressed);
    }
    if (zip_close(archive.get()) != 0)
        throw std::runtime_error(zip_strerror(archive.get()));
    // A successful `zip_close` has freed the archive, so the pointer must let go of it. After a
    // failed one the archive still exists and is discarded on the way out.
    std::ignore = archive.release();

    zip_stat_t stat;
    // The finished archive now lies in the source, which the extra reference from `Open` has kept
    // alive.
    if (zip_source_stat(memory.get(), &stat) != 0 || zip_source_open(memory.get()) != 0)
        throw std::runtime_error("The package could not be assembled");
    std::string bytes(stat.size, '\0');
    zip_source_read(memory.get(), bytes.data(), bytes.size());
    zip_source_close(memory.get());
    return bytes;
}

std::vector<PackedAsset> Read(std::string_view bytes) {
    const Source memory(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    const Archive archive = Open(memory, ZIP_RDONLY);
    std::size_t budget = MaxUnpackedBytes;
    std::set<zip_uint64_t> read;
    try {
        const auto index = nlohmann::ordered_json::parse(ReadEntry(archive.get(), IndexEntry, budget, read));
        if (index.at("format") != Format)
            throw DamagedPackage("unknown package format");
        std::vector<PackedAsset> assets;
        for (const auto& entry : index.at("assets")) {
            PackedAsset asset{entry.at("name"), entry.at("type")};
            // The number of assets read so far is the name of the next entry, as `Write` numbered
            // them, so the data must be read before the asset is added.
            asset.data = ReadEntry(archive.get(), std::to_string(assets.size()), budget, read);
            assets.push_back(std::move(asset));
        }
        CheckUnnamedEntries(archive.get(), budget, read);
        return assets;
    } catch (const nlohmann::json::exception& failure) {
        throw DamagedPackage(std::string("unreadable index: ") + failure.what());
    }
}

// Gives 32 lower-case digits, the spelling that `IsPackageHash` demands.
std::string Hash(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), std::ssize(bytes)), QCryptographicHash::Blake2s_128)
        .toHex()
        .toStdString();
}

}  // namespace moonvale::PackageArchive
