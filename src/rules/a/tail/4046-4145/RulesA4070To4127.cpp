#include "rules/a/tail/4046-4145/RulesA4048To4051.h"
#include "rules/kit/RuleRun.h"
#include "shape/RecognizerImage.h"

// Scores of a join of two neighbouring pieces by the outline of each: where the pieces end, how they lean, and how
// their tops and bottoms line up. The context holds the image the two make together, and every pixel is sought on it,
// within the frame of one piece or the other.

namespace Draveth::Rules {

using CPiece = Cvx::CPtr<CRecognizerImage>;

namespace {

bool EitherIsEmpty(const CPiece& first, const CPiece& second) {
    return first->IsEmpty() || second->IsEmpty();
}

// The tops and bottoms of both pieces, and the second piece's ink height with both end rows.
struct CPieceEnds {
    CContourPixel secondTop;
    CContourPixel secondBottom;
    CContourPixel firstTop;
    CContourPixel firstBottom;
    CFixedNumber secondHeight;
};

CPieceEnds EndsOfPieces(const CRuleRun& run, const CPiece& first, const CPiece& second) {
    CPieceEnds ends;
    ends.secondTop = run.Extreme(second->Rect(), -90);
    ends.secondBottom = run.Extreme(second->Rect(), 90);
    ends.firstTop = run.Extreme(first->Rect(), -90);
    ends.firstBottom = run.Extreme(first->Rect(), 90);
    ends.secondHeight = DeltaY(ends.secondBottom, ends.secondTop) + 1024_fx;
    return ends;
}

// The first piece's top should stand between three and seven tenths of the second piece's ink height above the
// second piece's bottom; the term weighs how far it lies outside that band.
CFixedNumber TopAlignment(CPlace firstTop, CPlace secondBottom, CFixedNumber secondHeight, int weight) {
    const int highest = FixedRound(716_fx * secondHeight);
    const int lowest = FixedRound(307_fx * secondHeight);
    if (firstTop.Y() < secondBottom.Y() - highest)
        return weight * (Pixels(secondBottom.Y() - firstTop.Y() - highest) / secondHeight);
    if (firstTop.Y() > secondBottom.Y() - lowest)
        return weight * (Pixels(firstTop.Y() - secondBottom.Y() + lowest) / secondHeight);
    return 0_fx;
}

// The first piece as a hook: how far the ink on either side of its bottom column at half its height lies apart
// against its height, and how far the second piece reaches beyond its upper right; on top of an alignment score.
CFixedNumber HookOfFirstPiece(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second,
                              PairScoreRule& alignment) {
    const CRuleRun run(context);
    const CContourPixel firstTop = run.Extreme(first->Rect(), -90);
    const CContourPixel firstBottom = run.Extreme(first->Rect(), 90);
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber height = DeltaY(firstBottom, firstTop) - pen;
    const CFixedNumber joinedLetter = RuleA4051(context) ? 0_fx : -5120_fx;
    const CFixedNumber aligned = alignment(context, first, second);
    const CImagePoint halfway =
        CImagePoint::Make(firstBottom.X(), firstBottom.Y() + FixedRound(DeltaY(firstTop, firstBottom) / 2_px));
    const CContourPixel leftInk = run.Hit(halfway, 180);
    const CContourPixel rightInk = run.Hit(halfway, 0);
    if (!leftInk || !rightInk)
        return aligned + joinedLetter;
    const CFixedNumber total = aligned + (-100 * ((DeltaX(rightInk, leftInk) / height) - 1024_fx) + joinedLetter);
    const CContourPixel upperRight = run.Extreme(first->Rect().TopHalf().RightHalf(), 60);
    if (!upperRight || upperRight.X() < firstTop.X() || Distance(upperRight, firstTop) < 1228_fx * pen ||
        !run.Hit(upperRight, 180) || DeltaY(upperRight, firstTop) < 1228_fx * pen)
        return total;
    return total + ((-30 * (DeltaX(rightInk, upperRight) - 512_fx * pen)) / pen);
}

}  // namespace

// Ink beside the first piece's lowest pixel, to its right on the same row.
CFixedNumber ScoreA4071(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    if (EitherIsEmpty(first, second))
        return 0_fx;
    const CRuleRun run(context);
    const CContourPixel firstBottom = run.Extreme(first->Rect(), 90);
    if (run.Hit(firstBottom, 0))
        return -25600_fx;
    return 0_fx;
}

// The slant of the second piece: how far its lower right lies right of its lower left, in pen widths.
CFixedNumber ScoreA4073(CCalligraphAnalyzerContext& context, const CPiece&, const CPiece& second) {
    const CRuleRun run(context);
    const CContourPixel lowerRight = run.Extreme(second->Rect(), 30);
    const CContourPixel lowerLeft = run.Extreme(second->Rect(), 120);
    // Never false for lowerLeft: both are sought in one rectangle, and lowerRight shows that it holds ink.
    if (lowerRight && lowerLeft && Abs(DeltaY(lowerRight, lowerLeft)) > 3072_fx)
        return 0_fx;
    return 15 * ((DeltaX(lowerRight, lowerLeft) / run.PenWidth()) - 1024_fx);
}

// How the bottoms of the two pieces line up, and where the first piece's top stands against the second's height.
CFixedNumber ScoreA4075(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    if (EitherIsEmpty(first, second))
        return 0_fx;
    const CRuleRun run(context);
    const auto [secondTop, secondBottom, firstTop, firstBottom, secondHeight] = EndsOfPieces(run, first, second);
    const CFixedNumber slack = 102_fx * secondHeight;
    CFixedNumber bottoms = 0_fx;
    if (DeltaY(firstBottom, secondBottom) > slack)
        bottoms = -50 * ((DeltaY(firstBottom, secondBottom) - slack) / secondHeight);
    else if (DeltaY(secondBottom, firstBottom) > slack)
        bottoms = -50 * ((DeltaY(secondBottom, firstBottom) - slack) / secondHeight);
    const CFixedNumber tops = TopAlignment(firstTop, secondBottom, secondHeight, -100);
    return tops + bottoms;
}

// A notch beside the upper part of the first piece: the first piece reaching down from there below the second
// piece's top, and the second piece standing far to the right of it.
CFixedNumber ScoreA4081(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    const CRuleRun run(context);
    const CContourPixel secondTop = run.Extreme(second->Rect(), -90);
    const CContourPixel notch = run.Extreme(first->Rect().TopHalf(), 20);
    const CPlace notchPlace = notch;
    const CFixedNumber pen = run.PenWidth();
    CFixedNumber depth = 0_fx;
    if (secondTop && notch && notchPlace.Y() - FixedRound(pen) > secondTop.Y() && run.Hit(notchPlace, 180))
        depth = -30 * ((DeltaY(notchPlace, secondTop) / pen) - 1024_fx);
    CFixedNumber apart = 0_fx;
    if (secondTop && notch && notchPlace.X() + FixedRound(2560_fx * pen) < secondTop.X())
        apart = -30 * ((DeltaX(secondTop, notchPlace) / pen) - 2560_fx);
    return apart + depth;
}

// A notch beside the lower part of the first piece: the first piece reaching up from there above the second piece's
// bottom, and the second piece standing far to the right of it.
CFixedNumber ScoreA4083(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    const CRuleRun run(context);
    const CContourPixel secondBottom = run.Extreme(second->Rect(), 90);
    const CContourPixel notch = run.Extreme(first->Rect().BottomHalf(), -20);
    const CPlace notchPlace = notch;
    const CFixedNumber pen = run.PenWidth();
    CFixedNumber depth = 0_fx;
    if (secondBottom && notch && notchPlace.Y() + FixedRound(pen) < secondBottom.Y() && run.Hit(notchPlace, 180))
        depth = -30 * ((DeltaY(secondBottom, notchPlace) / pen) + 1024_fx);
    CFixedNumber apart = 0_fx;
    if (secondBottom && notch && notchPlace.X() + FixedRound(2560_fx * pen) < secondBottom.X())
        apart = -30 * ((DeltaX(secondBottom, notchPlace) / pen) - 2560_fx);
    return apart + depth;
}

// How the bottoms and the tops of the two pieces line up, a second piece that ends a little lower being welcome.
CFixedNumber ScoreA4087(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    const CRuleRun run(context);
    const auto [secondTop, secondBottom, firstTop, firstBottom, secondHeight] = EndsOfPieces(run, first, second);
    CFixedNumber bottoms = 0_fx;
    if (DeltaY(firstBottom, secondBottom) > 102_fx * secondHeight)
        bottoms = -30 * (DeltaY(firstBottom, secondBottom) / secondHeight);
    else if (DeltaY(secondBottom, firstBottom) > 102_fx * secondHeight)
        bottoms = -30 * ((DeltaY(secondBottom, firstBottom) - 153_fx * secondHeight) / secondHeight);
    const CFixedNumber tops = TopAlignment(firstTop, secondBottom, secondHeight, -80);
    return tops + bottoms;
}

// The same alignment, with nothing to say about an empty piece.
CFixedNumber ScoreA4090(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    if (EitherIsEmpty(first, second))
        return 0_fx;
    return ScoreA4087(context, first, second);
}

// The gap between the pieces in pen widths, and a second piece whose top, or whole contour, stands above the first's
// top.
CFixedNumber ScoreA4101(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    const CRuleRun run(context);
    const CContourPixel firstRight = run.Extreme(first->Rect(), 0);
    const CContourPixel firstTop = run.Extreme(first->Rect(), -90);
    const CContourPixel secondLeft = run.Extreme(second->Rect(), 180);
    const CFixedNumber pen = run.PenWidth();
    const CFixedNumber gap = -20 * ((DeltaX(secondLeft, firstRight) - 512_fx * pen) / pen);
    const CContourPixel secondTop = run.Extreme(second->Rect(), -90);
    const CContourPixel secondContourBottom = ContourOf(secondTop).ExtremePixel(90);
    CFixedNumber tops = 0_fx;
    if (secondContourBottom.Y() < firstTop.Y())
        tops = -10240_fx;
    else if (secondTop.Y() < firstTop.Y())
        tops = (10 * DeltaY(secondTop, firstTop)) / pen;
    return tops + gap;
}

// The first piece as a hook, on top of the alignment of the pieces.
CFixedNumber ScoreA4088(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    return HookOfFirstPiece(context, first, second, ScoreA4087);
}

// The first piece as a hook, on top of the alignment of two pieces that hold ink.
CFixedNumber ScoreA4091(CCalligraphAnalyzerContext& context, const CPiece& first, const CPiece& second) {
    return HookOfFirstPiece(context, first, second, ScoreA4090);
}

constexpr CUnitSlot Rows[] = {
    {4070, EmptyUnitEntry}, {4071, ScoreA4071},                      // ink beside the first piece's bottom
    {4072, EmptyUnitEntry}, {4073, ScoreA4073},                      // slant of the second piece
    {4074, EmptyUnitEntry}, {4075, ScoreA4075},                      // bottoms and tops
    {4076, EmptyUnitEntry}, {4077, ScoreA4075},                      // likewise
    {4078, EmptyUnitEntry}, {4079, ScoreA4073},                      // slant of the second piece
    {4080, EmptyUnitEntry}, {4081, ScoreA4081},                      // notch beside the upper part
    {4082, EmptyUnitEntry}, {4083, ScoreA4083},                      // notch beside the lower part
    {4084, EmptyUnitEntry}, {4085, ScoreA4083},                      // likewise
    {4086, EmptyUnitEntry}, {4087, ScoreA4087}, {4088, ScoreA4088},  // alignment, and the hook on top of it
    {4089, EmptyUnitEntry}, {4090, ScoreA4090}, {4091, ScoreA4091},  // likewise
    {4100, EmptyUnitEntry}, {4101, ScoreA4101},                      // gap and tops
    {4102, EmptyUnitEntry}, {4103, ScoreA4101},                      // likewise
    {4104, EmptyUnitEntry}, {4105, ScoreA4101},                      // likewise
    {4106, EmptyUnitEntry}, {4107, ScoreA4101},                      // likewise
    {4118, EmptyUnitEntry}, {4119, ScoreA4071},                      // ink beside the first piece's bottom
    {4120, EmptyUnitEntry}, {4121, ScoreA4101},                      // gap and tops
    {4122, EmptyUnitEntry}, {4123, ScoreA4101},                      // likewise
    {4124, EmptyUnitEntry}, {4125, ScoreA4101},                      // likewise
    {4126, EmptyUnitEntry}, {4127, ScoreA4101},                      // likewise
};
extern const CUnitTable RulesA4070To4127 = Rows;

}  // namespace Draveth::Rules
