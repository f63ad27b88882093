#pragma once

#include "engine/content/Fields.h"

#include <memory>
#include <string>
#include <string_view>

namespace Brindlecove {

/// An authored pattern for state ids and rig categories: a regular expression in which "*" stands for one or more
/// characters. It matches anywhere in a name, so "attack" also matches "action_attack_loop" and "attack$" does not.
class NamePattern {
public:
    NamePattern() = default;
    explicit NamePattern(std::string text);

    const std::string& Text() const { return text; }
    /// A text that is no regular expression matches nothing.
    bool IsValid() const { return matcher != nullptr; }
    /// Remembers its answers, since the same few names are asked about in every frame.
    bool Matches(std::string_view name) const;

private:
    struct Matcher;

    std::string text;
    std::shared_ptr<Matcher> matcher;
};

template <>
struct Engine::FieldTraits<NamePattern> {
    static std::string Name() { return "pattern"; }
    static void Read(NamePattern& pattern, const Json& json, FieldReader& reader);
    static Json Write(const NamePattern& pattern) { return pattern.Text(); }
    static void Copy(NamePattern& to, const NamePattern& from, const CopyMap&) { to = from; }
};

}
