#include "shape/sticks/StickExtractor.h"

#include "platform/corvix/Rounding.h"
#include "platform/corvix/Text.h"
#include "shape/parts/ExtremePixelSearch.h"
#include "shape/sticks/StickFitter.h"

namespace Draveth {

namespace {

/// How much ink meets ink when the image is flipped end for end along a direction, about a point.
/// Pixels near the point count most, and those beside the axis least. Counted in whole units only, so that two
/// directions less than one apart tie, and the search keeps the one it has.
int SymmetryScore(const CRecognizerImage& image, CImagePoint centre, int direction) {
    const CImageRect frame = image.Rect();
    const CRasterImage& raster = image.RasterImage();
    const CImageVector origin = centre - frame.TopLeft();
    const CProjection normal(WrapAdd(direction, 90));
    const CProjection axis(WrapAdd(direction, 180));
    const CFixedNumber diagonal = FixedFromInt(frame.Diagonal().Length()) + 512_fx;
    const CFixedNumber scale = FixedFromInt(10) / diagonal;

    CFixedNumber sum;
    image.Descriptor().image.ForEachRun([&](int y, CRun run) {
        for (int x = run.start; x < run.end; ++x) {
            const CImageVector way{x - origin.dx, y - origin.dy};
            const CFixedNumber along = CFixedNumber::FromRaw(axis.Along(way));
            const int mirrorX = FixedRound(FixedFromInt(x) - CFixedNumber::FromRaw(axis.cosine) * (2 * along));
            const int mirrorY = FixedRound(FixedFromInt(y) - CFixedNumber::FromRaw(axis.sine) * (2 * along));
            if (mirrorX < 0 || mirrorX >= raster.Width() || mirrorY < 0 || mirrorY >= raster.Height() ||
                !raster.IsBlack(mirrorX, mirrorY))
                continue;
            const CFixedNumber across = CFixedNumber::FromRaw(normal.Along(way));
            sum += Max(scale * ((2 * diagonal - (3 * Abs(across) + Abs(along))) * scale), 0_fx);
        }
    });
    return (sum * scale).Raw() / CFixedNumber::RawOne;
}

/// The direction of the best symmetry near the given one, sought in ever smaller steps.
int SearchDirection(const CRecognizerImage& image, const CStickExtractionParams& params) {
    int best = params.direction;
    int bestScore = SymmetryScore(image, params.startPoint, best);
    for (int step = params.dif / 2 + 1; step >= 2; step = (step + 1) / 2) {
        // Rule programs may ask for any direction and tolerance; only the angle that a direction stands for matters.
        for (const int direction : {WrapSub(best, step), WrapAdd(best, step)}) {
            if (const int score = SymmetryScore(image, params.startPoint, direction); score > bestScore) {
                bestScore = score;
                best = direction;
            }
        }
    }
    return best;
}

CImageStick NoStick(const CRecognizerImage& image) {
    return {{}, 0, 0, image.CreateEmptyLike()};
}

CImageStick FindAxisStick(const CRecognizerImage& image, const CStickExtractionParams& params) {
    const CStickBand band = FitStickBand(image, params);
    if (band.IsUndefined())
        return NoStick(image);
    CStickBand wider = band;
    wider.bandWidth += 1.0;
    Cvx::CPtr<CRecognizerImage> ink = image.CreateCopy();
    const double maxWidth = ink->KeepStickBand(wider);
    const double width = ink->Descriptor().InkTotal() / band.length;
    return {band, width, maxWidth, std::move(ink)};
}

/// Shears a copy of the image until the stroke is upright or level, and the stick found there back again.
/// Its length and widths stay those along the rows and columns.
CImageStick FindSlantedStick(const CRecognizerImage& image, CStickExtractionParams params) {
    const int slope = NormalizeAngle360(params.direction) % 180;
    const bool isSteep = slope > 45 && slope <= 135;
    const Cvx::CPtr<CRecognizerImage> slanted = image.CreateCopy();
    slanted->SetSlantShiftsRows(isSteep);
    slanted->Slant(90 - (isSteep ? slope : (slope + 90) % 180));
    params.startPoint = slanted->SlantPoint(params.startPoint);
    params.direction = isSteep ? 90 : 0;
    CImageStick stick = FindAxisStick(*slanted, params);
    slanted->UnslantStick(stick);
    return stick;
}

CImageStick OrientAlong(const CImageStick& stick, int direction) {
    if (stick.IsUndefined() || RunsAlong(stick.Angle(), NormalizeAngle(direction)))
        return stick;
    CStickBand reversed = stick.Band();
    reversed.angle = NormalizeAngle(reversed.angle + 180);
    return {reversed, stick.Width(), stick.MaxWidth(), stick.Source()};
}

}  // namespace

CImageStick FindStick(const Cvx::CPtr<CRecognizerImage>& image, const CStickExtractionParams& params) {
    if (image->IsEmpty())
        return NoStick(*image);
    CVX_ASSERT(params.startPoint.IsDefined());
    CStickExtractionParams refined = params;
    if (params.dif >= 2)
        refined.direction = SearchDirection(*image, params);
    const bool isAxis = refined.direction % 90 == 0;
    // Turned towards the direction asked for, not the one that the search settled on: the search refines a copy of
    // the parameters and leaves the direction asked for as it was, and a stick found at 270 when 90 was asked for is
    // to come back at 90, which only a search can give, since a stick keeps the direction it starts from. After a
    // slant too: turned only inside the slanted run, towards the axis it runs on, a stick asked for at -150 would come
    // back at 30, the way back along the same bar, where it is to lie within a right angle of the direction asked for.
    return OrientAlong(isAxis ? FindAxisStick(*image, refined) : FindSlantedStick(*image, refined), params.direction);
}

std::u16string CStickExtractionParams::ToText() const {
    std::string text = Cvx::Format("(%d, %d):%d", startPoint.x, startPoint.y, direction);
    text += dif != 0 ? Cvx::Format(", DIF=%d", dif) : "";
    text += widerThanHigh ? ", W>H" : "";
    text += hf ? ", HF" : "";
    text += end ? ", END" : "";
    text += side ? ", SIDE" : "";
    text += height ? Cvx::Format(", H=%g", *height) : "";
    text += width ? Cvx::Format(", W=%g", *width) : "";
    return Cvx::ToUtf16(text);
}

}  // namespace Draveth
