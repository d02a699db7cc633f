#pragma once

#include "rules/kit/DiffSlot.h"
#include "rules/kit/Ratios.h"
#include "rules/kit/RuleRun.h"

// All that a file of differential rules includes. See docs/rules.md.

namespace Draveth {
class CDiffFeaturesVector;
}

namespace Draveth::Rules {

/// One run of a differential rule. For a given font type, a rule that ends with features always pushes the same
/// features in the same order.
class CDiffRun : public CRuleRun {
public:
    explicit CDiffRun(CDiffFeaturesVector& record);

    // Each kind of feature has its own scale, on which the trained weights rely.

    /// A ratio or another number, or Unmeasured. 1.0 weighs as much as a count of 256.
    void PushNumber(CFixedNumber value);
    /// A zero divisor fails the rule check.
    void PushRatio(CFixedNumber dividend, CFixedNumber divisor);
    /// A count, a direction or whole pixels.
    void PushCount(int count);
    void PushFlag(bool flag);
    /// A right angle weighs as much as the number 1.0.
    void PushAngle(int degrees);
    /// A value on the scale of counts, or Unmeasured.
    void PushPlain(CFixedNumber value);
    /// The direction from one place to another in whole degrees, on the scale of counts; undefined where they coincide.
    void PushDirection(CPlace from, CPlace to);
    void PushUndefined(int count = 1);
    void PushPair(const CPairBlock& block);
    /// The number of holes longer than `holeSize`; undefined unless the contour is taller than a share of the height.
    void PushHolesIfTall(const COneContourPart& contour, CFixedNumber share, CFixedNumber holeSize);

    /// Whether all three classifiers find the first reading nearer (1) or all three the second (0); undefined when they
    /// disagree or one of them sees no difference.
    void PushAgreement();

    /// A pair measure as the classifiers give it, for a rule that computes with it.
    CFixedNumber Measure(PairMeasure measure) const;

    // The ways to end without features: `return run.FirstWins();`

    void FirstWins();
    void SecondWins();
    /// Takes back what was pushed.
    void NoScore();
    /// All three classifiers finding the first reading nearer let it win, all three finding the second nearer the
    /// second. False when they disagree or one of them sees no difference.
    bool DecideByDistances();
    /// A dot under a tall piece lets the first reading win, a dot over one the second. False when there is neither.
    bool DecideByDot();

private:
    CDiffFeaturesVector& record;
};

}  // namespace Draveth::Rules
