#include "rules/kit/ImageView.h"

#include "shape/RecognizerImage.h"

namespace Draveth::Rules {

bool CImageView::IsEmpty() const {
    return Image()->IsEmpty();
}

CFixedNumber CImageView::Width() const {
    return Rules::Width(ImageRect());
}

CFixedNumber CImageView::Height() const {
    return Rules::Height(ImageRect());
}

CFixedNumber CImageView::PenWidth() const {
    // No contours means no perimeter and no area, for which the pen-width formula gives 0; the rules that measure the
    // pen of an image without ink go on with that.
    return IsEmpty() ? CFixedNumber{} : Image()->ContourImage().GetPenWidth();
}

CImageRect CImageView::Frame() const {
    return Image()->Rect();
}

CFixedNumber CImageView::RasterWidth() const {
    Check(!IsEmpty());
    return Pixels(Image()->Descriptor().Width());
}

CFixedNumber CImageView::RasterHeight() const {
    Check(!IsEmpty());
    return Pixels(Image()->Descriptor().Rows());
}

bool CImageView::IsTaller(const COneContourPart& part, CFixedNumber share) const {
    return ContourHeight(part) > share * Height();
}

bool CImageView::IsLower(const COneContourPart& part, CFixedNumber share) const {
    return ContourHeight(part) < share * Height();
}

bool CImageView::AreBodyAndDot(const COneContourPart& body, const COneContourPart& dot) const {
    return IsTaller(body, 614_fx) && IsLower(dot, 307_fx);
}

bool CImageView::IsPlainStem(const COneContourPart& piece) const {
    return IsTaller(piece, 512_fx) && CountContours(3_px) == 1 && piece.HoleCount(3_px) == 0 &&
           RayCrossings(RayFromLeft(204_fx)) == 2 && RayCrossings(RayFromLeft(819_fx)) == 2 &&
           piece.ContourHeight() > 2 * piece.ContourWidth();
}

int CImageView::BaseRow() const {
    return Image()->BaseRow();
}

CFixedNumber CImageView::LetterHeight() const {
    return Pixels(Image()->LetterHeight());
}

CFixedNumber CImageView::LineScale() const {
    return Pixels(Image()->Descriptor().scale);
}

CFixedNumber CImageView::Descent() const {
    return Pixels(ImageRect().bottom - 1 - BaseRow());
}

CFixedNumber CImageView::Ascent() const {
    return Pixels(BaseRow() - ImageRect().top);
}

CFixedNumber CImageView::AboveBase(CPlace place) const {
    return Pixels(BaseRow() - place.Y());
}

CFixedNumber CImageView::MiddleAboveBase() const {
    return AboveBase(Center()) / LetterHeight();
}

CFixedNumber CImageView::FromMiddleRow(CPlace place) const {
    return Abs(DeltaY(place, Center()));
}

CImageRect CImageView::LeftHalf() const {
    return ImageRect().LeftHalf();
}

CImageRect CImageView::RightHalf() const {
    return ImageRect().RightHalf();
}

CImageRect CImageView::TopHalf() const {
    return ImageRect().TopHalf();
}

CImageRect CImageView::BottomHalf() const {
    return ImageRect().BottomHalf();
}

CImageRect CImageView::Region(CFixedNumber left, CFixedNumber top, CFixedNumber right, CFixedNumber bottom) const {
    return ImageRect().SubRect(left, top, right, bottom);
}

CImagePoint CImageView::PointAt(CFixedNumber x, CFixedNumber y) const {
    return ImageRect().PointAtFraction(x, y);
}

CImagePoint CImageView::Center() const {
    return ImageRect().Center();
}

CFixedNumber CImageView::FromInkLeft(CPlace place) const {
    return FromLeft(ImageRect(), place) - 1_px;
}

CFixedNumber CImageView::FromInkRight(CPlace place) const {
    return FromRight(ImageRect(), place) - 1_px;
}

CFixedNumber CImageView::FromInkTop(CPlace place) const {
    return FromTop(ImageRect(), place) - 1_px;
}

CFixedNumber CImageView::FromInkBottom(CPlace place) const {
    return FromBottom(ImageRect(), place) - 1_px;
}

CConnectedContour CImageView::ContourAt(int direction) const {
    return ContourOf(Extreme(direction));
}

CSingleContourPart CImageView::Outline(int firstDirection, int lastDirection) const {
    return Between(Extreme(firstDirection), Extreme(lastDirection));
}

CImageLine CImageView::RayFromLeft(CFixedNumber fraction) const {
    return {ImageRect().LeftSide().PointAt(fraction), 0};
}

CImageLine CImageView::RayFromRight(CFixedNumber fraction) const {
    return {ImageRect().RightSide().PointAt(fraction), 180};
}

CImageLine CImageView::RayFromTop(CFixedNumber fraction) const {
    return {ImageRect().TopSide().PointAt(fraction), 90};
}

CImageLine CImageView::RayFromBottom(CFixedNumber fraction) const {
    return {ImageRect().BottomSide().PointAt(fraction), -90};
}

CConnectedContour CImageView::HoleBehind(CImageLine ray) const {
    const CContourPixel hit = Hit(ray);
    const CContourPixel exit = Exit(ray);
    // Never false where there is a hit: a ray that met ink leaves it inside the paper that the frame keeps round the
    // ink.
    return hit && exit ? DetachedContour(exit, hit) : CConnectedContour();
}

CFixedNumber CImageView::InkRatio(CImageRect region, CImageRect other) const {
    return IntDivideToFixed(BlackPixelCount(region), BlackPixelCount(other));
}

CMultipleContourParts CImageView::OuterContours() const {
    return Image()->OuterContours();
}

CMultipleContourParts CImageView::AllContours() const {
    return Image()->AllContours();
}

CImageView CImageView::Copy() const {
    return CImageView(Image()->CreateCopy());
}

CImageView CImageView::Without(const CImageView& other) const {
    return CImageView(CRecognizerImage::Difference(Image(), other.Image()));
}

CImageView CImageView::SharedWith(const CImageView& other) const {
    return CImageView(CRecognizerImage::Intersection(Image(), other.Image()));
}

CImageView CImageView::CroppedTo(CImageRect rect) const {
    const CImageView copy = Copy();
    copy.Image()->CropTo(rect);
    return copy;
}

}  // namespace Draveth::Rules
