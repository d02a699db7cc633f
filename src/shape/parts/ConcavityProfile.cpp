#include "shape/parts/ConcavityProfile.h"

#include "shape/parts/ExtremePixelSearch.h"
#include "shape/parts/SubpixelProjection.h"

namespace Draveth {

namespace {

// The searches start below and above every height a profile holds, not at -32768 and 32767: across a slant a
// stretch of some 1450 pixels or more has heights past 32768 subpixels, and a floor of -32768 would wall a dent at its
// far end in at that level. Seen at 45 degrees, the stretch of a triangle 1500 pixels across that starts at its far
// corner has heights of -33280 there; walled in at -32768 it would show a valley 16 pixels deep, where it dents by
// 1.4 pixels at most.
constexpr int BelowAll = INT32_MIN;
constexpr int AboveAll = INT32_MAX;

bool IsAxisDirection(int direction) {
    return direction % 90 == 0;
}

}  // namespace

CConcavityProfile::CConcavityProfile(const CSingleContourPart& stretch, int direction)
    : unitsPerPixel(IsAxisDirection(direction) ? 1 : SubpixelsPerPixel) {
    if (IsAxisDirection(direction)) {
        const CProjection down(direction);
        stretch.ForEachPoint([&](CImagePoint point, int) {
            samples.push_back({point, -down.Along(point) / CFixedNumber::RawOne});
        });
        return;
    }
    const CImagePoint first = stretch.FirstPoint();
    const CImagePoint last = stretch.LastPoint();
    const CImagePoint middle = CImagePoint::Make((first.x + last.x) / 2, (first.y + last.y) / 2);
    const int down = NormalizeAngle(direction);
    stretch.ForEachPoint([&](CImagePoint point, int) {
        samples.push_back({point, SubpixelsAlong(middle - point, down)});
    });
}

bool CConcavityProfile::IsLocalMinimum(int position) const {
    return position > 0 && position < Count() - 1 && HeightAt(position) <= HeightAt(position - 1) &&
           HeightAt(position) < HeightAt(position + 1);
}

bool CConcavityProfile::IsConcavityBottom(int position, Bend bend) const {
    if (position <= 0 || position >= Count() - 1)
        return false;
    const int height = HeightAt(position);
    if (height > HeightAt(position - 1) || height > HeightAt(position + 1))
        return false;
    if (PointAt(position - 1) == PointAt(position + 1))
        return bend == Bend::Right;
    if (height == HeightAt(position + 1))
        return false;
    const CImageVector arriving = PointAt(position) - PointAt(position - 1);
    const CImageVector leaving = PointAt(position + 1) - PointAt(position);
    return (leaving.dy * arriving.dx > arriving.dy * leaving.dx) == (bend == Bend::Right);
}

int CConcavityProfile::ConcavityShoulder(int position, Walk walk) const {
    // This, like every assertion of the contour measures, ends the rule run: an assertion never returns, so no
    // measure goes on past one with a stand-in value such as -32768.
    CVX_ASSERT(position >= 0 && position < Count());
    const CSample bottom = samples[position];
    const int step = walk == Walk::Forward ? 1 : -1;
    int shoulder = position;
    for (int i = position + step; i >= 0 && i < Count(); i += step) {
        if (HeightAt(i) < bottom.height || PointAt(i) == bottom.point)
            break;
        if (HeightAt(i) > HeightAt(shoulder))
            shoulder = i;
    }
    return shoulder;
}

int CConcavityProfile::MaxDepth() const {
    // Walking inwards from the lower of the two rims, that rim bounds the depth of every pixel it passes. The rims
    // start at the end pixels themselves, with no floor below them, for the reason given with `BelowAll`.
    int left = 0;
    int right = Count() - 1;
    int leftRim = HeightAt(left);
    int rightRim = HeightAt(right);
    int deepest = 0;
    while (left < right) {
        if (leftRim <= rightRim) {
            leftRim = Max(leftRim, HeightAt(++left));
            deepest = Max(deepest, Min(leftRim, rightRim) - HeightAt(left));
        } else {
            rightRim = Max(rightRim, HeightAt(--right));
            deepest = Max(deepest, Min(leftRim, rightRim) - HeightAt(right));
        }
    }
    return deepest;
}

/// Where the contour has been at the bottom's point before, only the loop since then walls the valley in.
int CConcavityProfile::RimWithinLoop(int bottom, int searchStart, int rim) const {
    int highest = BelowAll;
    for (int i = bottom - 1; i >= searchStart; --i) {
        highest = Max(highest, HeightAt(i));
        if (PointAt(i) == PointAt(bottom))
            return highest;
    }
    return rim;
}

int CConcavityProfile::MiddleOfBottom(int position) const {
    int last = position;
    while (last + 1 < Count() && HeightAt(last + 1) == HeightAt(position))
        ++last;
    int first = position;
    while (first > 1 && HeightAt(first - 1) == HeightAt(position))
        --first;
    return position + (first + last - 2 * position) / 2;
}

CConcavityProfile::CConcavity CConcavityProfile::FindDeepest(Bend bend) const {
    CConcavity deepest;
    int leftRim = BelowAll;
    // The lowest pixel so far, none before the first.
    int lowestHeight = AboveAll;
    int lowest = -1;
    for (int i = 0; i < Count(); ++i) {
        const int height = HeightAt(i);
        leftRim = Max(leftRim, height);
        if (IsConcavityBottom(i, bend)) {
            if (lowestHeight < height)
                leftRim = HeightAt(ConcavityShoulder(i, Walk::Backward));
            if (bend == Bend::Left) {
                CVX_ASSERT(lowest >= 0);
                leftRim = RimWithinLoop(i, lowest, leftRim);
            }
            const int depth = Min(leftRim, HeightAt(ConcavityShoulder(i, Walk::Forward))) - height;
            if (depth > deepest.depth || (depth > 0 && depth == deepest.depth && height < HeightAt(deepest.bottom)))
                deepest = {depth, i};
        }
        if (height < lowestHeight) {
            lowestHeight = height;
            lowest = i;
        }
    }
    if (deepest.depth > 0)
        deepest.bottom = MiddleOfBottom(deepest.bottom);
    return deepest;
}

int CConcavityProfile::CountConcavities(Bend bend, int minDepth) && {
    int count = 0;
    int rightRim = BelowAll;
    int lowestShallowBottom = AboveAll;
    for (int i = Count() - 1; i >= 0; --i) {
        const int height = HeightAt(i);
        rightRim = Max(rightRim, height);
        if (!IsConcavityBottom(i, bend))
            continue;
        if (lowestShallowBottom < height)
            rightRim = HeightAt(ConcavityShoulder(i, Walk::Forward));
        if (Min(HeightAt(ConcavityShoulder(i, Walk::Backward)), rightRim) - height > minDepth) {
            ++count;
            samples.erase(samples.begin() + i, samples.end());
            rightRim = BelowAll;
            lowestShallowBottom = AboveAll;
        } else {
            lowestShallowBottom = Min(lowestShallowBottom, height);
        }
    }
    return count;
}

/// Replaces `deepest` if the valley at `bottom` is deeper, given its left rim and the height that walls it in there.
void CConcavityProfile::OfferValley(CConcavity& deepest, int bottom, int leftRim, int leftHeight) const {
    const int rightRim = ConcavityShoulder(bottom, Walk::Forward);
    const int depth = Min(leftHeight, HeightAt(rightRim)) - HeightAt(bottom);
    if (depth > deepest.depth)
        deepest = {depth, bottom, leftRim, rightRim};
}

int CConcavityProfile::MaxOpening() const {
    CConcavity deepest;
    int highest = 0;
    for (int i = 0; i < Count(); ++i) {
        if (HeightAt(i) >= HeightAt(highest))
            highest = i;
        if (IsLocalMinimum(i))
            OfferValley(deepest, i, highest, HeightAt(highest));
    }
    return OpeningOf(deepest);
}

int CConcavityProfile::Opening(Bend bend) const {
    CConcavity deepest;
    for (int i = 0; i < Count(); ++i) {
        if (!IsConcavityBottom(i, bend))
            continue;
        const int leftRim = ConcavityShoulder(i, Walk::Backward);
        CVX_ASSERT(leftRim >= 0);
        // As in the search for the deepest valley, a left bend that the contour has passed through before is walled
        // in by the loop since then.
        const int leftHeight = bend == Bend::Left ? RimWithinLoop(i, leftRim, HeightAt(leftRim)) : HeightAt(leftRim);
        OfferValley(deepest, i, leftRim, leftHeight);
    }
    return OpeningOf(deepest);
}

int CConcavityProfile::OpeningOf(CConcavity concavity) const {
    Check(unitsPerPixel == 1);
    if (concavity.depth == 0)
        return 0;
    CVX_ASSERT(concavity.leftRim < concavity.bottom && concavity.bottom < concavity.rightRim);
    // Heights change by one at most from pixel to pixel, so the higher wall does pass the level of the lower rim. The
    // rims, not the depth, give the level: a loop may wall a valley in lower than its left rim stands.
    const int level = Min(HeightAt(concavity.leftRim), HeightAt(concavity.rightRim));
    int left = concavity.leftRim;
    while (HeightAt(left) != level)
        ++left;
    int right = concavity.rightRim;
    while (HeightAt(right) != level)
        --right;
    return OpeningWidth(left, right);
}

/// The pixels between two rims at one height; one more where the contour runs on past a rim instead of turning there.
int CConcavityProfile::OpeningWidth(int left, int right) const {
    CVX_ASSERT(left < right);
    const bool isUpright = PointAt(left).x == PointAt(right).x;
    CVX_ASSERT(isUpright || PointAt(left).y == PointAt(right).y);
    const auto at = [&](int position) {
        const CImagePoint point = PointAt(Max(0, Min(position, Count() - 1)));
        return isUpright ? point.Transposed() : point;
    };
    const CImagePoint rim = at(left);
    const int levelBefore = at(left - 1).y;
    const int levelAfter = at(right + 1).y;
    const bool liesBetween = rim.y >= Min(levelBefore, levelAfter) && rim.y <= Max(levelBefore, levelAfter);
    const bool runsOn =
        (rim.y != levelBefore && rim.x == at(left + 1).x) || (rim.y != levelAfter && rim.x == at(right - 1).x);
    return Abs(rim.x - at(right).x) - (liesBetween && runsOn ? 0 : 1);
}

CConcavityProfile CSingleContourPart::ConcavityProfile(int direction) const {
    return {*this, direction};
}

CFixedNumber CSingleContourPart::MaxConcavityDepth(int direction) const {
    const CConcavityProfile profile(*this, direction);
    return profile.ToLength(profile.MaxDepth());
}

CFixedNumber CSingleContourPart::ConcavityDepth(int direction, Bend bottom) const {
    const CConcavityProfile profile(*this, direction);
    return profile.ToLength(profile.FindDeepest(bottom).depth);
}

CContourPixel CSingleContourPart::ConcavityPixel(int direction, Bend bottom) const {
    const CConcavityProfile::CConcavity deepest = ConcavityProfile(direction).FindDeepest(bottom);
    if (deepest.depth == 0)
        return {};
    CVX_ASSERT(deepest.bottom >= 0 && deepest.bottom < PixelCount());
    return PixelAt(deepest.bottom);
}

int CSingleContourPart::ConcavityCount(int direction, CFixedNumber minDepth, Bend bottom) const {
    CConcavityProfile profile(*this, direction);
    const int leastDepth = profile.ToDepth(minDepth);
    return std::move(profile).CountConcavities(bottom, leastDepth);
}

int CSingleContourPart::MaxConcavityOpening(int direction) const {
    return ConcavityProfile(direction).MaxOpening();
}

int CSingleContourPart::ConcavityOpening(int direction, Bend bottom) const {
    return ConcavityProfile(direction).Opening(bottom);
}

}  // namespace Draveth
