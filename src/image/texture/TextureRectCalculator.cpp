#include "image/texture/TextureRectCalculator.h"

#include "image/measure/IntHistogram.h"

#include <span>

namespace Draveth {

namespace {

/// How much texture there is in each column, or each row, of a rectangle.
class CTextureProfile {
public:
    CTextureProfile(int low, int high, int trimDepth) : bins(low, high), depth(trimDepth), minGap(trimDepth / 8) {}

    /// Counts twice over [start, end), and once over as much again on either side.
    void Add(int start, int end) {
        const int length = end - start;
        Step(start - length, 1);
        Step(start, 1);
        Step(end, -1);
        Step(end + length, -1);
    }

    /// Ends the adding. Returns the first and the last position of the texture, without the outliers that a gap parts
    /// from the rest.
    std::pair<int, int> TrimProfile(bool ignoresSparseBins) {
        const int low = bins.Low();
        const int high = bins.High();
        bins.Accumulate(low, high);
        const int total = bins.Sum(low, high);
        maxDropped = total / 8;
        // A rectangle one pixel high or wide holds all its texture in its first bin, the other lying past its edge, so
        // it keeps its extent; the assertion below holds for any wider one, where every object and run lights two bins
        // or more. Pages reach it: one 1 x 500 pixels gives a band one column wide, and such a column, dotted, is
        // texture at 600 dpi.
        if (maxDropped == 0 || high - low == 1)
            return {low, high};
        floor = ignoresSparseBins ? total / (6 * (high - low)) : 0;
        const int end = TrimEnd();
        const int first = bins.FindAbove(TrimStart(), end, floor);
        const int last = bins.FindAboveBackward(first, end, floor);
        CVX_ASSERT(first < last);
        return {first, last};
    }

private:
    CIntHistogram bins;
    int depth;
    int minGap;
    int floor = 0;  ///< a bin no higher than this is empty
    int maxDropped = 0;

    void Step(int position, int change) { bins[std::clamp(position, bins.Low(), bins.High())] += change; }

    int TrimStart() const {
        const int limit = bins.Low() + depth;
        int start = bins.FindAbove(bins.Low(), limit, floor);
        for (int block = start, dropped = 0; block < limit;) {
            const int gap = bins.FindBelow(block, limit, floor + 1);
            const int next = bins.FindAbove(gap, limit, floor);
            dropped += bins.Sum(block, next);
            if (dropped >= maxDropped)
                break;
            if (next - gap >= minGap)
                start = next;
            block = next;
        }
        return start;
    }

    /// More cautious than TrimStart: every step counts again all that has been passed.
    int TrimEnd() const {
        const int limit = bins.High() - depth;
        const int outermost = bins.FindAboveBackward(limit, bins.High(), floor);
        int end = outermost;
        for (int block = end, dropped = 0; block > limit;) {
            const int gap = bins.FindBelowBackward(limit, block, floor + 1);
            block = bins.FindAboveBackward(limit, gap, floor);
            dropped += bins.Sum(block, outermost);
            if (dropped >= maxDropped)
                break;
            if (gap - block >= minGap)
                end = block;
        }
        return end;
    }
};

/// Counts, by their rows, the short runs that end before the right edge.
void AddShortRunProfile(CTextureProfile& profile, const CRLEImage& area, int firstRow, int shortRunLength) {
    area.ForEachRun([&](int y, CRun run) {
        if (run.Length() <= shortRunLength && run.end < area.Width())
            profile.Add(firstRow + y, firstRow + y + 1);
    });
}

/// The texture of a rectangle by its columns and by its rows, and the rectangle that is left when both are trimmed.
class CTextureRectCalculator {
public:
    /// Without `zeroThreshold` a column or row counts as empty up to a sixth of the mean.
    CTextureRectCalculator(const Cvx::CRect& rect, int trimDepth, bool zeroThreshold)
        : xProfile(rect.left, rect.right, trimDepth),
          yProfile(rect.top, rect.bottom, trimDepth),
          zeroThreshold(zeroThreshold) {}

    Cvx::CRect ComputeRect() {
        const auto [left, right] = xProfile.TrimProfile(!zeroThreshold);
        CVX_ASSERT(left < right);
        const auto [top, bottom] = yProfile.TrimProfile(!zeroThreshold);
        CVX_ASSERT(top < bottom);
        return {left, top, right, bottom};
    }

protected:
    CTextureProfile xProfile;
    CTextureProfile yProfile;

private:
    bool zeroThreshold;
};

/// Dotted texture, measured by its small objects.
class CTextureObjectRectCalculator final : public CTextureRectCalculator, public CConnectedObjectsProcessor {
public:
    CTextureObjectRectCalculator(const CTextureRect& texture, int trimDepth)
        : CTextureRectCalculator(texture.rect, trimDepth, true), determinant{texture.maxWeight, texture.maxSize} {}

    void ProcessObjects(std::span<const CSimpleConnArea> objects) override {
        for (const CSimpleConnArea& object : objects) {
            if (determinant.IsSmall(object)) {
                xProfile.Add(object.left, object.right);
                yProfile.Add(object.top, object.bottom);
            }
        }
    }

private:
    CSmallObjectDeterminant determinant;
};

/// Hatched or grey texture, measured by its short runs across and along.
class CTextureRunRectCalculator : public CTextureRectCalculator {
public:
    CTextureRunRectCalculator(const Cvx::CRect& rect, int trimDepth)
        : CTextureRectCalculator(rect, trimDepth, false), rect(rect) {}

    void Measure(const CRLEImage& image) {
        const CRLEImage area = image.CutRect(rect);
        AddShortRunProfile(yProfile, area, rect.top, shortRunLength);
        AddShortRunProfile(xProfile, area.Transpose(), rect.left, shortRunLength);
    }

private:
    Cvx::CRect rect;
    /// In pixels at any resolution.
    int shortRunLength = 3;
};

}  // namespace

void RefineTextureRect(const CRLEImage& image, CTextureRect& texture, int trimDepth) {
    Cvx::CRect refined;
    if (texture.IsDotted()) {
        CTextureObjectRectCalculator calculator(texture, trimDepth);
        CConnectedAreaBuilder builder(CheckerOf(texture.kind));
        ProcessConnectedObjects(image, texture.rect, calculator, builder, trimDepth);
        refined = calculator.ComputeRect();
    } else {
        CVX_ASSERT(texture.kind == TextureKind::FineMesh || texture.kind == TextureKind::CoarseMesh);
        CTextureRunRectCalculator calculator(texture.rect, trimDepth);
        calculator.Measure(image);
        refined = calculator.ComputeRect();
    }
    CVX_ASSERT(refined.IsEmpty() || texture.rect.Contains(refined));
    texture.rect = refined;
}

}  // namespace Draveth
