#pragma once

#include "classify/patterns/PatternId.h"
#include "classify/structural/rules/RuleFunction.h"

// Rules with the graphemes for which they speak. A rule that fails one of its checks has simply nothing to say.

namespace Draveth {

class CStructCode;
struct CRecVariant;

/// The first-level rule of a grapheme.
struct CStructPattern {
    CPatternId id;
    /// Else only when approvals are rewarded: the file only keeps this byte, and the omnifont recogniser's structural
    /// checks of a reading are what pass over a rule whose byte is 0.
    bool runsByDefault = true;
    CRuleFunction rule;

    void Run(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& decision) const;
    /// Gives a variant of this pattern's grapheme its structural decision, unless it has one.
    void Evaluate(CCalligraphAnalyzerContext& context, CRecVariant& variant) const;
};

/// The differential rule of a pair of graphemes.
struct CStructDiffPatternCode {
    CPatternIdPair ids;
    const Qel::CQelCode* program = nullptr;
    CRuleFunction rule;

    /// A rule that fails leaves no features, but its verdict stands.
    void Run(CDiffFeaturesVector& features) const;
};

/// A program that only other rules call. Those calls go through the calling program's own table of procedures; the
/// set keeps the record so that it holds every program its file names.
struct CStructModule {
    const CStructCode* owner = nullptr;
    const Qel::CQelCode* code = nullptr;
};

}  // namespace Draveth
