#pragma once

#include "engine/content/Asset.h"

#include <memory>
#include <set>
#include <vector>

namespace Brindlecove::Engine {

/// Assets by their path from the content folder. What is missing, or of another type, gives none.
namespace Content {

Ref<Asset> Find(std::string_view path);
/// The assets in a folder and all below it, in the alphabetical order of their paths.
std::vector<Ref<Asset>> FindAll(std::string_view folder);
std::set<std::string> NamesIn(std::string_view folder);
/// A new instance of the registered type of that name, or null.
std::unique_ptr<Object> Create(std::string_view typeName);

template <class T>
Ref<T> Load(std::string_view path) {
    return Find(path).As<T>();
}

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> assets;
    for (const Ref<Asset>& asset : FindAll(folder)) {
        if (Ref<T> fitting = asset.As<T>())
            assets.push_back(std::move(fitting));
    }
    return assets;
}

}

/// The same below `Resources/`, where the code finds things by name.
namespace Resources {

template <class T>
Ref<T> Load(std::string_view path) {
    return Content::Load<T>("Resources/" + std::string(path));
}

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    return Content::LoadAll<T>("Resources/" + std::string(folder));
}

}

}
