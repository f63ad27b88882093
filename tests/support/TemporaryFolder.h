/*
 * Gives a test a directory of its own on disk, made by the constructor, filled through relative
 * paths and deleted by the destructor.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Brindlecove::Testing {

/// A new folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // `mkdtemp` overwrites the six X's in place with a unique ending, so it needs a writable
        // string and the result is read back from it.
        std::string pattern = std::filesystem::temp_directory_path() / "brindlecove-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code the removal does not throw, which in a destructor would end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

    void Write(const std::filesystem::path& file, std::string_view text) const {
        std::filesystem::create_directories((path / file).parent_path());
        std::ofstream(path / file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path;
};

}
