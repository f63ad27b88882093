#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Brindlecove::Engine {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isDamage) : std::runtime_error(message), isDamage(isDamage) {}

    /// The fault lies in the file's contents, not in getting at them (a lock, a permission, a full disk).
    bool isDamage;
};

/// An open SQLite file, as far as the preference store needs one. Every failure is thrown as a `DatabaseError`, and
/// closing the file rolls back a transaction that was not committed.
class Database {
public:
    using Value = std::variant<int, float, std::string>;

    class Statement {
    public:
        /// Gives a value to the parameter `?1`, `?2` and so on.
        Statement& Bind(int parameter, const Value& value);
        /// Runs the statement up to its next row; false when there is none.
        bool Step();
        /// A column of the current row, counted from 0; none for a null.
        std::optional<Value> Column(int column) const;
        std::string Text(int column) const;

    private:
        friend Database;
        explicit Statement(sqlite3_stmt* statement);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    };

    /// Creates the file if it is missing.
    explicit Database(const std::filesystem::path& file);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}
