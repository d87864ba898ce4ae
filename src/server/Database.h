#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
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

/// Connections to one file, for threads that use it at once: SQLite keeps one transaction for each connection, and
/// the file, kept in write-ahead mode, lets them read beside a writer. Writers take their turns in order.
class DatabasePool {
public:
    DatabasePool(std::filesystem::path file, const char* schema);

    /// A connection of the caller's own until the lease ends.
    class Lease {
    public:
        Lease(DatabasePool& pool, std::unique_ptr<Database> database) : pool_(pool), database_(std::move(database)) {}
        Lease(Lease&&) = delete;
        ~Lease();
        Database& operator*() const { return *database_; }
        Database* operator->() const { return database_.get(); }

    private:
        DatabasePool& pool_;
        std::unique_ptr<Database> database_;
    };

    Lease Take();

    /// Runs `work` in a transaction of `database`, once every writer before has finished. Whatever only reads belongs
    /// before it, since a write holds up every other.
    void Write(Database& database, const std::function<void()>& work);

private:
    std::filesystem::path file_;
    const char* schema_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> idle_;
    std::mutex writing_;
};

}  // namespace moonvale::server
