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
template <Record T>
std::optional<T> FromJsonText(std::string_view text, std::string& error) {
    const std::optional<Json> json = Json::Parse(text, error);
    if (!json)
        return std::nullopt;
    T record{};
    FieldReader reader;
    reader.ReadFields(Fields::Of(record), *json);
    error = reader.FirstFault();
    return error.empty() ? std::optional<T>(std::move(record)) : std::nullopt;
}

}
