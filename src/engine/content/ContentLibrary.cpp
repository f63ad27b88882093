/*
 * Indexes the content folders once, then loads each file the first time it is looked up. Find
 * leads to Load, which chooses a type by the "type" field of a JSON file or by the extension of
 * any other, creates the asset and has it read itself. The file table owns the assets, and Find
 * gives out plain pointers into it. The Content functions at the end reach the library through
 * GetSystem. After Unload nothing is loaded again.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace Brindlecove::Engine {

namespace {

constexpr std::string_view jsonExtension = ".json";

}

void Asset::Read(const Json& json, FieldReader& reader) {
    // Load has already used "type" to choose the class.
    reader.ReadFields(Fields::Of(*this), json, {"type"});
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

ContentLibrary::ContentLibrary(TypeRegistry types, const std::vector<std::filesystem::path>& folders)
    : types(std::move(types)) {
    for (const std::filesystem::path& folder : folders) {
        // Joining an empty name adds the closing separator, so it is cut off too: with folder
        // "content", "content/ui/menu.json" is indexed as "ui/menu".
        const std::size_t prefixLength = (folder / "").native().size();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file())
                continue;
            std::string path = entry.path().native().substr(prefixLength);
            if (path.ends_with(jsonExtension))
                path.resize(path.size() - jsonExtension.size());
            // When two folders hold the same path, the later folder in the list replaces the
            // earlier one's location.
            files[path].location = entry.path().native();
        }
    }
}

const ProjectSettings& ContentLibrary::Settings() {
    // The lookup is repeated only until it succeeds; after that the pointer is reused.
    if (!settings)
        settings = dynamic_cast<ProjectSettings*>(Find("Project"));
    return *settings;
}

Asset* ContentLibrary::Find(std::string_view path) {
    const auto found = files.find(path);
    if (found == files.end())
        return nullptr;
    // Marked before loading, so a circular reference gets the asset as far as it has been read
    // instead of loading it again without end. A file that failed is not tried again either, and
    // Find gives null for it.
    if (!std::exchange(found->second.tried, true))
        Load(found->first, found->second);
    return found->second.asset.get();
}

void ContentLibrary::Load(const std::string& path, File& file) {
    FieldReader reader(*this, FileName(path));
    const std::filesystem::path location = file.location;
    const std::string extension = location.extension();
    const TypeInfo* type = types.FindFileType(extension);
    std::optional<Json> json;
    if (extension == jsonExtension) {
        std::string error;
        // A file that cannot be opened goes to the parser as empty text.
        json = Json::Parse(ReadWholeFile(location).value_or(""), error);
        if (!json)
            return reader.Fail(error);
        type = types.Find((*json)["type"].AsString());
    }
    // In place before it is read, so that assets can refer to each other.
    file.asset = type ? type->CreateAs<Asset>() : nullptr;
    // The entry stays without an asset, which Find returns as null.
    if (!file.asset)
        return reader.Fail(json ? "unknown asset type " + (*json)["type"].ToText() : "unknown kind of file");

    Asset& asset = *file.asset;
    // Name and path are set before reading, so the asset's own reading code can use them.
    asset.name = location.stem();
    asset.path = path;
    if (json)
        asset.Read(*json, reader);
    else
        asset.LoadFile(location, reader);
    Guarded(asset, "OnCreated", [&asset] { asset.OnCreated(); });
}

std::vector<std::string> ContentLibrary::PathsIn(std::string_view folder) const {
    // The slash keeps "ui" from matching "uimap/a". An empty folder gives an empty prefix, which
    // matches every path.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<std::string> paths;
    // The paths are in order, so those with the prefix stand together and the walk can stop at the
    // first that lacks it.
    for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix); ++file)
        paths.push_back(file->first);
    return paths;
}

std::string ContentLibrary::FileName(std::string_view path) const {
    const auto found = files.find(path);
    // Indexed paths have lost ".json", so it is put back for fault messages to name the real file.
    const bool isJson =
        found != files.end() && std::filesystem::path(found->second.location).extension() == jsonExtension;
    return std::string(path).append(isJson ? jsonExtension : "");
}

void ContentLibrary::Unload() {
    for (auto& [path, file] : files) {
        // Also marks files that were never asked for, so that a late Find gives null instead of
        // loading.
        file.tried = true;
        // Settings gives out a reference to this asset, so it has to outlive the others.
        if (path != "Project")
            file.asset.reset();
    }
}

void ContentLibrary::ReportFault(std::string_view file, std::string_view fault) {
    // The message is kept in the list as well as logged.
    Log::Error(faults.emplace_back(fmt::format("{}: {}", file, fault)));
}

Ref<Asset> Content::Find(std::string_view path) {
    return GetSystem<ContentLibrary>().Find(path);
}

std::vector<Ref<Asset>> Content::FindAll(std::string_view folder) {
    std::vector<Ref<Asset>> assets;
    for (const std::string& path : GetSystem<ContentLibrary>().PathsIn(folder)) {
        // Looking an asset up loads it, so this loads the whole folder; what fails to load is left
        // out.
        if (Ref<Asset> asset = Find(path))
            assets.push_back(std::move(asset));
    }
    return assets;
}

std::set<std::string> Content::NamesIn(std::string_view folder) {
    std::set<std::string> names;
    // Names come from loaded assets, so asking for them loads the folder too.
    for (const Ref<Asset>& asset : FindAll(folder))
        names.insert(asset->Name());
    return names;
}

std::unique_ptr<Object> Content::Create(std::string_view typeName) {
    const TypeInfo* type = GetSystem<ContentLibrary>().Types().Find(typeName);
    return type ? type->create() : nullptr;
}

}
