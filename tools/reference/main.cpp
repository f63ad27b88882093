// brindlecove-reference: prints docs/content-reference.md from the field declarations, so that it cannot drift.

#include "app/GameTypes.h"
#include "engine/Application.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Fields.h"
#include "engine/graph/Node.h"

#include <algorithm>
#include <cstdio>
#include <map>

using namespace Brindlecove;
using namespace Brindlecove::Engine;

namespace {

using Records = std::map<std::string, std::string>;

/// The default, unless it is the empty value of its kind.
std::string DefaultOf(const Field& field) {
    // The field's address points into a living sample object, so the default is whatever that
    // type's constructor sets. A 0.5 is shown in backticks and an empty text or list as nothing,
    // while 0 and false are still shown.
    const Json value = field.kind->write(field.address);
    const std::string text = value.ToText();
    return value.IsNull() || value.IsObject() || text == "\"\"" || text == "[]" ? "" : "`" + text + "`";
}

/// A table of the fields. The records that they hold are added to `records`.
std::string TableOf(const Fields& fields, Records& records) {
    // One described field is enough to give the whole table its fourth column; the other rows then
    // get an empty cell, which keeps the columns even.
    const bool hasMeanings =
        std::ranges::any_of(fields.All(), [](const Field& field) { return !field.meaning.empty(); });
    std::string table;
    if (!fields.All().empty())
        table = hasMeanings ? "\n| Field | Kind | Default | What it does |\n|---|---|---|---|\n"
                            : "\n| Field | Kind | Default |\n|---|---|---|\n";
    for (const Field& field : fields.All()) {
        const std::string names = field.nameSet.empty() ? "" : fmt::format(" ({} name)", field.nameSet);
        table += fmt::format("| `{}` | {}{} | {} |{}\n", field.name, field.kind->name(), names, DefaultOf(field),
                             hasMeanings ? fmt::format(" {} |", field.meaning) : "");
        field.kind->visitRecord([&records](std::string_view name, const Fields& recordFields) {
            // The name goes in with an empty table before the real one is built. A record that
            // holds itself, directly or through another, then finds its name taken and the
            // recursion ends. The entry stays valid meanwhile, as inserting into a std::map moves
            // no other element.
            if (const auto [entry, isNew] = records.emplace(name, ""); isNew)
                entry->second = TableOf(recordFields, records);
        });
    }
    std::string operations;
    // The first operation brings the heading and later ones a comma, so two of them read
    // "Operations: `a`, `b`." and none leaves no line at all.
    for (const BoundOperation& operation : fields.Operations())
        operations += fmt::format("{}`{}`", operations.empty() ? "\nOperations: " : ", ", operation.name);
    return table + operations + (operations.empty() ? "" : ".\n");
}

template <class Kind>
void PrintSection(std::string_view title, Records& records) {
    fmt::print("\n## {}\n", title);
    for (const auto& [name, type] : GetSystem<ContentLibrary>().Types().All()) {
        // A type of another kind gives no sample and is passed over. The sample has to live until
        // its table is made, because the fields point into it.
        if (const std::unique_ptr<Kind> sample = type.template CreateAs<Kind>())
            fmt::print("\n### {}\n{}", name, TableOf(Fields::WithOperations(*sample), records));
    }
}

}

int main() try {
    const Application application(
        {.contentFolders = {DefaultContentFolder()}, .headless = true, .registerTypes = RegisterGameTypes});
    fmt::print("# Content reference\n\nEvery type that content can name, with its fields; the headers say what they "
               "mean.\nMade by `build/release/brindlecove-reference > docs/content-reference.md`.\n");
    // Shared by the three sections and printed after them, so a record used in several places
    // appears once, and in order of name.
    Records records;
    PrintSection<Asset>("Data assets", records);
    PrintSection<Node>("Quest nodes", records);
    PrintSection<Component>("Components", records);
    fmt::print("\n## Records\n");
    for (const auto& [name, table] : records)
        fmt::print("\n### {}\n{}", name, table);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "brindlecove-reference: %s\n", failure.what());
    return 1;
}
