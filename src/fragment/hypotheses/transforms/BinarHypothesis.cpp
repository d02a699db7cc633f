#include "fragment/hypotheses/transforms/BinarHypothesis.h"

#include "fragment/FragmentServices.h"
#include "line/kinds/MultiFragmentLine.h"

namespace Draveth {
namespace {

const CRLEImage& ImageAfterStep(const CImageWithThresholds& images, int step) {
    CVX_ASSERT(step != 0);
    return step > 0 ? images.lightImage : images.darkImage;
}

/// Twice the number of pieces of ink less the holes in them.
int RunBalance(const CRLEImage& image) {
    const auto runsOf = [](const CRun* run) {
        int count = 0;
        for (; !run->IsRowEnd(); ++run)
            count++;
        return count;
    };
    const CRun* upper = image.Rows();
    int balance = runsOf(upper);
    for (int y = 1; y < image.Height(); y++) {
        const CRun* const lowerRow = NextRow(upper);
        const CRun* lower = lowerRow;
        while (!upper->IsRowEnd() && !lower->IsRowEnd()) {
            balance += upper->start < lower->end && upper->end > lower->start ? -1 : 1;
            ++(upper->end < lower->end ? upper : lower);
        }
        balance += runsOf(upper) + runsOf(lower);
        upper = lowerRow;
    }
    balance += runsOf(upper);
    CVX_ASSERT(balance % 2 == 0);
    return balance;
}

/// Whether the letters are more likely to have run together than to have fallen apart.
bool LooksTooDark(const CRLEImage& image, int letterHeight) {
    const int64_t ink = image.GetInkArea(), band = int64_t{image.Width()} * letterHeight;
    if (2 * ink > band)
        return true;
    if (7 * ink < band)
        return false;
    const int64_t runs = image.GetRunWordCount() - image.Height();
    return int64_t{image.Height()} * std::abs(RunBalance(image)) <= 5 * runs;
}

}  // namespace

CBinarHypothesis::CBinarHypothesis(int step, const CRecognitionState& state, CParts parts, CRecognitionFlags flags)
    : CComplexHypothesis(step > 0 ? HypothesisKind::Lighter : HypothesisKind::Darker, state, parts, flags), step(step) {
    CVX_ASSERT(step != 0);
}

bool CBinarHypothesis::IsWorthTrying(const CQueuedInterval& part, int step) {
    CVX_ASSERT(step != 0);
    const Cvx::CPtr<CImageWithThresholds>& images = part.line->Binarizations();
    return images && ImageAfterStep(*images, step) && LooksTooDark(part.image, part.line->Height()) == (step > 0);
}

Cvx::CPtr<CLine> CBinarHypothesis::CreateSubHypothesis(const CQueuedInterval& part) {
    const int start = part.Interval().left;
    Cvx::CPtr<CImageWithThresholds> images;
    if (const Cvx::CPtr<CImageWithThresholds>& own = part.line->Binarizations()) {
        images = Cvx::MakeObject<CImageWithThresholds>(*own, Cvx::CPoint{own->offset.x + start, own->offset.y});
        CRLEImage& behind = step > 0 ? images->darkImage : images->lightImage;
        CRLEImage& ahead = step > 0 ? images->lightImage : images->darkImage;
        behind = std::exchange(images->normalImage, std::exchange(ahead, {}));
    }
    return MakePreparedLine<CMultiFragmentLine>(part, MakeImage(part, step), Cvx::CPoint{start, 0}, 0, images);
}

CRLEImage CBinarHypothesis::MakeImage(const CQueuedInterval& part, int step) {
    const CLine& line = *part.line;
    if (!line.Binarizations())
        return part.image;
    const CImageWithThresholds& images = *line.Binarizations();
    CVX_ASSERT(ImageAfterStep(images, step));
    const CLineDescription& description = line.Description();
    // The other binarisation is cleaned with the filter's option that the line keeps, and scaled as the line was.
    CRLEImage whole = IFragmentServices::Current()
                          .FilterLineImage(ImageAfterStep(images, step), images, line.Type(),
                                           description.flags.Has(LineFlag::Flooded))
                          .ScaleByPowerOfTwo(description.scaleExponent);
    // A line read right to left was made from its image turned over, and its pieces count their columns in that
    // image: the other binarisation is turned the same way, or the piece would be cut from the wrong end.
    if (line.DirectionIndex() == 1)
        whole.MirrorHorizontally();

    // The piece's columns are those of its interval, and all rows of the line. A set that stops short of the piece
    // cannot be cut there without reading past its rows, which the cut refuses with an assertion: the part is then
    // read as it stands. A dotted line of matrix print does so: the flooding that joined its dots grew its image by
    // as many rows as it joined across, and left its set's images as they were, which the filter does not grow.
    const CWordInterval& interval = part.Interval();
    const Cvx::CRect rect(images.offset.x + interval.left, images.offset.y, images.offset.x + interval.right,
                          images.offset.y + part.image.Height());
    if (!Cvx::CRect(0, 0, whole.Width(), whole.Height()).Contains(rect))
        return part.image;
    const CRLEImage piece = whole.CutRect(rect);
    const bool hasFadedAway =
        piece && piece.GetInkArea() < 2 * piece.Height() && part.image.GetInkArea() > 5 * piece.Height();
    return hasFadedAway ? part.image : piece;
}

}  // namespace Draveth
