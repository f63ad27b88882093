#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <optional>

namespace Brindlecove::Engine {

class SampleReader;
struct DecodedSound;

/// An .ogg file. Referring to one costs nothing: it is first read when it is loaded, measured or played.
class AudioClip : public Asset {
public:
    /// In seconds; 0 when the file is beyond reading.
    float Length();
    /// Long clips and downloaded ones are decoded from storage as they play; the others play from memory.
    bool IsStreamed() const { return streamed; }

    /// Decodes the clip into memory now rather than at its first play. Without a sound device there is no need to.
    void LoadData();
    /// Sounds that are playing go on to their end.
    void UnloadData() { decoded.reset(); }
    bool IsDataLoaded() const { return decoded != nullptr; }

    /// Reads the clip from its beginning; null when the file is beyond reading.
    std::unique_ptr<SampleReader> OpenReader();

    void Validate(Validator& validator) const override;

protected:
    void LoadFile(const std::filesystem::path& path, FieldReader& reader) override;

private:
    std::filesystem::path file;
    bool streamed = false;
    std::optional<float> length;
    std::shared_ptr<const DecodedSound> decoded;
};

}
