#pragma once

#include "engine/content/Asset.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/System.h"

#include <optional>
#include <vector>

namespace Brindlecove::Engine {

class ProjectSettings;

/// Knows every file of the content, and loads each on its first use. Game code reaches it through `Content.h`.
class ContentLibrary : public System {
public:
    /// A name that a field uses, kept for the content check.
    struct NameUse {
        std::string file;
        std::string place;
        std::string kind;
        std::string name;
    };

    /// A file in a later folder takes the place of one with the same path in an earlier folder.
    ContentLibrary(TypeRegistry types, const std::vector<std::filesystem::path>& folders);

    const TypeRegistry& Types() const { return types; }
    const ProjectSettings& Settings();

    bool Has(std::string_view path) const { return files.contains(path); }
    /// Null when there is no such file, or when it is beyond reading.
    Asset* Find(std::string_view path);
    /// The paths in a folder and all below it, in alphabetical order; every path for an empty folder name.
    std::vector<std::string> PathsIn(std::string_view folder) const;
    /// The name of a path's file, with its extension, for messages.
    std::string FileName(std::string_view path) const;
    /// Lets go of every asset. The application does this once the objects are gone, while the systems still run.
    void Unload();

    /// Logs an error, and keeps it for the content check.
    void ReportFault(std::string_view file, std::string_view fault);
    const std::vector<std::string>& Faults() const { return faults; }
    void NoteName(NameUse use) { nameUses.push_back(std::move(use)); }
    const std::vector<NameUse>& NameUses() const { return nameUses; }

private:
    struct File {
        /// As text: a path object would keep each of its parts as well, for every file of the content.
        std::string location;
        std::unique_ptr<Asset> asset;
        bool tried = false;
    };

    void Load(const std::string& path, File& file);

    TypeRegistry types;
    std::map<std::string, File, std::less<>> files;
    Ref<ProjectSettings> settings;
    std::vector<std::string> faults;
    std::vector<NameUse> nameUses;
};

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}
