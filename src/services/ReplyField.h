#pragma once

#include "engine/content/FieldReader.h"
#include "engine/content/Fields.h"

#include <optional>

namespace Brindlecove {

/// A field of a server's reply that the game reads. It holds the value when the reply gives one of the kind expected,
/// and nothing when the reply leaves it out or gives another kind: a server that changes a field must cost the game
/// no more than that field.
template <class T>
struct ReplyField {
    ReplyField() = default;
    ReplyField(T given) : value(std::move(given)) {}

    T Or(T fallback) const { return value.value_or(std::move(fallback)); }

    std::optional<T> value;
};

template <class T>
struct Engine::FieldTraits<ReplyField<T>> {
    static std::string Name() { return "reply's " + FieldTraits<T>::Name(); }
    static void Read(ReplyField<T>& field, const Json& json, FieldReader&) {
        field.value.reset();
        if (json.IsNull())
            return;
        // A reader of its own, so that a fault here stays here.
        FieldReader own;
        T read{};
        FieldTraits<T>::Read(read, json, own);
        if (own.FirstFault().empty())
            field.value = std::move(read);
    }
    static Json Write(const ReplyField<T>& field) { return field.value ? FieldTraits<T>::Write(*field.value) : Json(); }
    static void Copy(ReplyField<T>& to, const ReplyField<T>& from, const CopyMap&) { to = from; }
};

}
