/*
 * Compiles an authored text into a regular expression once, then answers each name from a cache
 * kept beside it. Copies of a pattern share both through the shared pointer, so an answer found by
 * one serves the others.
 */
#include "characters/NamePattern.h"

#include "engine/core/Strings.h"

#include <map>
#include <regex>

namespace Brindlecove {

struct NamePattern::Matcher {
    std::regex expression;
    std::map<std::string, bool, std::less<>> answers;
};

NamePattern::NamePattern(std::string source) : text(std::move(source)) {
    try {
        // "a*b" compiles as "a.+b", so it matches "axb" but not "ab". `text` keeps the authored
        // form, which is what gets written back.
        matcher = std::make_shared<Matcher>(std::regex(Engine::ReplaceAll(text, "*", ".+")));
    } catch (const std::regex_error&) {
        matcher = nullptr;
    }
}

bool NamePattern::Matches(std::string_view name) const {
    if (!matcher)
        return false;
    auto answer = matcher->answers.find(name);
    if (answer == matcher->answers.end())
        answer = matcher->answers.emplace(name, std::regex_search(name.begin(), name.end(), matcher->expression)).first;
    return answer->second;
}

void Engine::FieldTraits<NamePattern>::Read(NamePattern& pattern, const Json& json, FieldReader& reader) {
    pattern = NamePattern(json.AsString());
    reader.Expect(json.IsString() && pattern.IsValid(), "a pattern");
}

}
