#pragma once

#include <vector>

#include "shape/parts/ConnectedContour.h"

namespace Draveth {

/// Whole contours and stretches of one image, measured as one. The empty set is the undefined one.
/// Searches ask the whole contours first, then the stretches, each in the order in which they were added.
class CMultipleContourParts final : public CImageContourPart {
public:
    CMultipleContourParts();
    CMultipleContourParts(const CMultipleContourParts&);
    CMultipleContourParts(CMultipleContourParts&&) noexcept;
    CMultipleContourParts& operator=(const CMultipleContourParts&);
    CMultipleContourParts& operator=(CMultipleContourParts&&) noexcept;
    ~CMultipleContourParts() override;

    /// The set of one part, which must be defined: a stretch goes among the stretches, a whole contour among the
    /// whole contours.
    static CMultipleContourParts FromPart(const CSingleContourPart& stretch);
    static CMultipleContourParts FromPartSecond(const CConnectedContour& contour);
    /// Different contours of one tree, such as its AllContours().
    static CMultipleContourParts FromContours(std::span<const CContour> distinct);
    static CMultipleContourParts FromContours(CContourSiblings siblings);

    bool HasContour() const override { return !contours.empty() || !parts.empty(); }
    bool ContainsPixel(const CContourPixel& pixel) const override;
    CContourPixel ExtremePixel(int direction) const override;
    CContourPixel ExtremePixelInRect(int direction, CImageRect rect) const override;
    int Length() const override;
    /// The distance between the two extreme pixels, in whole pixels: not a projection, as it is for one element.
    CFixedNumber ExtentAlong(int direction) const override;
    CImageRect BoundingRect() const override;
    CFixedNumber DistanceToPoint(CImagePoint point) const override;
    CContourPixel PixelInSector(CImagePoint point, int from, int to) const override;
    CContourPixel PixelTowards(CImagePoint point, int direction) const override;
    CContourPixel NearestPixel(CImagePoint point) const override;
    CContourPixel NearestPixelWithDirection(CImagePoint point, int direction) const override;
    CContourImage& Owner() const override;
    /// The mean over the elements.
    CFixedNumber StrokeWidth() const override;

    int Count() const { return static_cast<int>(contours.size() + parts.size()); }
    const std::vector<CConnectedContour>& Contours() const { return contours; }
    const std::vector<CSingleContourPart>& Parts() const { return parts; }

    void Clear();
    /// Adds a stretch, joining it with those that it overlaps. Stretches that close up become a whole contour.
    void MergePart(CSingleContourPart stretch);
    /// Cuts a stretch out; its two end pixels stay in the set.
    void RemovePart(const CSingleContourPart& stretch);
    /// Adds the whole contour on which the part lies, in place of its stretches.
    void AddContour(const COneContourPart& part);
    /// Removes all that lies on the part's contour.
    void RemoveContour(const COneContourPart& part);
    void AddAll(const CMultipleContourParts& other);
    void RemoveAll(const CMultipleContourParts& other);

    // The same for a rule's operand, which may be null. The set decides what becomes of a null one, as it would of a
    // part that it had to look at: nothing fails until the set needs the part, and a set with nothing to cut or remove
    // never does.
    void MergePart(const Cvx::CPtr<CSingleContourPart>& stretch);
    void RemovePart(const Cvx::CPtr<CSingleContourPart>& stretch);
    void AddContour(const Cvx::CPtr<CConnectedContour>& contour);
    void RemoveContour(const Cvx::CPtr<CConnectedContour>& contour);
    void AddAll(const Cvx::CPtr<CMultipleContourParts>& other);
    void RemoveAll(const Cvx::CPtr<CMultipleContourParts>& other);
    /// Keeps what lies on contours that no other encloses.
    void KeepOuterContours();
    /// Keeps what lies on enclosed contours: holes, and shapes in holes.
    void KeepInnerContours();

    // Among the stretches; undefined when there are none.
    CSingleContourPart LongestPart() const;
    CSingleContourPart TopmostPart() const;
    CSingleContourPart BottommostPart() const;

    // Among the whole contours; undefined when there are none.
    /// By diameter.
    CConnectedContour LargestContour() const;
    CConnectedContour LargestAreaContour() const;
    CConnectedContour TopmostContour() const;
    CConnectedContour BottommostContour() const;
    CConnectedContour LeftmostContour() const;
    CConnectedContour RightmostContour() const;

private:
    std::vector<CConnectedContour> contours;
    std::vector<CSingleContourPart> parts;

    template <class Visitor>
    void ForEachElement(Visitor&& visit) const;
    template <class Search, class Score>
    CContourPixel BestPixel(Search&& search, Score&& score) const;
    void CheckSameImage(const CSingleContourPart& stretch) const;
    void KeepLevel(bool topLevel);
};

/// Every contour of a tree, each before those nested in it.
CMultipleContourParts AllContoursOfTree(const CContourImage& tree);
/// All contours of the part's image, holes included, but the one on which it lies.
CMultipleContourParts ContoursWithoutContourOf(const COneContourPart& part);
/// All contours of the stretch's image with the stretch cut out.
CMultipleContourParts ContoursWithoutPart(const CSingleContourPart& stretch);

}  // namespace Draveth
