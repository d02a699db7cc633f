#pragma once

#include <optional>

#include "classify/character/RecognitionOptions.h"
#include "classify/patterns/RecVariantList.h"
#include "classify/structural/rules/ClassifierSets.h"
#include "platform/corvix/Object.h"

namespace Draveth {

class CCalligraphAnalyzerContext;
class CRecognizerImage;
class CStructPatternSet;

/// Lets the next few readings of a ranked list challenge the leader through the differential structural patterns.
/// A challenger that wins takes the lead, and the weights are rewritten to show the new order and the margins.
class CStructDiffSorter {
public:
    /// Limits the comparisons to pairs that are known to be confused.
    struct COptions {
        int patternSetIndex = 0;  ///< 0 for plain text, 1 for mirrored text
        CCutContext cutContext;
        Grapheme preferred = 0;  ///< what the user patterns say, if they are fairly sure
    };

    CStructDiffSorter(CRecVariantList& variants, const CStructPatternSet& patterns, Cvx::CPtr<CRecognizerImage> image,
                      const CClassifierSets& classifiers);
    ~CStructDiffSorter();

    void SetOptions(const COptions& newOptions) { options = newOptions; }
    /// If any pattern was scored, the leader ends with `topWeight`. The entries' tags are overwritten.
    void Sort(int topWeight);

    bool ShouldCompare(const CRecVariant& leader, const CRecVariant& challenger) const;
    /// Whether the weights leave the challenger a chance. Italic punctuation always has one.
    static bool IsWithinReach(const CRecVariant& leader, const CRecVariant& challenger, bool isItalic);

private:
    CRecVariantList& variants;
    const CStructPatternSet& patterns;
    Cvx::CPtr<CRecognizerImage> image;
    CClassifierSets classifiers;
    bool isItalic;
    std::optional<COptions> options;
    bool hasCompared = false;

    int CountConsidered() const;
    void CompareWithLeader(int considered);
    int DiffScore(CRecVariantEntry& first, CRecVariantEntry& second, CCalligraphAnalyzerContext& context);
    void RewriteWeights(int considered, int topWeight);

    bool IsCutOutLetterBody() const;
    bool IsConfusedShape(const CRecVariant& leader, const CRecVariant& challenger) const;
    std::optional<bool> AccentVerdict(Grapheme leader, Grapheme challenger) const;
    bool IsConfusedNarrowSign(Grapheme leader, Grapheme challenger) const;
};

}  // namespace Draveth
