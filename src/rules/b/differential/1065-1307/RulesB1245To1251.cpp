#include "rules/shared/LeftPieceAndStrokeGap.h"
#include "rules/shared/RightPieces.h"

namespace Draveth::Rules {

DiffRule RuleA2987, RuleA2988, RuleA2990;
void PushStrokeBesideSide(CDiffRun& run, const CSingleContourPart& side);
CSingleContourPart PushUpperRightArcAndSide(CDiffRun& run);
void PushRightPiecesApart(CDiffRun& run, const CRightPieces& found);

// The mouth of a deep bay in the right half's side, in pens, and where a stroke met from the right lies from that
// side: how near, how far from its middle row, and from a white middle how wide the next stroke to the right is.
void RuleB1245(CDiffRun& run) {
    const auto side = Between(run.Extreme(run.RightHalf(), -45), run.Extreme(run.RightHalf(), 45));
    if (!side) {
        run.PushUndefined(4);
    } else {
        if (side.MaxConcavityDepth(180) > run.Width() * 204_fx)
            run.PushRatio(Pixels(side.MaxConcavityOpening(180)), run.PenWidth());
        else
            run.PushUndefined();
        PushStrokeBesideSide(run, side);
    }
    run.PushPair(DistancesThenWeights);
}

// The hull of the upper right arc where its bay is shallow, how high the right part's upper left lies, the bulge of
// the right half, and how far in from the right a ray meets ink: the opening of module A's 2980.
void RuleB1246(CDiffRun& run) {
    PushUpperRightArcAndSide(run);
    run.PushPair(DistancesThenScore);
}

/// The stroke gap on the ray from the middle of the left side, every measure in the one unit.
void PushLeftStrokeGap(CDiffRun& run, CFixedNumber unit) {
    PushLeftStrokeGap(run, unit, unit);
}

// The bay under the top of a tall left piece apart from the right, in pens; where a ray from the middle of the left
// side leaves its first stroke left of the middle, how the top and the left half's top lie from where it meets ink
// again and where it leaves it, and the bays of the gap between, in pens.
void RuleB1247(CDiffRun& run) {
    PushLeftPieceBay(run, -80, run.PenWidth());
    PushLeftStrokeGap(run, run.PenWidth());
    run.PushPair(DistancesThenWeights);
}

// How high the right part's upper right lies against the left half's top, which settles the pair where the lower
// right runs into the left side beside other pieces or a short upper right piece stands apart; then a lower right
// piece apart from the left one, and the count of pieces: the opening of module A's 2984.
void RuleB1248(CDiffRun& run) {
    CRightPieces found;
    if (SettleByRightPieces(run, found))
        return;
    PushRightPiecesApart(run, found);
    run.PushPair(WeightsThenDistances);
}

// Slots 1249, 1250 and 1251 have descriptions of their own, which ask what the rules of module A bound to them measure;
// they are bound so that the code is written once, and a change to one of those rules changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {1245, RuleB1245, 11}, {1246, RuleB1246, 8},  {1247, RuleB1247, 12},
    {1248, RuleB1248, 12}, {1249, RuleA2987, 10}, {1250, RuleA2988, CFeatureCount(7).But(Font::Italic, 10)},
    {1251, RuleA2990, 6},
};

extern constexpr CDiffTable RulesB1245To1251 = Rows;

}  // namespace Draveth::Rules
