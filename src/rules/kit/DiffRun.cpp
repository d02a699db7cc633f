/*
 * Turns what a differential rule measures into features on a record, or settles the pair with a
 * verdict instead. The push methods differ mainly in scale: ratios and fractions are shifted,
 * while counts, flags and directions go in as whole numbers. Where a value cannot be had, an
 * undefined feature takes its place, so later features keep their positions. The distance methods
 * share one helper that asks for agreement among the three classifiers. Nothing is stored in the
 * run itself beyond a reference to the record.
 */
#include "rules/kit/DiffRun.h"

#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/RuleContext.h"

namespace Draveth::Rules {

// PushPlain and PushPair hand values on without testing for Unmeasured, so the marker must equal
// the one the record uses.
static_assert(Unmeasured == UndefinedFeature);

namespace {

/// The reading that all three classifiers find nearer; none when they disagree or one of them sees no difference.
DiffVerdict NearerByEveryDistance(const CDiffRun& run) {
    const CFixedNumber omnifont = run.Measure(OmnifontDistance);
    const CFixedNumber raster = run.Measure(RasterDistance);
    const CFixedNumber contour = run.Measure(ContourDistance);
    // A negative difference means the first reading is nearer. The comparisons are strict, so -2,
    // -1 and -5 give FirstWins, but -2, -1 and 0 give None.
    if (omnifont < 0_fx && raster < 0_fx && contour < 0_fx)
        return DiffVerdict::FirstWins;
    if (omnifont > 0_fx && raster > 0_fx && contour > 0_fx)
        return DiffVerdict::SecondWins;
    return DiffVerdict::None;
}

}  // namespace

// The record is held by reference and must outlive the run.
CDiffRun::CDiffRun(CDiffFeaturesVector& record) : CRuleRun(record.Context()), record(record) {}

void CDiffRun::PushNumber(CFixedNumber value) {
    // The marker is caught before the shift, which is meant for real numbers only.
    if (value == Unmeasured)
        record.PushUndefinedFeature();
    else
        record.PushFeatureShifted(value);
}

void CDiffRun::PushRatio(CFixedNumber dividend, CFixedNumber divisor) {
    // 3 over 4 gives 0.75, which after the shift weighs as much as a count of 192.
    record.PushFeatureShifted(dividend / divisor);
}

void CDiffRun::PushCount(int count) {
    record.PushFeature(FixedFromInt(count));
}

void CDiffRun::PushFlag(bool flag) {
    // A set flag weighs as a count of one, far less than the number 1.0.
    PushCount(flag ? 1 : 0);
}

void CDiffRun::PushAngle(int degrees) {
    record.PushAngleFeature(FixedFromInt(degrees));
}

void CDiffRun::PushPlain(CFixedNumber value) {
    record.PushFeature(value);
}

void CDiffRun::PushDirection(CPlace from, CPlace to) {
    // Coinciding places have no direction, yet one feature is still pushed, so the number of
    // features stays the same.
    if (from == to)
        PushUndefined();
    else
        PushCount(Direction(from, to));
}

void CDiffRun::PushUndefined(int count) {
    for (int i = 0; i < count; ++i)
        record.PushUndefinedFeature();
}

void CDiffRun::PushPair(const CPairBlock& block) {
    for (const PairMeasure measure : block) {
        // These two distances come as fractions and need the shift; the other measures are built
        // from whole numbers and are already on the scale of counts.
        const bool isRatio = measure == OmnifontDistance || measure == ContourDistance;
        if (isRatio)
            record.PushFeatureShifted(Measure(measure));
        else
            record.PushFeature(Measure(measure));
    }
}

void CDiffRun::PushHolesIfTall(const COneContourPart& contour, CFixedNumber share, CFixedNumber holeSize) {
    // Both branches push exactly one feature, so the height of the contour never changes the
    // feature count.
    if (IsTaller(contour, share))
        PushCount(contour.HoleCount(holeSize));
    else
        PushUndefined();
}

void CDiffRun::PushAgreement() {
    const DiffVerdict nearer = NearerByEveryDistance(*this);
    if (nearer == DiffVerdict::None)
        PushUndefined();
    else
        PushFlag(nearer == DiffVerdict::FirstWins);
}

CFixedNumber CDiffRun::Measure(PairMeasure measure) const {
    switch (measure) {
        case OmnifontPairScore:
            return FixedFromInt(record.OmnifontPairScore());
        case OmnifontWeight:
            // Weight differences are first minus second, built by calling Measure again for each
            // reading.
            return Measure(FirstOmnifontWeight) - Measure(SecondOmnifontWeight);
        case RasterWeight:
            return Measure(FirstRasterWeight) - Measure(SecondRasterWeight);
        case ContourWeight:
            return Measure(FirstContourWeight) - Measure(SecondContourWeight);
        case OmnifontDistance:
            return record.OmnifontDistanceDifference();
        case RasterDistance:
            return FixedFromInt(record.RasterDistanceDifference());
        case ContourDistance:
            return record.ContourDistanceDifference();
        case RasterPairDistance:
            return FixedFromInt(record.RasterPairDistance());
        case FirstOmnifontWeight:
            return FixedFromInt(Context().OmnifontWeight(record.First()));
        case SecondOmnifontWeight:
            return FixedFromInt(Context().OmnifontWeight(record.Second()));
        case FirstRasterWeight:
            return FixedFromInt(Context().RasterWeight(record.First()));
        case SecondRasterWeight:
            return FixedFromInt(Context().RasterWeight(record.Second()));
        case FirstContourWeight:
            return FixedFromInt(Context().ContourWeight(record.First()));
        case SecondContourWeight:
            return FixedFromInt(Context().ContourWeight(record.Second()));
    }
    // Each case returns, so only a value outside those listed gets here.
    CVX_FAIL();
}

void CDiffRun::FirstWins() {
    record.SetVerdict(DiffVerdict::FirstWins);
}

void CDiffRun::SecondWins() {
    record.SetVerdict(DiffVerdict::SecondWins);
}

void CDiffRun::NoScore() {
    record.ClearFeatures();
}

bool CDiffRun::DecideByDistances() {
    const DiffVerdict nearer = NearerByEveryDistance(*this);
    if (nearer == DiffVerdict::FirstWins)
        FirstWins();
    else if (nearer == DiffVerdict::SecondWins)
        SecondWins();
    // On false no verdict has been set, so the rule can go on to other tests or push features.
    return nearer != DiffVerdict::None;
}

bool CDiffRun::DecideByDot() {
    const CContourPixel bottom = Extreme(90);
    const CConnectedContour upper = DetachedContour(Extreme(-90), bottom);
    if (!upper)
        return false;
    // The body is the first argument and the dot the second. Swapping them tests the opposite
    // layout, with the dot on top, which favours the second reading.
    if (AreBodyAndDot(upper, ContourOf(bottom)))
        FirstWins();
    else if (AreBodyAndDot(ContourOf(bottom), upper))
        SecondWins();
    else
        return false;
    return true;
}

}  // namespace Draveth::Rules
