/*
 * Supplies the values that rules use for positions and directions, as three tables of numbered
 * rows. Coordinates and directions are plain int32_t inside the rows, so the x and y tables can
 * share one set of small arithmetic lambdas, and only the row types keep the axes apart. Other
 * rows read a field or call a query on a point, shape, arc, stick, image or context. Context rows
 * go through Deref first, while image rows build the contour tools on the image for a single
 * query.
 */
#include "classify/structural/rules/RuleContext.h"
#include "interpreter/operations/Groups.h"

// Rows of the x-coordinate, y-coordinate and direction tables.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

// The x and y tables share their arithmetic. A length is rounded to whole pixels before it is added.
constexpr auto LengthPlus = [](Fixed s, int32_t a) { return WrapAdd(a, FixedRound(s)); };
// The mirror of LengthPlus, for rows whose coordinate is the first operand: 10 plus a length of
// 2.75 gives 13.
constexpr auto PlusLength = [](int32_t a, Fixed s) { return WrapAdd(a, FixedRound(s)); };
// 10 minus a length of 2.75 gives 7. Subtraction has this one operand order; no row takes a
// coordinate from a length.
constexpr auto MinusLength = [](int32_t a, Fixed s) { return WrapSub(a, FixedRound(s)); };
constexpr auto Least2 = [](int32_t a, int32_t b) { return Min(a, b); };
constexpr auto Most2 = [](int32_t a, int32_t b) { return Max(a, b); };
// For 7, 3 and 5 the inner Min gives 3, and so does the outer one.
constexpr auto Least3 = [](int32_t a, int32_t b, int32_t c) { return Min(a, Min(b, c)); };
constexpr auto Most3 = [](int32_t a, int32_t b, int32_t c) { return Max(a, Max(b, c)); };
// Compares in pairs: 8, 2, 6 and 4 give 2 and 4, then 2.
constexpr auto Least4 = [](int32_t a, int32_t b, int32_t c, int32_t d) { return Min(Min(a, b), Min(c, d)); };
constexpr auto Most4 = [](int32_t a, int32_t b, int32_t c, int32_t d) { return Max(Max(a, b), Max(c, d)); };

/// The row of the line's reference, as the image's descriptor has it now: an image without pixels is not asked for
/// the row that it was made with.
int ReferenceRow(const CMetricImage& descriptor) {
    // The baseline counts from the top of the rectangle, so top 120 and baseline 35 give row 155.
    return WrapAdd(descriptor.rect.top, descriptor.baseLine);
}

// Row 0 asks the point's accessor, while row 13 takes the stored field as it is and widens it. Row
// 19 rounds the stick's position, since a coordinate here is a whole number.
constexpr CRow<XCoordinate> XRows[] = {
    {0, Op<Point>([](CImagePoint p) { return p.X(); })},
    {1, Op<Length, XCoordinate>(LengthPlus)},
    {2, Op<XCoordinate, Length>(PlusLength)},
    {3, Op<XCoordinate, Length>(MinusLength)},
    {4, Op<XCoordinate, XCoordinate>(Least2)},
    {5, Op<XCoordinate, XCoordinate>(Most2)},
    {6, Op<XCoordinate, XCoordinate, XCoordinate>(Least3)},
    {7, Op<XCoordinate, XCoordinate, XCoordinate>(Most3)},
    {8, Op<XCoordinate, XCoordinate, XCoordinate, XCoordinate>(Least4)},
    {9, Op<XCoordinate, XCoordinate, XCoordinate, XCoordinate>(Most4)},
    {13, Op<Point>([](CImagePoint p) { return int32_t{p.x}; })},
    {14, Op<Segment>([](CImageSegment s) { return s.MaxX(); })},
    {15, Op<Segment>([](CImageSegment s) { return s.MinX(); })},
    {16, Op<Vector>([](CImageVector v) { return v.dx; })},
    {17, Op<Rectangle>([](CImageRect r) { return int32_t{r.left}; })},
    {18, Op<Rectangle>([](CImageRect r) { return int32_t{r.right}; })},
    {19, Op<Stick>([](const CImageStick& s) { return RoundDouble(s.X()); })},
};

// Rows 0 to 18 mirror the x rows number for number. From 19 on they part: 19 and 20 give the
// reference row, which has no x counterpart, so the stick is 21 here and 19 in the x table.
constexpr CRow<YCoordinate> YRows[] = {
    {0, Op<Point>([](CImagePoint p) { return p.Y(); })},
    {1, Op<Length, YCoordinate>(LengthPlus)},
    {2, Op<YCoordinate, Length>(PlusLength)},
    {3, Op<YCoordinate, Length>(MinusLength)},
    {4, Op<YCoordinate, YCoordinate>(Least2)},
    {5, Op<YCoordinate, YCoordinate>(Most2)},
    {6, Op<YCoordinate, YCoordinate, YCoordinate>(Least3)},
    {7, Op<YCoordinate, YCoordinate, YCoordinate>(Most3)},
    {8, Op<YCoordinate, YCoordinate, YCoordinate, YCoordinate>(Least4)},
    {9, Op<YCoordinate, YCoordinate, YCoordinate, YCoordinate>(Most4)},
    {13, Op<Point>([](CImagePoint p) { return int32_t{p.y}; })},
    {14, Op<Segment>([](CImageSegment s) { return s.MaxY(); })},
    {15, Op<Segment>([](CImageSegment s) { return s.MinY(); })},
    {16, Op<Vector>([](CImageVector v) { return v.dy; })},
    {17, Op<Rectangle>([](CImageRect r) { return int32_t{r.top}; })},
    {18, Op<Rectangle>([](CImageRect r) { return int32_t{r.bottom}; })},
    {19, Op<Context>([](ContextPtr c) { return ReferenceRow(Deref(c).ImageDescriptor()); })},
    {20, Op<Image>([](const ImageRef& i) { return ReferenceRow(i->Descriptor()); })},
    {21, Op<Stick>([](const CImageStick& s) { return RoundDouble(s.Y()); })},
};

// A stroke's normal turned a quarter back runs along the stroke. Neither is brought into range.
constexpr auto AlongStroke = [](int normal) { return WrapSub(normal, 90); };

// Row 2 passes an angle through without normalizing it, so 190 stays 190. Row 3 calls the line's
// Direction method, while row 8 reads its stored field. Rows 4 and 10 give the same answer under
// two numbers.
constexpr CRow<Direction> Directions[] = {
    {0, Op<>([] { return int32_t{UndefinedDirection}; })},
    {1, Op<>([] { return int32_t{UndefinedDirection}; })},
    {2, Op<Angle>([](int32_t a) { return a; })},
    {3, Op<Line>([](CImageLine l) { return l.Direction(); })},
    {4, Op<Vector>([](CImageVector v) { return VectorDirection(v); })},
    {8, Op<Line>([](CImageLine l) { return l.direction; })},
    {9, Op<Segment>([](CImageSegment s) { return s.Direction(); })},
    {10, Op<Vector>([](CImageVector v) { return VectorDirection(v); })},
    {11, Op<SingleContourPart>([](const Cvx::CPtr<CSingleContourPart>& p) { return p->Direction(); })},
    {12, Op<Context, ContourPixel>(
             [](ContextPtr c, const CContourPixel& q) { return Deref(c).Tools().StrokeNormalAt(q); })},
    {13, Op<Context, ContourPixel>(
             [](ContextPtr c, const CContourPixel& q) { return AlongStroke(Deref(c).Tools().StrokeNormalAt(q)); })},
    {14, Op<Image, ContourPixel>(
             [](const ImageRef& i, const CContourPixel& q) { return CRasterAndContourTools(i).StrokeNormalAt(q); })},
    {15, Op<Image, ContourPixel>([](const ImageRef& i, const CContourPixel& q) {
         // A normal of 30 gives -60, and one of -100 gives -190, which a caller has to normalize
         // if it needs the usual range.
         return AlongStroke(CRasterAndContourTools(i).StrokeNormalAt(q));
     })},
    // The arc's fields as they stand: the undefined arc gives 0.
    {16, Op<Arc>([](const CImageArc& a) { return a.startDirection; })},
    {17, Op<Arc>([](const CImageArc& a) { return a.side2.startDirection; })},
    {18, Op<Arc>([](const CImageArc& a) { return a.side1.startDirection; })},
    {19, Op<Arc>([](const CImageArc& a) { return a.endDirection; })},
    {20, Op<Arc>([](const CImageArc& a) { return a.side2.endDirection; })},
    {21, Op<Arc>([](const CImageArc& a) { return a.side1.endDirection; })},
    {22, Op<Stick>([](const CImageStick& s) { return s.Angle(); })},
};

}  // namespace

// The row arrays are local to this file; these three groups, declared in Groups.h, are how other
// files reach them.
constinit const CRowGroup<XCoordinate> XCoordinateRows{XRows};
constinit const CRowGroup<YCoordinate> YCoordinateRows{YRows};
constinit const CRowGroup<Direction> DirectionRows{Directions};

}  // namespace Draveth::Interp
