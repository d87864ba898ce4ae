#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace moonvale::server {

/// An SQLite file. Every failure throws.
class Database {
public:
    using Parameter = std::variant<std::int64_t, std::string>;
    using Row = std::vector<std::string>;

    /// Creates the file and its folder when they are missing, and runs the statements of `schema`.
    Database(const std::filesystem::path& file, const char* schema);

    /// Runs one statement with a parameter for each "?". The statement is a literal, so that no input can become SQL.
    template <std::size_t Length>
    std::vector<Row> Run(const char (&statement)[Length], const std::vector<Parameter>& parameters = {}) {
        return RunStatement(statement, parameters);
    }

    /// Keeps all that `work` does, or nothing when it throws.
    void Transaction(const std::function<void()>& work);

private:
    std::vector<Row> RunStatement(const char* statement, const std::vector<Parameter>& parameters);
    void Check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace moonvale::server
