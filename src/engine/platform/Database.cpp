/*
 * Wraps the SQLite C interface so that handles free themselves and result codes become exceptions.
 * `Execute` runs fixed SQL at once, while `Prepare` gives a `Statement` to bind, step and read.
 * Each result goes through `Require`, which also sorts failures into damaged contents and trouble
 * with access.
 */
#include "engine/platform/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace Brindlecove::Engine {

namespace {

/// Long enough for another copy of the game to finish its write.
constexpr int lockTimeoutMilliseconds = 1000;

// `SQLITE_ROW` and `SQLITE_DONE` are the normal results of a step, so they pass along with
// `SQLITE_OK`.
void Require(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    // Our statements are fixed, so a plain SQLITE_ERROR means that the file's tables or format are not ours.
    const bool isDamage = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(connection), isDamage);
}

}

// `sqlite3_close` refuses while a statement is unfinalized, so every `Statement` must be destroyed
// before its `Database`.
Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails. It must be owned before `Require`
    // throws, and it holds the error message.
    connection.reset(opened);
    Require(opened, result);
    sqlite3_busy_timeout(opened, lockTimeoutMilliseconds);
}

void Database::Execute(const char* sql) {
    Require(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is compiled; the -1 means that the text runs to its
    // terminating zero.
    Require(connection.get(), sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

Database::Statement::Statement(sqlite3_stmt* statement) : statement(statement, sqlite3_finalize) {}

Database::Statement& Database::Statement::Bind(int parameter, const Value& value) {
    sqlite3_stmt* handle = statement.get();
    int result = SQLITE_OK;
    // The type held by the variant picks the SQLite type. `SQLITE_TRANSIENT` makes SQLite copy the
    // text, so `value` need not outlive the call.
    if (const auto* integer = std::get_if<int>(&value))
        result = sqlite3_bind_int(handle, parameter, *integer);
    else if (const auto* real = std::get_if<float>(&value))
        result = sqlite3_bind_double(handle, parameter, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
        result = sqlite3_bind_text64(handle, parameter, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    Require(sqlite3_db_handle(handle), result);
    return *this;
}

bool Database::Statement::Step() {
    const int result = sqlite3_step(statement.get());
    Require(sqlite3_db_handle(statement.get()), result);
    return result == SQLITE_ROW;
}

std::optional<Database::Value> Database::Statement::Column(int column) const {
    using Limits = std::numeric_limits<int>;
    switch (sqlite3_column_type(statement.get(), column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        // SQLite integers have 64 bits, so larger ones are clamped: 3000000000 comes back as
        // 2147483647.
        return static_cast<int>(
            std::clamp<sqlite3_int64>(sqlite3_column_int64(statement.get(), column), Limits::min(), Limits::max()));
    case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement.get(), column));
    // Blobs land here as well as text.
    default:
        return Text(column);
    }
}

std::string Database::Statement::Text(int column) const {
    // The order matters: `sqlite3_column_text` may convert the value, and the byte count must be
    // that of the result. Using the count also keeps any zero bytes inside the text.
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return {text, text + sqlite3_column_bytes(statement.get(), column)};
}

}
