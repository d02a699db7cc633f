#pragma once

#include <optional>

#include "grapheme/Grapheme.h"
#include "rules/kit/FirstLevelSlot.h"
#include "rules/kit/Ratios.h"
#include "rules/kit/RuleRun.h"
#include "rules/kit/Strokes.h"
#include "rules/library/Cuts.h"
#include "rules/library/Lines.h"
#include "rules/library/Peaks.h"

// All that a file with a first-level rule includes. See docs/rules.md.

namespace Draveth {
class CStructFirstLevelDecision;
}

namespace Draveth::Rules {

/// The proportions and the place on the line with which most first-level rules open. A limit itself passes.
struct CGate {
    using CLimit = std::optional<CFixedNumber>;

    CLimit minHeightToWidth;
    CLimit minWidthToHeight;
    CLimit maxLift;      ///< of the ink's last row above the base line, in heights
    CLimit maxDescent;   ///< of that row below the base line, in heights
    CLimit minAscent;    ///< in letter heights
    CLimit minHeight;    ///< in letter heights
    CLimit maxHeight;    ///< in letter heights
    CLimit maxPenWidth;  ///< in widths
};

/// One run of a first-level rule.
class CFirstLevelRun : public CRuleRun {
public:
    CFirstLevelRun(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& record)
        : CRuleRun(context), record(record) {}

    /// It fails on an empty image.
    bool Passes(const CGate& gate) const;
    /// Names another grapheme that the image may show.
    void AddProbable(Grapheme grapheme, int weight);

private:
    CStructFirstLevelDecision& record;
};

}  // namespace Draveth::Rules
