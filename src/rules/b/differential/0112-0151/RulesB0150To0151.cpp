#include "rules/kit/DiffRun.h"

namespace Draveth::Rules {

DiffRule RuleA695;

namespace {

/// The upper left piece against the line's strokes, and the stretch of the left side from the lower left up to it.
struct CUpperLeftPiece {
    CConnectedContour piece;
    CSingleContourPart leftSide;
    // The piece's size in the line's strokes.
    CFixedNumber height;
    CFixedNumber width;
};

/// The bays of the left side in its own height.
void PushLeftSide(CDiffRun& run, const CSingleContourPart& leftSide) {
    if (!leftSide) {
        if (!run.IsItalic())
            run.PushUndefined();
        run.PushUndefined(2);
        return;
    }
    run.PushRatio(leftSide.HullDeviation(Bend::Right), BoxHeight(leftSide) + 1_px);
    if (!run.IsItalic())
        run.PushRatio(leftSide.ChordDeviationPos(), BoxHeight(leftSide) + 1_px);
    const auto tip = leftSide.ConcavityPixel(180, Bend::Right);
    if (tip)
        run.PushRatio(DeltaY(run.Center(), tip), BoxHeight(leftSide) + 1_px);
    else
        run.PushUndefined();
}

/// Settles tiny, tall and narrow pieces. True when the rule has decided.
bool DecideBySize(CDiffRun& run, const CUpperLeftPiece& upper) {
    const CFixedNumber tall = run.IsNormal() ? 12_px : Min(512_fx * run.LetterHeight(), 12_px);
    if (upper.height <= 2_px) {
        run.SecondWins();
        return true;
    }
    if (upper.height >= 1536_fx * upper.width && upper.height >= tall / 1_px) {
        run.FirstWins();
        return true;
    }
    if (upper.height > upper.width + upper.width) {
        run.FirstWins();
        return true;
    }
    // Never true: a piece over two high and one wide is more than twice as high as wide, settled above.
    if (upper.height >= 3_px && upper.width == 1_px) {
        run.FirstWins();
        return true;
    }
    if (upper.height == 3_px && (upper.width == 2_px || upper.width == 3_px)) {
        if (run.InkDensity() <= 512_fx) {
            run.FirstWins();
            return true;
        }
        if (run.InkDensity() > 716_fx) {
            run.SecondWins();
            return true;
        }
    }
    return false;
}

/// Settles by the piece's longest chord: a long upright one is the first reading, a round piece with a plain left
/// side the second. True when the rule has decided.
bool DecideByChord(CDiffRun& run, const CUpperLeftPiece& upper) {
    const CImageSegment chord = upper.piece.ContourDiameter();
    const CFixedNumber length = chord.LengthFixed();
    // Never true: only a piece of one pixel has a chord of no length, and the line's scale being at least one, such a
    // piece is at most one high, which DecideBySize has settled.
    if (length <= 0_fx)
        return false;
    const int across = NormalizeAngle(chord.Direction() + 90);
    if (chord.AbsDeltaYFixed() > chord.AbsDeltaXFixed()) {
        const CFixedNumber thickness = upper.piece.ExtentAlong(across);
        if (length + 1_px > 2 * (thickness + 1_px) ||
            (upper.height > 12_px && length + 1_px > 1740_fx * (upper.piece.ExtentAlong(across) + 1_px))) {
            run.FirstWins();
            return true;
        }
    }
    if (upper.width > 921_fx * upper.height) {
        const bool isRound = upper.piece.ExtentAlong(across) >= 921_fx * length ||
                             (upper.piece.ExtentAlong(across) >= 819_fx * length && upper.width > upper.height);
        const auto& side = upper.leftSide;
        if (isRound && side && side.ChordDeviationPos() / 1_px / run.LineScale() <= 1_px) {
            if (!run.IsPrinter() || side.HullDeviation(Bend::Right) / 1_px / run.LineScale() <= 1536_fx) {
                run.SecondWins();
                return true;
            }
        }
    }
    return false;
}

}  // namespace

// Tells a mark at the upper left from a letter: how the ink divides between the halves, how the left side bends, and
// the size, dents and proportions of the upper left piece. A piece wholly above another as large, and pieces that are
// tiny, tall, narrow or round, settle the pair.
void RuleB151(CDiffRun& run) {
    const int upperInk = run.BlackPixelCount(run.TopHalf());
    const int lowerInk = run.BlackPixelCount(run.BottomHalf());
    if (upperInk > 0)
        run.PushNumber(IntDivideToFixed(lowerInk, upperInk));
    else
        run.PushUndefined();

    const auto top = run.Extreme(-120);
    const auto bottom = run.Extreme(120);
    CUpperLeftPiece upper{ContourOf(top), {}, {}, {}};
    const auto lower = ContourOf(bottom);
    const bool areApart = !top.SameContour(bottom);
    const auto diagonal = [](const CConnectedContour& piece) { return Pixels(piece.OuterRect().Diagonal().Length()); };
    if (areApart && diagonal(lower) >= 512_fx * diagonal(upper.piece) &&
        DeltaY(lower.ExtremePixel(-90), upper.piece.ExtremePixel(90)) >= 0_fx)
        return run.FirstWins();

    upper.leftSide = Between(bottom, top);
    if (upper.leftSide) {
        run.PushRatio(upper.leftSide.ChordDeviationPos(), run.Width() - 1_px);
        run.PushRatio(upper.leftSide.ConcavityDepth(0, Bend::Left), run.Width() - 1_px);
    } else {
        run.PushUndefined(2);
    }

    if (areApart && ContourHeight(lower) >= Max(2_px, 204_fx * ContourHeight(upper.piece))) {
        if (!run.IsItalic())
            run.PushUndefined();
        if (!run.IsBold())
            run.PushUndefined();
        run.PushUndefined(5);
    } else {
        upper.height = ContourHeight(upper.piece) / run.LineScale();
        upper.width = ContourWidth(upper.piece) / run.LineScale();
        if (DecideBySize(run, upper))
            return;
        run.PushNumber(run.InkDensity());
        run.PushRatio(upper.piece.HullDeviation(), run.Height());
        if (DecideByChord(run, upper))
            return;
        run.PushRatio(ContourHeight(upper.piece) + 1_px, ContourWidth(upper.piece) + 1_px);
        if (!run.IsBold())
            run.PushRatio(run.Height() - 1_px, run.LetterHeight());
        PushLeftSide(run, upper.leftSide);
    }
    run.PushPair(DistancesThenWeights);
}

// Slot 150 has a description of its own, which asks what the rule of module A bound to it measures; it is bound so that
// the code is written once, and a change to that rule changes the slot here as well.
constexpr CDiffSlot Rows[] = {
    {150, RuleA695, 11},
    {151, RuleB151, CFeatureCount(17).But(Font::Bold, 16).But(Font::Italic, 16)},
};

extern constexpr CDiffTable RulesB0150To0151 = Rows;

}  // namespace Draveth::Rules
