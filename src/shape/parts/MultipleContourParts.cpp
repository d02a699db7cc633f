#include "shape/parts/MultipleContourParts.h"

#include <algorithm>
#include <iterator>

#include "shape/contour/ContourImage.h"
#include "shape/parts/ExtremePixelSearch.h"

namespace Draveth {

namespace {

/// The first element with the highest score; undefined when there is none.
template <class Part, class Score>
Part BestElement(const std::vector<Part>& elements, Score&& score) {
    const Part* best = nullptr;
    int bestScore = 0;
    for (const Part& element : elements) {
        if (const int value = score(element); best == nullptr || value > bestScore) {
            best = &element;
            bestScore = value;
        }
    }
    return best != nullptr ? *best : Part();
}

int TopScore(const COneContourPart& part) {
    return -part.BoundingRect().top;
}

int BottomScore(const COneContourPart& part) {
    return part.BoundingRect().bottom;
}

auto NearnessTo(CImagePoint point) {
    return [=](CImagePoint found) { return -int64_t{SquaredDistance(found, point)}; };
}

auto ReachIn(int direction) {
    return [projection = CProjection(direction)](CImagePoint found) { return projection.Along(found); };
}

auto OnContour(const CContour& contour) {
    return [&contour](const COneContourPart& element) { return &element.Contour() == &contour; };
}

bool IsTopLevel(const CContour& contour) {
    for (const CContour& outer : contour.Owner().Children()) {
        if (&outer == &contour)
            return true;
    }
    return false;
}

/// Of two stretches where `other` holds both ends of `element`: whether the two go round the whole contour together,
/// rather than `element` lying within `other`.
bool CloseUp(const CSingleContourPart& element, const CSingleContourPart& other) {
    return element.ContainsPixel(other.FirstPixel()) && other.StartIndex() != element.StartIndex();
}

}  // namespace

CMultipleContourParts::CMultipleContourParts() = default;
CMultipleContourParts::CMultipleContourParts(const CMultipleContourParts&) = default;
CMultipleContourParts::CMultipleContourParts(CMultipleContourParts&&) noexcept = default;
CMultipleContourParts& CMultipleContourParts::operator=(const CMultipleContourParts&) = default;
CMultipleContourParts& CMultipleContourParts::operator=(CMultipleContourParts&&) noexcept = default;
CMultipleContourParts::~CMultipleContourParts() = default;

CMultipleContourParts CMultipleContourParts::FromPart(const CSingleContourPart& stretch) {
    Check(stretch.HasContour());
    CMultipleContourParts set;
    set.parts.push_back(stretch);
    return set;
}

CMultipleContourParts CMultipleContourParts::FromPartSecond(const CConnectedContour& contour) {
    return FromContours(std::span(&contour.Contour(), 1));
}

CMultipleContourParts CMultipleContourParts::FromContours(std::span<const CContour> distinct) {
    CMultipleContourParts set;
    set.contours.reserve(distinct.size());
    for (const CContour& contour : distinct)
        set.contours.emplace_back(contour);
    return set;
}

CMultipleContourParts CMultipleContourParts::FromContours(CContourSiblings siblings) {
    CMultipleContourParts set;
    set.contours.reserve(siblings.Count());
    for (const CContour& contour : siblings)
        set.contours.emplace_back(contour);
    return set;
}

CMultipleContourParts AllContoursOfTree(const CContourImage& tree) {
    return CMultipleContourParts::FromContours(tree.AllContours());
}

CMultipleContourParts ContoursWithoutContourOf(const COneContourPart& part) {
    auto set = AllContoursOfTree(part.Owner());
    set.RemoveContour(part);
    return set;
}

CMultipleContourParts ContoursWithoutPart(const CSingleContourPart& stretch) {
    auto set = AllContoursOfTree(stretch.Owner());
    set.RemovePart(stretch);
    return set;
}

/// Fails the check on the empty set.
template <class Visitor>
void CMultipleContourParts::ForEachElement(Visitor&& visit) const {
    Check(HasContour());
    for (const CConnectedContour& contour : contours)
        visit(contour);
    for (const CSingleContourPart& stretch : parts)
        visit(stretch);
}

/// Of the pixels that `search` finds on the elements, the first whose point has the highest score.
template <class Search, class Score>
CContourPixel CMultipleContourParts::BestPixel(Search&& search, Score&& score) const {
    CContourPixel best;
    ForEachElement([&](const auto& element) {
        CContourPixel found = search(element);
        if (found && (!best || score(found.Point()) > score(best.Point())))
            best = std::move(found);
    });
    return best;
}

bool CMultipleContourParts::ContainsPixel(const CContourPixel& pixel) const {
    bool isFound = false;
    if (HasContour())
        ForEachElement([&](const auto& element) { isFound = isFound || element.ContainsPixel(pixel); });
    return isFound;
}

CContourPixel CMultipleContourParts::ExtremePixel(int direction) const {
    const auto search = [&](const auto& element) {
        CContourPixel found = element.ExtremePixel(direction);
        Check(static_cast<bool>(found));
        return found;
    };
    CContourPixel best = BestPixel(search, ReachIn(direction));
    CVX_ASSERT(best);
    return best;
}

CContourPixel CMultipleContourParts::ExtremePixelInRect(int direction, CImageRect rect) const {
    return BestPixel([&](const auto& element) { return element.ExtremePixelInRect(direction, rect); },
                     ReachIn(direction));
}

int CMultipleContourParts::Length() const {
    int sum = 0;
    ForEachElement([&](const auto& element) { sum += element.Length(); });
    return sum;
}

CFixedNumber CMultipleContourParts::ExtentAlong(int direction) const {
    // Turned after it is normalised, so that a rule's largest direction does not overflow on the turn.
    const CImagePoint back = ExtremePixel(NormalizeAngle(NormalizeAngle(direction) + 180)).Point();
    return FixedFromInt(PointDistance(back, ExtremePixel(direction).Point()));
}

CImageRect CMultipleContourParts::BoundingRect() const {
    CImageRect box;
    ForEachElement([&](const auto& element) { box.Unite(element.BoundingRect()); });
    return box;
}

CFixedNumber CMultipleContourParts::DistanceToPoint(CImagePoint point) const {
    CFixedNumber least = CFixedNumber::FromRaw(INT32_MAX);
    ForEachElement([&](const auto& element) { least = Min(least, element.DistanceToPoint(point)); });
    return least;
}

CContourPixel CMultipleContourParts::PixelInSector(CImagePoint point, int from, int to) const {
    return BestPixel([&](const auto& element) { return element.PixelInSector(point, from, to); }, NearnessTo(point));
}

CContourPixel CMultipleContourParts::PixelTowards(CImagePoint point, int direction) const {
    return BestPixel([&](const auto& element) { return element.PixelTowards(point, direction); }, NearnessTo(point));
}

CContourPixel CMultipleContourParts::NearestPixel(CImagePoint point) const {
    return BestPixel([&](const auto& element) { return element.NearestPixel(point); }, NearnessTo(point));
}

CContourPixel CMultipleContourParts::NearestPixelWithDirection(CImagePoint point, int direction) const {
    return BestPixel([&](const auto& element) { return element.NearestPixelWithDirection(point, direction); },
                     NearnessTo(point));
}

CContourImage& CMultipleContourParts::Owner() const {
    Check(HasContour());
    return contours.empty() ? parts.front().Owner() : contours.front().Owner();
}

CFixedNumber CMultipleContourParts::StrokeWidth() const {
    CFixedNumber sum;
    ForEachElement([&](const auto& element) { sum += element.StrokeWidth(); });
    return CFixedNumber::FromRaw(sum.Raw() / Count());
}

void CMultipleContourParts::Clear() {
    contours.clear();
    parts.clear();
}

void CMultipleContourParts::CheckSameImage(const CSingleContourPart& stretch) const {
    Check(!HasContour() || &stretch.Owner() == &Owner());
}

// Only a set that has elements knows its image, so the first stretch is taken as it comes, even an undefined one; a
// rule that goes on to ask such a set about its contours fails there.
void CMultipleContourParts::MergePart(CSingleContourPart stretch) {
    CheckSameImage(stretch);
    for (const CConnectedContour& contour : contours) {
        if (contour.SameContour(stretch))
            return;
    }
    for (auto i = std::ssize(parts) - 1; i >= 0; --i) {
        const CSingleContourPart& element = parts[i];
        if (!element.Overlaps(stretch))
            continue;
        const bool holdsFirst = stretch.ContainsPixel(element.FirstPixel());
        const bool holdsLast = stretch.ContainsPixel(element.LastPixel());
        if (!holdsFirst && !holdsLast)
            return;
        if (holdsFirst && holdsLast && CloseUp(element, stretch))
            return AddContour(stretch);
        // A widened stretch is made afresh from its new ends: a stretch's ends are fixed when it is made, and a copy
        // given new ones would keep the measures cached for the old (the length of [10, 20] for [10, 30]).
        if (!holdsLast)
            stretch = {stretch.FirstPixel(), element.LastPixel()};
        if (!holdsFirst)
            stretch = {element.FirstPixel(), stretch.LastPixel()};
        parts.erase(parts.begin() + i);
    }
    parts.push_back(std::move(stretch));
}

void CMultipleContourParts::RemovePart(const CSingleContourPart& stretch) {
    if (!HasContour())
        return;
    CheckSameImage(stretch);
    const CContourPixel first = stretch.FirstPixel();
    const CContourPixel last = stretch.LastPixel();
    if (const auto whole = std::ranges::find_if(contours.rbegin(), contours.rend(), OnContour(stretch.Contour()));
        whole != contours.rend()) {
        contours.erase(std::next(whole).base());
        parts.emplace_back(last, first);
        return;
    }
    for (auto i = std::ssize(parts) - 1; i >= 0; --i) {
        if (!parts[i].Overlaps(stretch))
            continue;
        const CSingleContourPart element = std::move(parts[i]);
        parts.erase(parts.begin() + i);
        const bool holdsFirst = stretch.ContainsPixel(element.FirstPixel());
        const bool holdsLast = stretch.ContainsPixel(element.LastPixel());
        if (!holdsFirst)
            parts.emplace_back(element.FirstPixel(), first);
        if (!holdsLast)
            parts.emplace_back(last, element.LastPixel());
        if (!holdsFirst && !holdsLast)
            return;
        if (holdsFirst && holdsLast && CloseUp(element, stretch))
            parts.emplace_back(last, first);
    }
}

void CMultipleContourParts::AddContour(const COneContourPart& part) {
    // The part may be one of the elements, so its contour is held before any goes. The removal comes first, and
    // takes out the undefined stretches that merging may have left when the part is undefined, which then fails.
    const CContourRef held(part.HasContour() ? &part.Contour() : nullptr);
    RemoveContour(part);
    contours.emplace_back(held.Checked());
}

void CMultipleContourParts::RemoveContour(const COneContourPart& part) {
    // The part may be one of the elements, so its contour is held before any goes. An undefined part matches only the
    // undefined stretches that merging may have left, and takes those out.
    const CContourRef removed(part.HasContour() ? &part.Contour() : nullptr);
    // Compared by address, so that an undefined stretch is matched or passed by rather than failing the check.
    const auto isOnRemoved = [&](const COneContourPart& element) {
        return (element.HasContour() ? &element.Contour() : nullptr) == removed.Ptr();
    };
    if (const auto whole = std::ranges::find_if(contours.rbegin(), contours.rend(), isOnRemoved);
        whole != contours.rend()) {
        contours.erase(std::next(whole).base());
        return;
    }
    std::erase_if(parts, isOnRemoved);
}

// The other set is walked by position, each element copied before it is added, so that a set given itself stays
// sound while it changes. Added to itself, a set keeps its elements but turns their order: each one is taken out and
// put back at the end ([A, B] becomes [B, A]).
void CMultipleContourParts::AddAll(const CMultipleContourParts& other) {
    for (size_t i = 0; i < other.contours.size(); ++i)
        AddContour(CConnectedContour(other.contours[i]));
    for (size_t i = 0; i < other.parts.size(); ++i)
        MergePart(CSingleContourPart(other.parts[i]));
}

// Walked by position, a set taken from itself would shrink under the walk and keep every other element; taking all
// that a set holds leaves nothing, so that is the answer.
void CMultipleContourParts::RemoveAll(const CMultipleContourParts& other) {
    if (&other == this)
        return Clear();
    for (const CConnectedContour& contour : other.contours)
        RemoveContour(contour);
    for (const CSingleContourPart& stretch : other.parts)
        RemovePart(stretch);
}

void CMultipleContourParts::MergePart(const Cvx::CPtr<CSingleContourPart>& stretch) {
    MergePart(CSingleContourPart(*stretch));
}

void CMultipleContourParts::RemovePart(const Cvx::CPtr<CSingleContourPart>& stretch) {
    if (HasContour())
        RemovePart(*stretch);
}

void CMultipleContourParts::AddContour(const Cvx::CPtr<CConnectedContour>& contour) {
    AddContour(*contour);
}

void CMultipleContourParts::RemoveContour(const Cvx::CPtr<CConnectedContour>& contour) {
    if (HasContour())
        RemoveContour(*contour);
}

void CMultipleContourParts::AddAll(const Cvx::CPtr<CMultipleContourParts>& other) {
    AddAll(*other);
}

void CMultipleContourParts::RemoveAll(const Cvx::CPtr<CMultipleContourParts>& other) {
    RemoveAll(*other);
}

void CMultipleContourParts::KeepLevel(bool topLevel) {
    const auto isOtherLevel = [=](const COneContourPart& element) { return IsTopLevel(element.Contour()) != topLevel; };
    std::erase_if(contours, isOtherLevel);
    std::erase_if(parts, isOtherLevel);
}

void CMultipleContourParts::KeepOuterContours() {
    KeepLevel(true);
}

void CMultipleContourParts::KeepInnerContours() {
    KeepLevel(false);
}

CSingleContourPart CMultipleContourParts::LongestPart() const {
    return BestElement(parts, [](const CSingleContourPart& stretch) { return stretch.Length(); });
}

CSingleContourPart CMultipleContourParts::TopmostPart() const {
    return BestElement(parts, TopScore);
}

CSingleContourPart CMultipleContourParts::BottommostPart() const {
    return BestElement(parts, BottomScore);
}

CConnectedContour CMultipleContourParts::LargestContour() const {
    // The diameter is dear, and most characters have one contour.
    if (contours.size() == 1)
        return contours.front();
    return BestElement(contours, [](const CConnectedContour& contour) { return contour.ContourDiameter().Length(); });
}

CConnectedContour CMultipleContourParts::LargestAreaContour() const {
    return BestElement(contours, [](const CConnectedContour& contour) { return Abs(contour.ContourArea()); });
}

CConnectedContour CMultipleContourParts::TopmostContour() const {
    return BestElement(contours, TopScore);
}

CConnectedContour CMultipleContourParts::BottommostContour() const {
    return BestElement(contours, BottomScore);
}

CConnectedContour CMultipleContourParts::LeftmostContour() const {
    return BestElement(contours, [](const CConnectedContour& contour) { return -contour.BoundingRect().left; });
}

CConnectedContour CMultipleContourParts::RightmostContour() const {
    return BestElement(contours, [](const CConnectedContour& contour) { return contour.BoundingRect().right; });
}

}  // namespace Draveth
