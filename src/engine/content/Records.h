#pragma once

#include "engine/content/Fields.h"

/// The JSON text of plain records, such as the saved game.
namespace Brindlecove::Engine {

/// Compact, with every field in the order of its declaration.
template <Record T>
std::string ToJsonText(const T& record) {
    return Fields::Of(record).Write().ToText();
}

/// A missing key keeps its default and an unknown one is ignored. Text that is not JSON, or holds a value of the wrong
/// kind, gives no record and says why in `error`.
namespace Detail {

template <Record T>
std::optional<T> RecordFrom(const std::optional<Json>& json, std::string& error) {
    if (!json)
        return std::nullopt;
    T record{};
    FieldReader reader;
    reader.ReadFields(Fields::Of(record), *json);
    error = reader.FirstFault();
    return error.empty() ? std::optional<T>(std::move(record)) : std::nullopt;
}

}

template <Record T>
std::optional<T> FromJsonText(std::string_view text, std::string& error) {
    return Detail::RecordFrom<T>(Json::Parse(text, error), error);
}

/// The same for a server's reply, in which a value that the parser refuses reads as null (`Json::ParseReply`): only
/// the fields that the record declares decide.
template <Record T>
std::optional<T> FromReplyText(std::string_view text, std::string& error) {
    return Detail::RecordFrom<T>(Json::ParseReply(text, error), error);
}

}
