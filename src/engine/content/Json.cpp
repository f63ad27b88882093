/*
 * Converts between JSON text and `Json` values on top of nlohmann's parser, which supplies the
 * parse events, checks single tokens and writes strings and doubles. `Builder` gathers the events
 * on a stack of open containers, and the outermost value becomes the result. `Parse` reads
 * strictly, while `ParseReply` first replaces single values that the parser would refuse and lets
 * `Builder` pass over what is nested too deeply. The typed accessors rest on `HeldOrEmpty`, so
 * asking for the wrong kind gives an empty value instead of an exception.
 */
#include "engine/content/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Brindlecove::Engine {

namespace {

/// Builds a `Json` from the parser's notices.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    /// Leniently, what lies deeper than any record is read as null instead of failing.
    explicit Builder(bool isLenient = false) : isLenient(isLenient) {}

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // 9223372036854775807 is the last value kept as an integer; 9223372036854775808 no longer
        // fits and becomes a double.
        return std::in_range<std::int64_t>(number) ? Add(static_cast<std::int64_t>(number))
                                                   : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) override { return Add(number); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The name gets a null placeholder that `Add` overwrites when the value arrives, so the
        // last member is the one being filled. Repeated keys stay as separate members.
        if (skippedDepth == 0)
            open.back().members.emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& failure) override {
        const std::string_view message = failure.what();
        error = message.substr(message.find("] ") + 2);
        return false;
    }

    Json result;
    std::string error;

private:
    /// Far more than any real file needs, and far less than would overflow the stack.
    static constexpr std::size_t deepestNesting = 200;

    struct Container {
        bool isObject = false;
        Json::Array items;
        Json::Members members;
    };

    bool Add(Json value) {
        if (skippedDepth > 0)
            return true;
        if (open.empty())
            result = std::move(value);
        else if (open.back().isObject)
            open.back().members.back().second = std::move(value);
        else
            open.back().items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject) {
        // With 200 containers open, a lenient reader counts instead of pushing. The 201st only
        // raises `skippedDepth`, and until that falls back to zero, keys and values are dropped.
        if (skippedDepth > 0 || (isLenient && open.size() == deepestNesting)) {
            ++skippedDepth;
            return true;
        }
        if (open.size() == deepestNesting) {
            error = "values are nested too deeply";
            return false;
        }
        open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        // Leaving an inner skipped container only counts down; leaving the outermost adds one null
        // in place of the whole value. For `[[1]]` met at the limit, the depth goes 1, 2, 1, 0 and
        // a single null is added.
        if (skippedDepth > 0)
            return --skippedDepth > 0 || Add({});
        // Taken off the stack before `Add`, which must find the parent on top, or an empty stack
        // when this value is the result.
        Container closed = std::move(open.back());
        open.pop_back();
        return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.items));
    }

    std::vector<Container> open;
    bool isLenient = false;
    /// How deep the reader is inside a value that it passes over.
    std::size_t skippedDepth = 0;
};

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Whether the text has the form of a JSON number, whatever its size.
bool HasNumberForm(std::string_view text) {
    std::size_t at = 0;
    const auto skipDigits = [&] {
        const std::size_t start = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return at > start;
    };
    if (at < text.size() && text[at] == '-')
        ++at;
    // A leading zero must stand alone, so "01" stops after the 0 and fails the final length check.
    if (at < text.size() && text[at] == '0')
        ++at;
    else if (!skipDigits())
        return false;
    if (at < text.size() && text[at] == '.') {
        ++at;
        if (!skipDigits())
            return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (!skipDigits())
            return false;
    }
    return at == text.size();
}

/// The end of the quoted text or the number that starts at `start`; none when neither does, or when the text never
/// closes, which the parser will refuse whatever lies in it.
std::optional<std::size_t> EndOfValue(std::string_view text, std::size_t start) {
    if (text[start] == '"') {
        for (std::size_t at = start + 1; at < text.size(); ++at) {
            if (text[at] == '\\')
                ++at;
            else if (text[at] == '"')
                return at + 1;
        }
        return std::nullopt;
    }
    if (text[start] != '-' && !IsDigit(text[start]))
        return std::nullopt;
    // Takes the whole run of number characters without checking their order. "1-2" is thus one
    // token that fails `HasNumberForm` and stays as it is, so that the parser refuses the text.
    std::size_t end = start + 1;
    while (end < text.size() &&
           (IsDigit(text[end]) || std::string_view("+-.eE").find(text[end]) != std::string_view::npos))
        ++end;
    return end;
}

/// Whether the parser could refuse the quoted text or number on its own, which it does only for these.
bool MayBeRefused(std::string_view token) {
    constexpr std::size_t digitsThatADoubleAlwaysHolds = 15;
    // Without an exponent, a number of at most 15 characters cannot leave a double's range, but
    // "1e999" is short and does, so an exponent always calls for a check.
    if (token.front() != '"')
        return HasNumberForm(token) &&
               (token.size() > digitsThatADoubleAlwaysHolds || token.find_first_of("eE") != std::string_view::npos);
    return std::ranges::any_of(
        token, [](unsigned char character) { return character == '\\' || character < ' ' || character >= 0x80; });
}

bool IsBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

/// The reply with every number and every quoted text that the parser would refuse on its own replaced: a value by
/// null, a key by the replacement character. Anything else, well formed or not, is left for the parser to judge.
std::string WithRefusedValuesReplaced(std::string_view text) {
    std::string mended;
    mended.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<std::size_t> end = EndOfValue(text, at);
        if (!end && text[at] == '"') {
            mended += text.substr(at);
            break;
        }
        if (!end) {
            mended += text[at++];
            continue;
        }
        const std::string_view token = text.substr(at, *end - at);
        // `accept` parses the token as a document of its own, so it runs only for the tokens that
        // `MayBeRefused` picks out.
        if (!MayBeRefused(token) || nlohmann::json::accept(token)) {
            mended += token;
        } else {
            std::size_t next = *end;
            while (next < text.size() && IsBlank(text[next]))
                ++next;
            // A colon after any blanks marks a key. Null in that place would break the object's
            // syntax, so a key is replaced by a string.
            const bool isKey = token.front() == '"' && next < text.size() && text[next] == ':';
            mended += isKey ? "\"\\ufffd\"" : "null";
        }
        at = *end;
    }
    return mended;
}

std::string Quoted(const std::string& text) {
    // By default `dump` throws on bytes that are not UTF-8; the `replace` handler keeps it from
    // doing so.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
    // Static, so that the returned reference outlives the call. A reference to a held value lasts
    // only as long as the variant keeps that value.
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

}

// A plain cast would turn 0.1f into 0.10000000149011612; going through the text gives 0.1. The
// result is held as a double even for whole numbers, so `Json(2.f)` is not an integer.
Json::Json(float number) {
    // JSON has no form for the others, and a save must stay readable.
    const std::string text = fmt::format("{}", std::isfinite(number) ? number : 0.f);
    std::from_chars(text.data(), text.data() + text.size(), value.emplace<double>());
}

std::optional<Json> Json::Parse(std::string_view text, std::string& error) {
    Builder builder;
    if (nlohmann::json::sax_parse(text, &builder))
        return std::move(builder.result);
    error = builder.error;
    return std::nullopt;
}

std::optional<Json> Json::ParseReply(std::string_view text, std::string& error) {
    Builder builder(true);
    if (nlohmann::json::sax_parse(WithRefusedValuesReplaced(text), &builder))
        return std::move(builder.result);
    error = builder.error;
    return std::nullopt;
}

std::string Json::ToText() const {
    if (IsBool())
        return AsBool() ? "true" : "false";
    // Tested before `IsNumber`, which is also true for integers and would send them through a
    // double, losing digits beyond 2^53.
    if (IsInteger())
        return std::to_string(AsInteger());
    if (IsNumber())
        return nlohmann::json(AsNumber()).dump();
    if (IsString())
        return Quoted(AsString());
    if (IsNull())
        return "null";

    std::string inside;
    for (const Json& item : AsArray())
        inside += (inside.empty() ? "" : ",") + item.ToText();
    for (const auto& [key, member] : AsObject())
        inside += (inside.empty() ? "" : ",") + Quoted(key) + ":" + member.ToText();
    return IsArray() ? "[" + inside + "]" : "{" + inside + "}";
}

bool Json::AsBool() const {
    return HeldOrEmpty<bool>(value);
}
// Converts nothing: a value held as the double 2.0 gives 0 here, while `AsNumber` takes both
// forms.
std::int64_t Json::AsInteger() const {
    return HeldOrEmpty<std::int64_t>(value);
}
double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : HeldOrEmpty<double>(value);
}
const std::string& Json::AsString() const {
    return HeldOrEmpty<std::string>(value);
}
const Json::Array& Json::AsArray() const {
    return HeldOrEmpty<Array>(value);
}
const Json::Members& Json::AsObject() const {
    return HeldOrEmpty<Members>(value);
}

bool Json::Has(std::string_view key) const {
    return std::ranges::any_of(AsObject(), [key](const auto& member) { return member.first == key; });
}

// Among repeated keys the first wins. A missing key, a key that holds null and a value that is no
// object all give null, and `Has` tells a missing key from a null one. The result is itself a
// `Json`, so lookups can be chained.
const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    for (const auto& [name, member] : AsObject()) {
        if (name == key)
            return member;
    }
    return null;
}

}
