/*
 * Checks an image's proportions and place on the line against a gate's optional limits, and passes
 * further probable graphemes to the decision record.
 */
#include "rules/kit/FirstLevelRun.h"

#include "classify/structural/rules/FirstLevelDecision.h"

namespace Draveth::Rules {

namespace {

bool IsAtLeast(CFixedNumber value, CGate::CLimit share, CFixedNumber whole) {
    // An unset limit passes. Multiplying the share by the whole avoids a division by a measured
    // size.
    return !share || value >= *share * whole;
}

bool IsAtMost(CFixedNumber value, CGate::CLimit share, CFixedNumber whole) {
    return !share || value <= *share * whole;
}

}  // namespace

bool CFirstLevelRun::Passes(const CGate& gate) const {
    const CFixedNumber pen = PenWidth();
    const CFixedNumber width = Width();
    const CFixedNumber height = Height();
    // Every limit that is set must hold: with minHeightToWidth at 2.0 and a width of 10, a height
    // of 20 passes and 19 fails. Lift is descent with its sign turned.
    return IsAtLeast(height, gate.minHeightToWidth, width) && IsAtLeast(width, gate.minWidthToHeight, height) &&
           IsAtMost(-Descent(), gate.maxLift, height) && IsAtMost(Descent(), gate.maxDescent, height) &&
           IsAtLeast(Ascent(), gate.minAscent, LetterHeight()) && IsAtLeast(height, gate.minHeight, LetterHeight()) &&
           IsAtMost(height, gate.maxHeight, LetterHeight()) && IsAtMost(pen, gate.maxPenWidth, width);
}

void CFirstLevelRun::AddProbable(Grapheme grapheme, int weight) {
    record.probableGraphemes.Add(grapheme, weight);
}

}  // namespace Draveth::Rules
