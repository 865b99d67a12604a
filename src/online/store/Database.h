#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace online {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& what, bool isDamaged) : std::runtime_error(what), isDamaged(isDamaged) {}

    /// The file is no database, or no longer a sound one.
    bool isDamaged;
};

/// One run of a prepared statement.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    /// Moves to the next row; false when there is none.
    bool Next();
    std::int64_t Number(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);

    /// Rewinds the statement rather than deleting it.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// An SQLite file, for one thread at a time. Statements are literals, prepared once; values only ever reach them as
/// parameters. Every failure throws DatabaseError.
class Database {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// Read and write: the file is made if it is missing. It may hold what its users keep private, so it and the files
    /// that SQLite keeps beside it, which take its permissions, are for the owner alone.
    explicit Database(const std::string& path, Access access = Access::ReadWrite);

    /// Runs statements that have no parameters.
    void Execute(const char* script);

    template <class... Values>
    Rows Query(const char* sql, const Values&... values) {
        Rows rows(Prepared(sql));
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    /// Runs a statement that writes, and says whether it changed a row.
    template <class... Values>
    bool Change(const char* sql, const Values&... values) {
        Query(sql, values...).Next();
        return HasChanged();
    }

    /// Keeps all that `writes` changes or, if it throws, nothing.
    template <class Writes>
    void Atomically(const Writes& writes) {
        Execute("BEGIN IMMEDIATE");
        try {
            writes();
            Execute("COMMIT");
        } catch (const std::exception&) {
            RollBack();
            throw;
        }
    }

    /// Lets `reads` see the file as it stood at their first, whatever is written meanwhile. What they return must not
    /// hold a row.
    template <class Reads>
    auto Consistently(const Reads& reads) {
        Execute("BEGIN");
        try {
            auto result = reads();
            Execute("COMMIT");
            return result;
        } catch (const std::exception&) {
            RollBack();
            throw;
        }
    }

private:
    sqlite3_stmt* Prepared(const char* sql);
    bool HasChanged() const;
    void RollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements;
};

}  // namespace online
