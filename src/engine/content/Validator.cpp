/*
 * Lets content check itself and collects the faults. `Check` visits each asset, then the
 * components in a template's tree, and last looks up the names that the library has recorded.
 * Along the way `file` and `place` hold the current position, from which `Fail` labels a fault.
 * `Visit` also notes the types it meets, so `UnusedTypes` has meaning only after a check.
 */
#include "engine/content/Validator.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"

namespace Brindlecove::Engine {

void Validator::CheckEverything() {
    Check(library.PathsIn(""));
}

void Validator::Check(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        Asset* asset = library.Find(path);
        if (!asset)
            continue;
        file = library.FileName(path);
        Visit(*asset, "");
        if (auto* tree = dynamic_cast<Template*>(asset)) {
            tree->Root().ForEachInTree([this](const SceneObject& object) {
                for (const auto& component : object.Components())
                    Visit(*component, object.Path());
            });
        }
    }
    // Loops over a copy, so that uses recorded while a name list is being made cannot invalidate
    // the iteration.
    for (const ContentLibrary::NameUse& use : std::vector(library.NameUses())) {
        file = use.file;
        place = use.place;
        RequireName(use.kind, use.name);
    }
}

std::set<std::string> Validator::UnusedTypes() const {
    std::set<std::string> unused;
    for (const auto& [name, type] : library.Types().All()) {
        if (!type.madeByCode && !usedTypes.contains(std::string(name)))
            unused.emplace(name);
    }
    return unused;
}

void Validator::Visit(const Object& part, const std::string& partPlace) {
    usedTypes.insert(TypeNameOf(typeid(part)));
    // A component derived from another puts the base to use as well, such as a panel built on a more general one.
    if (seenKinds.emplace(typeid(part)).second) {
        for (const auto& [name, type] : library.Types().All()) {
            if (type.isInstance(part))
                usedTypes.emplace(name);
        }
    }
    // `Validate` may call `Visit` for its own parts. Restoring the outer place afterwards, even
    // when the part has thrown, keeps later faults of the outer object under its own label.
    const std::string outerPlace = std::exchange(place, partPlace);
    try {
        part.Validate(*this);
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
    place = outerPlace;
}

void Validator::Fail(std::string_view message) {
    // The place "Root/Lamp" and the message "no sound" give "Root/Lamp: no sound"; an asset itself
    // has an empty place and gets the bare message.
    library.ReportFault(file, place.empty() ? std::string(message) : fmt::format("{}: {}", place, message));
}

void Validator::Require(bool condition, std::string_view message) {
    if (!condition)
        Fail(message);
}

void Validator::RequireName(std::string_view kind, const std::string& name) {
    auto names = nameSets.find(kind);
    if (names == nameSets.end()) {
        const TypeRegistry::NameSet* list = library.Types().FindNameSet(kind);
        if (!list)
            return Fail(fmt::format("nothing lists the names of the kind \"{}\"", kind));
        // Each kind is listed once per validator, so names that come into being later are not
        // seen.
        names = nameSets.emplace(kind, (*list)()).first;
    }
    if (names->second.contains(name))
        return;
    const TypeRegistry::NameHint* hint = library.Types().FindNameHint(kind);
    Fail(fmt::format("there is no {} \"{}\"{}", kind, name, hint ? ": " + (*hint)(name) : std::string()));
}

}
