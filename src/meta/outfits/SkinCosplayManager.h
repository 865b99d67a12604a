#pragma once

#include <array>

namespace meta {

enum class CosplayType { Hair, Shirt, Pants, Shoes };
inline constexpr std::array kCosplayTypes{CosplayType::Hair, CosplayType::Shirt, CosplayType::Pants,
                                          CosplayType::Shoes};

/// A character, and the item of each kind that it wears.
struct Outfit {
    static constexpr int kCharacters = 3;
    static constexpr int kItemsPerKind = 4;

    int character = 0;
    std::array<int, kCosplayTypes.size()> items{};

    int& operator[](CosplayType kind) { return items[static_cast<int>(kind)]; }
    int operator[](CosplayType kind) const { return items[static_cast<int>(kind)]; }
    bool operator==(const Outfit&) const = default;
};

/// The chosen character and every character's outfit, which live in the preferences. They are what skin 0 looks like,
/// so any choice here also puts that skin on.
class SkinCosplayManager {
public:
    /// A stored id that names nothing counts as 0.
    static Outfit OutfitOf(int character);
    static Outfit Current();

    static void ChangeSkinWithID(int character);
    /// For the chosen character.
    static void SetItem(CosplayType kind, int id);
    /// Notes that the chosen character owns the first two items of each kind.
    static void GrantStarterItems();
};

}  // namespace meta
