#pragma once

#include <compare>
#include <cstdint>
#include <initializer_list>
#include <string_view>

/// Layers and sorting layers, by the names that `Project.json` lists. An unknown name logs an error and gives the
/// default.
namespace Brindlecove::Engine {

/// A set of layers; authored as a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
};

/// A sorting layer as its distance from "Default"; a greater one is drawn later. Authored by name.
struct SortingLayer {
    int rank = 0;

    static SortingLayer Named(std::string_view name);

    std::string_view Name() const;
    auto operator<=>(const SortingLayer&) const = default;
};

int LayerNamed(std::string_view name);
std::string_view LayerName(int layer);
/// The layers that `layer` collides with and notices in areas.
LayerMask LayersMetBy(int layer);

}
