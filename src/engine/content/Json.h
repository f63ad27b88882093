#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Brindlecove::Engine {

/// A JSON value whose objects keep the order of their keys. Asked for the wrong kind, it gives that kind's empty value.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json() = default;
    Json(bool flag) : value(flag) {}
    Json(int number) : value(std::int64_t{number}) {}
    Json(std::int64_t number) : value(number) {}
    Json(double number) : value(number) {}
    /// Keeps the float's shortest decimal form, so that 0.1f is written as 0.1.
    Json(float number);
    Json(std::string text) : value(std::move(text)) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Members members) : value(std::move(members)) {}

    /// Safe for text from outside. On failure `error` says what is wrong and where.
    static std::optional<Json> Parse(std::string_view text, std::string& error);
    /// For a server's reply, of which the game reads a few fields: a value that `Parse` refuses in text that is
    /// otherwise well formed (a number beyond a double's range, a text with a lone surrogate or bytes that are not
    /// UTF-8, nesting deeper than any record) reads as null, and a key of that kind as the replacement character.
    static std::optional<Json> ParseReply(std::string_view text, std::string& error);
    /// Compact text; bytes that are not UTF-8 are replaced.
    std::string ToText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    bool Has(std::string_view key) const;
    /// The member of that name, or null.
    const Json& operator[](std::string_view key) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value;
};

}
