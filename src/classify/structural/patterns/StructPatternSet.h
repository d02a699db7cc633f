#pragma once

#include "classify/structural/patterns/StructCode.h"
#include "classify/structural/patterns/StructDiffFile.h"

namespace Draveth {

class CStructPatternSet;

/// Decides between two graphemes: a differential rule measures the image and a trained model weighs the features.
class CStructDiffPattern {
public:
    /// The score of a rule's outright verdict.
    static constexpr int VerdictScore = 80;

    /// `code` is the rule of the same pair in the owner's code set.
    CStructDiffPattern(const CStructPatternSet& owner, const CStructDiffPatternCode& code, CStructDiffModel model)
        : code(&code), owner(&owner), model(std::move(model)) {}

    CPatternIdPair Ids() const { return model.ids; }
    const CStructPatternSet& Owner() const { return *owner; }
    /// Runs the rule. Positive in favour of the first variant, which has the lower grapheme; NoScore when the rule has
    /// nothing to say. A rule whose features do not fit the model raises CInterpreterError.
    int Score(CDiffFeaturesVector& features) const;

private:
    // The code set's records stay while the owner holds the set: it is read once, when it is made, and the pattern
    // manager hands out no set that it reads again.
    const CStructDiffPatternCode* code;
    const CStructPatternSet* owner;
    CStructDiffModel model;
};

/// The differential patterns of one font type, with the rules that they were trained on.
class CStructPatternSet {
public:
    /// `codeSet` holds a CStructCode. Contents that do not belong to it raise a pattern-file error that names `source`.
    CStructPatternSet(std::u16string_view fontType, Cvx::CPtr<CPatternsProxy> codeSet, CStructDiffFile contents,
                      std::string_view source = {});
    CStructPatternSet(const CStructPatternSet&) = delete;
    CStructPatternSet& operator=(const CStructPatternSet&) = delete;

    const std::u16string& FontType() const { return fontType; }
    const CStructCode& Code() const { return codeSet->As<CStructCode>(); }
    /// The pattern with exactly these ids, or null.
    const CStructDiffPattern* FindPattern(CPatternIdPair ids) const;

private:
    std::u16string fontType;
    Cvx::CPtr<CPatternsProxy> codeSet;
    std::vector<CStructDiffPattern> patterns;
};

}  // namespace Draveth
