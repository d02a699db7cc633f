#pragma once

#include <span>

#include "rules/kit/Font.h"
#include "rules/kit/PairBlock.h"

namespace Draveth::Rules {

class CDiffRun;

/// A file that enters another file's rule in its own table declares it as `DiffRule RuleA453;`.
using DiffRule = void(CDiffRun& run);

/// How many features a rule pushes, its pair block included; 0 for a rule that never ends with features.
class CFeatureCount {
public:
    constexpr CFeatureCount(int count) {
        for (uint8_t& entry : counts)
            entry = static_cast<uint8_t>(count);
    }

    /// `CFeatureCount(4).But(Font::Italic, 7)`
    constexpr CFeatureCount But(Font font, int count) const {
        CFeatureCount changed = *this;
        changed.counts[static_cast<int>(font)] = static_cast<uint8_t>(count);
        return changed;
    }

    constexpr int For(Font font) const { return counts[static_cast<int>(font)]; }

private:
    uint8_t counts[FontCount] = {};
};

/// What the features of a rule depend on, besides the classifiers and the font type.
enum class Sight : uint8_t {
    Shape,
    ShapeAndPlace,  ///< they change when the character and its line move together
    Blind,          ///< nothing in the image changes them
};

/// A row in a table of differential rules.
struct CDiffSlot {
    int slot;
    DiffRule* rule = nullptr;  ///< null when the block is all there is
    CPairBlock block;
    CFeatureCount featureCount;
    Sight sight;

    constexpr CDiffSlot(int slot, DiffRule& rule, CFeatureCount featureCount, Sight sight = Sight::Shape)
        : slot(slot), rule(&rule), featureCount(featureCount), sight(sight) {}
    /// An empty block makes the rule that says nothing.
    constexpr CDiffSlot(int slot, CPairBlock block)
        : slot(slot), block(block), featureCount(block.Count()), sight(Sight::Blind) {}
};

/// The rows of one file of rules.
using CDiffTable = std::span<const CDiffSlot>;
/// The tables of one folder of files.
using CDiffTables = std::span<const CDiffTable* const>;

}  // namespace Draveth::Rules
