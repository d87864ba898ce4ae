/*
 * Reads and replaces whole files through POSIX descriptors, and converts Base64. ReadFile and
 * WriteFileAtomically both work through OpenFile, which owns the descriptor and turns a failed
 * open, read, write or sync into a system_error that names the file.
 */
#include "platform/device/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <array>
#include <system_error>

namespace moonvale {
namespace {

class OpenFile {
public:
    OpenFile(std::filesystem::path path, int flags)
        : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
        Check(descriptor_);
    }
    ~OpenFile() { close(descriptor_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string content;
        std::array<char, 1 << 16> buffer;
        // A read of 0 bytes marks the end; one interrupted by a signal is retried.
        while (const auto count = Check(TEMP_FAILURE_RETRY(read(descriptor_, buffer.data(), buffer.size()))))
            content.append(buffer.data(), count);
        return content;
    }

    void WriteAll(std::string_view content) const {
        // write() may take only part: of 10 bytes it may take 6, and the next round offers the
        // other 4.
        while (!content.empty())
            content.remove_prefix(Check(TEMP_FAILURE_RETRY(write(descriptor_, content.data(), content.size()))));
    }

    void Sync() const { Check(fsync(descriptor_)); }

private:
    std::size_t Check(ssize_t result) const {
        if (result < 0)
            throw std::system_error(errno, std::generic_category(), path_);
        return static_cast<std::size_t>(result);
    }

    // Declared before the descriptor, because open() in the constructor reads this member.
    std::filesystem::path path_;
    int descriptor_;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

void WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const auto folder = std::filesystem::absolute(path).parent_path();
    // Placed beside the target, "state.json" giving ".state.json.tmp", because a rename replaces a
    // file in one step only within one file system.
    const auto temporary = folder / ("." + path.filename().string() + ".tmp");
    std::filesystem::create_directories(folder);
    try {
        const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(content);
        // The content must reach the disk before the rename; otherwise a power cut could leave the
        // new name on incomplete data.
        file.Sync();
        std::filesystem::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // The new name is only durable once its folder is.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

std::string Base64Encode(std::string_view bytes) {
    return QByteArray::fromRawData(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

std::string Base64Decode(std::string_view text) {
    auto compact = QByteArray(text.data(), std::ssize(text)).simplified().replace(" ", "");
    const auto result = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
    // The length check demands padding: "TQ==" gives "M", while "TQ" is refused.
    if (!result || compact.size() % 4 != 0)
        throw std::invalid_argument("The text is not valid Base64");
    return result.decoded.toStdString();
}

}  // namespace moonvale
