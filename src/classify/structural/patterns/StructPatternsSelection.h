#pragma once

#include <optional>

#include "classify/patterns/PatternList.h"
#include "classify/structural/patterns/StructPatternSet.h"
#include "classify/structural/rules/ClassifierSets.h"

namespace Draveth {

/// The structural patterns of one font type as the pattern manager hands them out: the rules, their trained models,
/// and the classifiers that the rules may consult.
class CStructPatternsSelection : public CPatterns {
public:
    /// Of no use until it is loaded. It keeps a copy of the selection, if any, which its subsets narrow.
    explicit CStructPatternsSelection(std::u16string_view fontType, const CPatternList* selection = nullptr)
        : fontType(fontType), selection(selection != nullptr ? std::optional(*selection) : std::nullopt) {}
    /// Over rules and models already built, with no classifiers for the rules to consult.
    CStructPatternsSelection(std::u16string_view fontType, std::shared_ptr<const CStructPatternSet> patternSet)
        : fontType(fontType), patternSet(std::move(patternSet)) {}

    /// Reads the models and asks the pattern manager for the other sets. `newSelection` limits only the classifiers;
    /// the selection kept since construction stays.
    void Load(const std::string& fileName, const CPatternList* newSelection) override;
    /// Shares the rules and the models.
    std::unique_ptr<CPatterns> CreateSubset(const CPatternList* narrower) const override;
    /// The graphemes that have a first-level rule.
    void GetGraphemes(CGridSet& graphemes) const override { Code().GetGraphemes(graphemes); }

    const std::u16string& FontType() const { return fontType; }
    const CStructPatternSet& PatternSet() const;
    const CStructCode& Code() const { return PatternSet().Code(); }
    CClassifierSets Classifiers() const;

private:
    std::u16string fontType;
    std::shared_ptr<const CStructPatternSet> patternSet;
    std::optional<CPatternList> selection;
    Cvx::CPtr<CPatternsProxy> raster;
    Cvx::CPtr<CPatternsProxy> omnifont;
    Cvx::CPtr<CPatternsProxy> contour;
};

}  // namespace Draveth
