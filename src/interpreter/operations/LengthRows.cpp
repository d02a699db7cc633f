/*
 * Turns numbers, points, segments, contours, images, arcs and sticks into fixed-point lengths.
 * Measures that are already fixed point pass straight through, whole-number ones go through
 * `FixedFromInt`, and the double measures of arcs and sticks go through `FixedFromDouble`, so a
 * new row has to convert by what its measure returns. The image measures come twice, rows 61 to 69
 * from the context and rows 70 to 77 from an image operand, and the two sets should change
 * together. `WithPixels` stands in front of the four rows that read the run-length body's own
 * size.
 */
#include "classify/structural/rules/RuleContext.h"
#include "interpreter/operations/Groups.h"

// Rows of the length table: distances, extents and widths on the image, and their arithmetic.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

/// The rows and columns of an image's run-length body, which an empty image does not have.
const CMetricImage& WithPixels(const CMetricImage& descriptor) {
    // Guards rows 68, 69, 75 and 76, which go on to call `Rows()` or `Width()`; rows 61 and 70
    // read the `height` field instead and do without it. The test comes before either size is
    // asked for. What comes back is the reference that was passed in, so the descriptor has to
    // outlive its use. It does so even as a temporary, because the callers read the size within
    // the same full expression.
    CVX_ASSERT(!descriptor.IsEmpty());
    return descriptor;
}

// Operand order matters in the coordinate differences: 10 and 25 give 15 in rows 19 and 21, which
// take b - a, but -15 in rows 5, 6, 20 and 22, which take a - b. The subtraction wraps as an
// integer before it is converted. Some numbers share one computation, as 1 and 38, 28 and 30, or
// 62 and 63, so an edit to one has to be repeated in the other. Row 31 divides in double and
// converts only the quotient. In the paired bend rows, 46 and 47 or 51 to 56, `Left` comes before
// `Right`.
constexpr CRow<Length> Rows[] = {
    {0, Op<Length>([](Fixed a) { return Abs(a); })},
    {1, Op<Vector>([](CImageVector v) { return FixedFromInt(VectorLength(v)); })},
    {2, Op<Segment>([](CImageSegment s) { return FixedFromInt(s.Length()); })},
    {3, Op<Length, Length>([](Fixed a, Fixed b) { return a + b; })},
    {4, Op<Length, Length>([](Fixed a, Fixed b) { return a - b; })},
    {5, Op<XCoordinate, XCoordinate>([](int32_t a, int32_t b) { return FixedFromInt(WrapSub(a, b)); })},
    {6, Op<YCoordinate, YCoordinate>([](int32_t a, int32_t b) { return FixedFromInt(WrapSub(a, b)); })},
    {7, Op<Length>([](Fixed a) { return -a; })},
    {8, Op<Length, Integer>([](Fixed a, int32_t i) { return a * i; })},
    {9, Op<Integer, Length>([](int32_t i, Fixed a) { return i * a; })},
    {10, Op<Length, Number>([](Fixed a, Fixed f) { return a * f; })},
    {11, Op<Number, Length>([](Fixed f, Fixed a) { return f * a; })},
    {12, Op<Length, Number>([](Fixed a, Fixed f) { return a / f; })},
    {13, Op<Length, Length>([](Fixed a, Fixed b) { return Min(a, b); })},
    {14, Op<Length, Length>([](Fixed a, Fixed b) { return Max(a, b); })},
    {15, Op<Length, Length, Length>([](Fixed a, Fixed b, Fixed c) { return Min(a, b, c); })},
    {16, Op<Length, Length, Length>([](Fixed a, Fixed b, Fixed c) { return Max(a, b, c); })},
    {17, Op<Length, Length, Length, Length>([](Fixed a, Fixed b, Fixed c, Fixed d) { return Min(a, b, Min(c, d)); })},
    {18, Op<Length, Length, Length, Length>([](Fixed a, Fixed b, Fixed c, Fixed d) { return Max(a, b, Max(c, d)); })},
    {19, Op<YCoordinate, YCoordinate>([](int32_t a, int32_t b) { return FixedFromInt(WrapSub(b, a)); })},
    {20, Op<YCoordinate, YCoordinate>([](int32_t a, int32_t b) { return FixedFromInt(WrapSub(a, b)); })},
    {21, Op<XCoordinate, XCoordinate>([](int32_t a, int32_t b) { return FixedFromInt(WrapSub(b, a)); })},
    {22, Op<XCoordinate, XCoordinate>([](int32_t a, int32_t b) { return FixedFromInt(WrapSub(a, b)); })},
    {23, Op<Point, Point>([](CImagePoint a, CImagePoint b) { return PointDistanceFixed(a, b); })},
    {24, Op<Point, Line>([](CImagePoint p, CImageLine l) { return l.DistanceToPoint(p); })},
    {25, Op<Point, Segment>([](CImagePoint p, CImageSegment s) { return s.SignedDistanceToPoint(p); })},
    {26, Op<Point, Segment>([](CImagePoint p, CImageSegment s) { return s.DistanceToPoint(p); })},
    // The segment distance of the geometry, step by step: "the least distance from an end of one to the other" only
    // sums it up. Parallel segments side by side get a signed distance, and where the steps take one end the least
    // distance may be another's.
    {27, Op<Segment, Segment>([](CImageSegment a, CImageSegment b) { return a.DistanceToSegment(b); })},
    {28, Op<>([] { return 1024_fx; })},
    {29, Op<Point, ContourPart>([](CImagePoint p, const Part& c) { return c->DistanceToPoint(p); })},
    {30, Op<>([] { return 1024_fx; })},
    {31,
     Op<Integer, Length>([](int32_t i, Fixed a) { return FixedFromDouble(DoubleDivideChecked(i, FixedToDouble(a))); })},
    {35, Op<Segment>([](CImageSegment s) { return s.AbsDeltaXFixed(); })},
    {36, Op<Segment>([](CImageSegment s) { return s.AbsDeltaYFixed(); })},
    {37, Op<Segment>([](CImageSegment s) { return s.LengthFixed(); })},
    {38, Op<Vector>([](CImageVector v) { return FixedFromInt(VectorLength(v)); })},
    {39, Op<Rectangle>([](CImageRect r) { return FixedFromInt(r.Width()); })},
    {40, Op<Rectangle>([](CImageRect r) { return FixedFromInt(r.Height()); })},
    {41, Op<Rectangle>([](CImageRect r) { return FixedFromInt(VectorLength(r.Width(), r.Height())); })},

    // Contour parts
    {42, Op<ContourPart>([](const Part& c) { return c->StrokeWidth(); })},
    {43, Op<ContourPart, Direction>([](const Part& c, int32_t d) { return c->ExtentAlong(d); })},
    {44, Op<ContourPart>([](const Part& c) { return FixedFromInt(c->Length()); })},
    {45, Op<SingleContourPart, Direction>([](const Stretch& c, int32_t d) { return c->MaxConcavityDepth(d); })},
    {46, Op<SingleContourPart>([](const Stretch& c) { return c->HullDeviation(Bend::Left); })},
    {47, Op<SingleContourPart>([](const Stretch& c) { return c->HullDeviation(Bend::Right); })},
    {48, Op<SingleContourPart>([](const Stretch& c) { return c->ChordDeviationNeg(); })},
    {49, Op<SingleContourPart>([](const Stretch& c) { return c->ChordDeviationPos(); })},
    {50, Op<SingleContourPart, Direction>(
             [](const Stretch& c, int32_t d) { return FixedFromInt(c->MaxConcavityOpening(d)); })},
    {51,
     Op<SingleContourPart, Direction>([](const Stretch& c, int32_t d) { return c->ConcavityDepth(d, Bend::Left); })},
    {52,
     Op<SingleContourPart, Direction>([](const Stretch& c, int32_t d) { return c->ConcavityDepth(d, Bend::Right); })},
    {53, Op<SingleContourPart, Length>([](const Stretch& c, Fixed t) { return c->HullDeviation(Bend::Left, t); })},
    {54, Op<SingleContourPart, Length>([](const Stretch& c, Fixed t) { return c->HullDeviation(Bend::Right, t); })},
    {55, Op<SingleContourPart, Direction>(
             [](const Stretch& c, int32_t d) { return FixedFromInt(c->ConcavityOpening(d, Bend::Left)); })},
    {56, Op<SingleContourPart, Direction>(
             [](const Stretch& c, int32_t d) { return FixedFromInt(c->ConcavityOpening(d, Bend::Right)); })},
    // The box's sides as 16-bit differences: no run-length image is 32767 rows or columns across, so no contour's box
    // is, and the narrowing never changes a size.
    {57, Op<ConnectedContour>([](const Whole& c) { return FixedFromInt(static_cast<int16_t>(c->ContourHeight())); })},
    {58, Op<ConnectedContour>([](const Whole& c) { return FixedFromInt(static_cast<int16_t>(c->ContourWidth())); })},
    {59, Op<ConnectedContour>([](const Whole& c) { return c->HullDeviation(); })},
    {60, Op<ConnectedContour, Length>([](const Whole& c, Fixed t) { return c->HullDeviation(t); })},

    // The context's image, and any other
    {61, Op<Context>([](ContextPtr c) { return FixedFromInt(Deref(c).ImageDescriptor().height); })},
    {62, Op<Context>([](ContextPtr c) { return Deref(c).ContourImage().GetPenWidth(); })},
    {63, Op<Context>([](ContextPtr c) { return Deref(c).ContourImage().GetPenWidth(); })},
    {64,
     Op<Context, ContourPixel>([](ContextPtr c, const CContourPixel& p) { return Deref(c).Tools().StrokeWidthAt(p); })},
    {65, Op<Context, Rectangle>([](ContextPtr c, CImageRect r) { return Deref(c).Tools().PenWidthInRect(r); })},
    {66, Op<Context, Rectangle>([](ContextPtr c, CImageRect r) { return Deref(c).Tools().InkCentreY(r); })},
    {67, Op<Context, Rectangle>([](ContextPtr c, CImageRect r) { return Deref(c).Tools().InkCentreX(r); })},
    {68, Op<Context>([](ContextPtr c) { return FixedFromInt(WithPixels(Deref(c).ImageDescriptor()).Rows()); })},
    {69, Op<Context>([](ContextPtr c) { return FixedFromInt(WithPixels(Deref(c).ImageDescriptor()).Width()); })},
    {70, Op<Image>([](const ImageRef& i) { return FixedFromInt(i->Descriptor().height); })},
    {71, Op<Image>([](const ImageRef& i) { return i->ContourImage().GetPenWidth(); })},
    {72,
     Op<Image, Rectangle>([](const ImageRef& i, CImageRect r) { return CRasterAndContourTools(i).PenWidthInRect(r); })},
    {73, Op<Image, Rectangle>([](const ImageRef& i, CImageRect r) { return CRasterAndContourTools(i).InkCentreY(r); })},
    {74, Op<Image, Rectangle>([](const ImageRef& i, CImageRect r) { return CRasterAndContourTools(i).InkCentreX(r); })},
    {75, Op<Image>([](const ImageRef& i) { return FixedFromInt(WithPixels(i->Descriptor()).Rows()); })},
    {76, Op<Image>([](const ImageRef& i) { return FixedFromInt(WithPixels(i->Descriptor()).Width()); })},
    {77, Op<Image, ContourPixel>(
             [](const ImageRef& i, const CContourPixel& p) { return CRasterAndContourTools(i).StrokeWidthAt(p); })},

    // Arcs and sticks. An undefined arc's measures are -1.
    {78, Op<Arc>([](const CImageArc& a) { return FixedFromDouble(a.thickness); })},
    {79, Op<Arc>([](const CImageArc& a) { return FixedFromDouble(a.maxThickness); })},
    {80, Op<Arc>([](const CImageArc& a) { return FixedFromDouble(a.length); })},
    {81, Op<Arc>([](const CImageArc& a) { return FixedFromDouble(a.side1.length); })},
    {82, Op<Arc>([](const CImageArc& a) { return FixedFromDouble(a.side2.length); })},
    {83, Op<Arc>([](const CImageArc& a) { return FixedFromDouble(a.radius); })},
    {84, Op<Arc>([](const CImageArc& a) { return FixedFromDouble(a.side1.radius); })},
    {85, Op<Arc>([](const CImageArc& a) { return FixedFromDouble(a.side2.radius); })},
    {86, Op<Stick>([](const CImageStick& s) { return FixedFromDouble(s.BandWidth()); })},
    {87, Op<Stick>([](const CImageStick& s) { return FixedFromDouble(s.Width()); })},
    {88, Op<Stick>([](const CImageStick& s) { return FixedFromDouble(s.MaxWidth()); })},
    {89, Op<Stick>([](const CImageStick& s) { return FixedFromDouble(s.Length()); })},
};

}  // namespace

// `constinit` makes the compiler refuse an initialiser that it cannot evaluate itself, so the
// group is ready before any dynamic initialiser runs and does not depend on the order in which
// source files are initialised. The array is `constexpr`, so a new row must also be a constant
// expression: a row that needs a value known only at run time has to get it from its operands.
constinit const CRowGroup<Length> LengthRows{Rows};

}  // namespace Draveth::Interp
