#include "engine/content/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Brindlecove::Engine {

namespace {

/// Builds a `Json` from the parser's notices.
class Builder : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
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
        if (open.empty())
            result = std::move(value);
        else if (open.back().isObject)
            open.back().members.back().second = std::move(value);
        else
            open.back().items.push_back(std::move(value));
        return true;
    }

    bool Open(bool isObject) {
        if (open.size() == deepestNesting) {
            error = "values are nested too deeply";
            return false;
        }
        open.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        Container closed = std::move(open.back());
        open.pop_back();
        return closed.isObject ? Add(std::move(closed.members)) : Add(std::move(closed.items));
    }

    std::vector<Container> open;
};

std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class T, class Variant>
const T& HeldOrEmpty(const Variant& value) {
    static const T empty{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : empty;
}

}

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

std::string Json::ToText() const {
    if (IsBool())
        return AsBool() ? "true" : "false";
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

const Json& Json::operator[](std::string_view key) const {
    static const Json null;
    for (const auto& [name, member] : AsObject()) {
        if (name == key)
            return member;
    }
    return null;
}

}
