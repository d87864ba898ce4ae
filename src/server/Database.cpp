/*
 * Wraps SQLite connections and shares them between threads. A thread leases a connection from the
 * pool, reads through it freely, and passes changes to Write, which lets one transaction of the
 * pool run at a time. Statements go through one routine that binds, steps and returns each column
 * as text, and a failing status becomes an exception. Leases refer to their pool, so they must end
 * before it does.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace moonvale::server {

Database::Database(const std::filesystem::path& file, const char* schema) : connection_(nullptr, sqlite3_close) {
    create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Owned before the status is checked: SQLite usually gives a handle even when opening fails,
    // and that handle holds the error message and must still be closed.
    connection_.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, 5000);
    // Most of these settings belong to the connection rather than the file, so each new one sets
    // them. Automatic checkpoints are off because DatabasePool::Write makes its own.
    Check(sqlite3_exec(opened,
                       "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0; "
                       "PRAGMA foreign_keys = ON; PRAGMA secure_delete = ON",
                       nullptr, nullptr, nullptr));
    // This runs for each connection opened, so the schema's statements must bear repetition on a
    // file that already has its tables.
    Transaction([&] { Check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr)); });
}

void Database::Transaction(const std::function<void()>& work) {
    // IMMEDIATE takes the write lock at the start, so work that reads first cannot fail later when
    // it turns to writing. SQLite does not nest BEGIN, so `work` must not start another
    // transaction.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Its status is ignored so that the first error is the one that reaches the caller. A
        // failed COMMIT comes here too.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<Database::Row> Database::RunStatement(const char* statement, const std::vector<Parameter>& parameters) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(prepared, sqlite3_finalize);

    int place = 0;
    for (const Parameter& parameter : parameters) {
        // Places count from 1, hence the increment before use. SQLITE_STATIC makes no copy of the
        // text, which is sound because the parameters outlive the statement.
        if (const auto* text = std::get_if<std::string>(&parameter))
            Check(sqlite3_bind_text64(prepared, ++place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        else
            Check(sqlite3_bind_int64(prepared, ++place, std::get<std::int64_t>(parameter)));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(prepared)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            // The text is fetched before its size, since fetching may convert the value and change
            // its length. NULL comes back as an empty string.
            const unsigned char* text = sqlite3_column_text(prepared, column);
            row.emplace_back(text, text + sqlite3_column_bytes(prepared, column));
        }
    }
    Check(status);
    return rows;
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(std::string("Database error: ") + sqlite3_errmsg(connection_.get()));
}

// Opening one connection here makes a bad file or schema fail at construction. The schema is kept
// as a pointer, so its text must outlive the pool.
DatabasePool::DatabasePool(std::filesystem::path file, const char* schema) : file_(std::move(file)), schema_(schema) {
    idle_.push_back(std::make_unique<Database>(file_, schema_));
}

DatabasePool::Lease::~Lease() {
    const std::scoped_lock lock(pool_.mutex_);
    pool_.idle_.push_back(std::move(database_));
}

DatabasePool::Lease DatabasePool::Take() {
    {
        const std::scoped_lock lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<Database> database = std::move(idle_.back());
            idle_.pop_back();
            return {*this, std::move(database)};
        }
    }
    // Opened outside the lock, so that other threads need not wait for it. The pool thus grows to
    // the largest number of leases held at once.
    return {*this, std::make_unique<Database>(file_, schema_)};
}

void DatabasePool::Write(Database& database, const std::function<void()>& work) {
    {
        // Writers of this pool queue here without a time limit, rather than at SQLite's lock,
        // where waiting ends after the 5 seconds set on the connection.
        const std::scoped_lock lock(writing_);
        database.Transaction(work);
    }
    // Copying the log into the file holds up no writer, so it is done here rather than inside the transaction.
    database.Run("PRAGMA wal_checkpoint(PASSIVE)");
}

}  // namespace moonvale::server
