#include "online/store/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace online {
namespace {

constexpr int kBusyMilliseconds = 2000;

int Check(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    throw DatabaseError(sqlite3_errstr(code), code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

/// Leaves the owner's access to a file alone and takes everyone else's away.
void KeepToOwner(int file) {
    struct stat status {};
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        fchmod(file, status.st_mode & S_IRWXU);
    }
}

/// Makes the file for its owner alone if it is missing, which SQLite's journals then take after, and keeps to the
/// owner a file made before, with the journals it left beside it.
void MakePrivate(const std::string& path) {
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return;  // SQLite's own open says why.
    KeepToOwner(file);
    close(file);
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const int journal = open((path + side).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (journal < 0) continue;
        KeepToOwner(journal);
        close(journal);
    }
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : statement(statement, sqlite3_reset) {}

bool Rows::Next() { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

std::int64_t Rows::Number(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string Rows::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return {text, text + sqlite3_column_bytes(statement.get(), column)};
}

void Rows::Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(statement.get(), index, value)); }

void Rows::Bind(int index, std::string_view value) {
    // A null pointer would bind NULL instead of the empty text.
    const char* text = value.empty() ? "" : value.data();
    Check(sqlite3_bind_text(statement.get(), index, text, static_cast<int>(value.size()), SQLITE_TRANSIENT));
}

Database::Database(const std::string& path, Access access) : connection(nullptr, sqlite3_close) {
    const bool isWritable = access == Access::ReadWrite;
    if (isWritable) MakePrivate(path);
    sqlite3* opened = nullptr;
    const int flags =
        (isWritable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    connection.reset(opened);
    Check(code);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

void Database::Execute(const char* script) { Check(sqlite3_exec(connection.get(), script, nullptr, nullptr, nullptr)); }

sqlite3_stmt* Database::Prepared(const char* sql) {
    if (const auto known = statements.find(sql); known != statements.end()) return known->second.get();
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v3(connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    statements.try_emplace(sql, statement, sqlite3_finalize);
    return statement;
}

bool Database::HasChanged() const { return sqlite3_changes(connection.get()) > 0; }

// Unchecked: after some failures SQLite has rolled back by itself.
void Database::RollBack() { sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

}  // namespace online
