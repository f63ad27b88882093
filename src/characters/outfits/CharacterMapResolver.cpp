/*
 * Dresses a rig by switching its child objects on and off. Initialize collects the categories, and
 * ApplyCharacterMaps sorts the maps by slot and lets each hide and then set categories, so later
 * maps override what earlier ones show. CategoriesMatching turns name patterns into categories and
 * remembers the results until the next Initialize.
 */
#include "characters/outfits/CharacterMapResolver.h"

#include "characters/NamePattern.h"
#include "engine/Engine.h"
#include "engine/animation/SpriteSkin.h"
#include "engine/render/SpriteRenderer.h"

#include <regex>

namespace Brindlecove {

using namespace Engine;

namespace {

std::string WithoutNumbering(const std::string& name) {
    // Takes out every underscore followed by digits, wherever it stands: "Sleeve_2" becomes
    // "Sleeve", and "Hat_12_b" becomes "Hat_b".
    static const std::regex numbering(R"(_\d+)");
    return std::regex_replace(name, numbering, "");
}

void ShowAlternative(SceneObject& category, const std::string& label, Color tint) {
    const std::vector<Ref<SceneObject>> alternatives = category.Children();
    const auto isWanted = [&label](const Ref<SceneObject>& alternative) { return alternative->Name() == label; };
    // Without an alternative of that name the category stays as it was, rather than losing what it
    // shows.
    if (std::ranges::none_of(alternatives, isWanted))
        return;

    for (const Ref<SceneObject>& alternative : alternatives) {
        // Alternatives may share a name once their numbering is gone, and then all of them are
        // shown together.
        const bool isShown = isWanted(alternative);
        alternative->SetActive(isShown);
        if (const Ref<SpriteSkin> skin = alternative->GetComponent<SpriteSkin>())
            skin->SetEnabled(isShown);
        if (const Ref<SpriteRenderer> renderer = alternative->GetComponent<SpriteRenderer>(); renderer && isShown)
            renderer->color = tint;
    }
    // Undoes an earlier hiding, whether by autoHideAllCategories or by a map.
    category.SetActive(true);
}

}

void CharacterMapResolver::Describe(Fields& fields) {
    fields("autoHideAllCategories", autoHideAllCategories);
    fields("forceInitialize", forceInitialize);
    fields("autoRefreshInEditor", autoRefreshInEditor);
    fields("characterMaps", characterMaps);
    fields("slotApplicationOrder", slotApplicationOrder);
}

void CharacterMapResolver::OnCreated() {
    if (forceInitialize)
        ApplyCharacterMaps();
}

void CharacterMapResolver::Initialize() {
    categoryChildren.clear();
    // The remembered matches come from the old list of categories and would be stale.
    categoriesByPattern.clear();
    for (const Ref<SceneObject>& child : Owner().Children()) {
        for (const Ref<SceneObject>& alternative : child->Children()) {
            if (!alternative->GetComponent<SpriteRenderer>())
                continue;
            AddUnique(categoryChildren, child);
            alternative->SetName(WithoutNumbering(alternative->Name()));
        }
    }
    _isInitialized = true;
}

void CharacterMapResolver::ApplyCharacterMaps(const Maps& extraMaps) {
    if (!_isInitialized)
        Initialize();

    Maps maps = characterMaps;
    maps.insert(maps.end(), extraMaps.begin(), extraMaps.end());
    // Must come before the sort, which reads the slot of every map.
    RemoveNone(maps);
    // Being stable, the sort keeps extraMaps after characterMaps within a slot: of two shirts that
    // set the same category, the extra one is applied last.
    std::ranges::stable_sort(maps, {}, [this](const auto& map) { return IndexOf(slotApplicationOrder, map->slot); });
    sortedMaps = std::move(maps);

    if (autoHideAllCategories) {
        for (const Ref<SceneObject>& category : categoryChildren)
            category->SetActive(false);
    }
    // Shared by all maps of this application, so a category is hidden by them at most once: if one
    // map hides it and a later one sets it, a third that hides it leaves it shown.
    Categories hidden;
    for (const Ref<CharacterMapDef>& map : sortedMaps) {
        // Hiding comes first, so a category that the same map both hides and sets ends up shown.
        HideCategories(*map, hidden);
        SetCategories(*map);
    }
}

const CharacterMapResolver::Categories& CharacterMapResolver::CategoriesMatching(const std::string& pattern) {
    // An empty result is remembered as well. The returned reference survives later insertions,
    // since a std::map does not move its entries.
    const auto [entry, isNew] = categoriesByPattern.try_emplace(pattern);
    if (isNew) {
        const NamePattern compiled(pattern);
        std::ranges::copy_if(
            categoryChildren, std::back_inserter(entry->second),
            [&compiled](const Ref<SceneObject>& category) { return compiled.Matches(category->Name()); });
    }
    return entry->second;
}

void CharacterMapResolver::HideCategories(const CharacterMapDef& map, Categories& alreadyHidden) {
    for (const std::string& pattern : map.categoriesToHide) {
        const Categories& categories = CategoriesMatching(pattern);
        if (categories.empty())
            Log::Error("{}: Could not find parent object with category name '{}' from categoriesToHide.", map.Name(),
                       pattern);
        for (const Ref<SceneObject>& category : categories) {
            if (AddUnique(alreadyHidden, category))
                category->SetActive(false);
        }
    }
}

void CharacterMapResolver::SetCategories(const CharacterMapDef& map) {
    const std::string label = map.GetLabel();
    for (const std::string& pattern : map.categoriesToSet) {
        const Categories& categories = CategoriesMatching(pattern);
        if (categories.empty())
            Log::Error("{}: Could not find sprites with category '{}' from categoriesToSet.", map.Name(), pattern);
        for (const Ref<SceneObject>& category : categories)
            ShowAlternative(*category, label, map.tint);
    }
}

}
