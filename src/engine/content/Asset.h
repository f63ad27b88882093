#pragma once

#include "engine/core/Ref.h"

#include <filesystem>
#include <string>

namespace Brindlecove::Engine {

class FieldReader;
class Json;

/// Something loaded from one file of the content. It is loaded once, shared by all who refer to it, and lives as long
/// as the engine runs. A data asset only declares its fields in `Describe`.
class Asset : public Object {
public:
    /// The file's name without its extension.
    const std::string& Name() const { return name; }
    /// As content refers to it.
    const std::string& Path() const { return path; }

protected:
    /// Runs once the asset has been read. An asset that refers back to it may not have been read to its end yet.
    virtual void OnCreated() {}

    /// Reads a JSON file; by default into the declared fields.
    virtual void Read(const Json& json, FieldReader& reader);
    /// Reads a file of a type registered with `TypeRegistry::AddFileType`, reporting faults with `reader.Fail`.
    /// Referring to a file loads it, so heavy work should wait for the first use.
    virtual void LoadFile(const std::filesystem::path& /*file*/, FieldReader& /*reader*/) {}

private:
    friend class ContentLibrary;

    std::string name;
    std::string path;
};

}
