/*
 * Builds plane geometry for the interpreter and takes it apart again. The tables feed one another
 * by type: two points make a segment (`Segments` row 0), the segment gives a rectangle
 * (`Rectangles` row 5), and the rectangle gives back a corner (`Points` row 19). The lambdas
 * mainly choose the call and put the operands in order, leaving the geometry to the value types
 * and contour parts. Where a precondition is tested in this code, `Check` runs before the result
 * is built.
 */
#include "classify/structural/rules/RuleContext.h"
#include "interpreter/operations/Groups.h"

// Rows of the point, line, segment, vector and rectangle tables. Rows that name no check compute with undefined values
// as with any others: moved by a vector, the undefined point becomes an ordinary one.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

// Rows 4 and 5 accept the vector and the point in either order but compute the same `p + v`;
// subtraction has only the form with the point first. Rows 11 and 12 read the ends as stored, so
// they depend on which way the segment runs, while rows 14 to 17 leave the choice of end to the
// segment. Rows 1 and 2 share one result, as do rows 3 and 25, and each pair has to stay alike.
constexpr CRow<Point> Points[] = {
    {0, Op<XCoordinate, YCoordinate>([](int32_t x, int32_t y) { return CImagePoint::Make(x, y); })},
    {1, Op<>([] { return CImagePoint{}; })},
    {2, Op<>([] { return CImagePoint{}; })},
    {3, Op<ContourPixel>([](const CContourPixel& q) { return q.Point(); })},
    {4, Op<Vector, Point>([](CImageVector v, CImagePoint p) { return p + v; })},
    {5, Op<Point, Vector>([](CImagePoint p, CImageVector v) { return p + v; })},
    {6, Op<Point, Vector>([](CImagePoint p, CImageVector v) { return p - v; })},
    {10, Op<Line>([](CImageLine l) { return l.origin; })},
    {11, Op<Segment>([](CImageSegment s) { return s.start; })},
    {12, Op<Segment>([](CImageSegment s) { return s.end; })},
    {13, Op<Segment>([](CImageSegment s) { return s.Midpoint(); })},
    {14, Op<Segment>([](CImageSegment s) { return s.RightEnd(); })},
    {15, Op<Segment>([](CImageSegment s) { return s.LeftEnd(); })},
    {16, Op<Segment>([](CImageSegment s) { return s.UpperEnd(); })},
    {17, Op<Segment>([](CImageSegment s) { return s.LowerEnd(); })},
    {18, Op<Segment, Number>([](CImageSegment s, Fixed t) { return s.PointAt(t); })},
    {19, Op<Rectangle>([](CImageRect r) { return r.TopLeft(); })},
    {20, Op<Rectangle>([](CImageRect r) { return r.TopRight(); })},
    {21, Op<Rectangle>([](CImageRect r) { return r.BottomLeft(); })},
    {22, Op<Rectangle>([](CImageRect r) { return r.BottomRight(); })},
    {23, Op<Rectangle>([](CImageRect r) { return r.Center(); })},
    {24, Op<Rectangle, Number, Number>([](CImageRect r, Fixed x, Fixed y) { return r.PointAtFraction(x, y); })},
    {25, Op<ContourPixel>([](const CContourPixel& q) { return q.Point(); })},
    {26, Op<SingleContourPart>([](const Stretch& p) { return p->FirstPoint(); })},
    {27, Op<SingleContourPart>([](const Stretch& p) { return p->LastPoint(); })},
    {28, Op<Context, Rectangle>([](ContextPtr c, CImageRect r) { return Deref(c).Tools().InkCentre(r); })},
    {29, Op<Image, Rectangle>([](const ImageRef& i, CImageRect r) { return CRasterAndContourTools(i).InkCentre(r); })},
    {30, Op<Image, Point>([](const ImageRef& i, CImagePoint p) { return i->SlantPoint(p); })},
};

// Row 2 keeps the origin and changes only the direction: 30 becomes 180 - 30 = 150, and 90 stays
// 90. The difference is normalised before `Make` receives it. Row 1 asks for distinct points
// because two equal ones fix no direction.
constexpr CRow<Line> Lines[] = {
    {0, Op<Point, Direction>([](CImagePoint p, int32_t d) { return CImageLine::Make(p, d); })},
    {1, Op<Point, Point>([](CImagePoint a, CImagePoint b) { return CImageLine::FromDistinctPoints(a, b); })},
    // Mirrored about the vertical through its origin.
    {2, Op<Line>([](CImageLine l) { return CImageLine::Make(l.origin, NormalizeAngle(WrapSub(180, l.direction))); })},
    // The wanted direction is the program's, and a program of a patterns file can hand over 270 or the undefined
    // direction: that fault is the file's, not ours, so it fails the rule check rather than an assertion.
    {4, Op<Line, Direction>([](CImageLine l, int32_t d) { return l.OrientAlong(d); })},
    {7, Op<Segment>([](CImageSegment s) { return CImageLine::FromSegment(s); })},
    {8, Op<SingleContourPart>([](const Stretch& p) { return p->FittedLine(); })},
    {9, Op<SingleContourPart, Number>([](const Stretch& p, Fixed ratio) { return p->HorizontalTangent(ratio); })},
    {10, Op<SingleContourPart, Number>([](const Stretch& p, Fixed ratio) { return p->VerticalTangent(ratio); })},
};

// Rows 8 and 9 make the same call, on the stretch with the contour as its argument, so for the
// same two operands their order does not alter the segment. Rows 3 and 4 likewise share `s + v`.
// The rectangle sides come in three blocks, 16 to 19 for an operand, 21 to 24 for the context's
// image and 25 to 28 for an image operand, each in the order left, right, top, bottom; a block out
// of step would give a wrong side with no type error.
constexpr CRow<Segment> Segments[] = {
    {0, Op<Point, Point>([](CImagePoint a, CImagePoint b) { return CImageSegment::FromPoints(a, b); })},
    {1, Op<>([] { return CImageSegment{}; })},
    {2, Op<>([] { return CImageSegment{}; })},
    {3, Op<Vector, Segment>([](CImageVector v, CImageSegment s) { return s + v; })},
    {4, Op<Segment, Vector>([](CImageSegment s, CImageVector v) { return s + v; })},
    {5, Op<Segment, Vector>([](CImageSegment s, CImageVector v) { return s - v; })},
    {6, Op<Segment>([](CImageSegment s) { return s.Reversed(); })},
    // The shortest segments between two parts run from the first operand's part, whichever order the code has.
    {7, Op<SingleContourPart, SingleContourPart>([](const Stretch& a, const Stretch& b) { return a->DistanceTo(*b); })},
    {8, Op<SingleContourPart, ConnectedContour>(
            [](const Stretch& a, const Whole& c) { return a->DistanceToContourOf(*c); })},
    {9, Op<ConnectedContour, SingleContourPart>(
            [](const Whole& c, const Stretch& a) { return a->DistanceToContourOf(*c); })},
    {10, Op<ConnectedContour, ConnectedContour>(
             [](const Whole& a, const Whole& b) { return a->DistanceToWholeContour(*b); })},
    {11,
     Op<SingleContourPart, SingleContourPart>([](const Stretch& a, const Stretch& b) { return a->ArcsBetween(*b); })},
    {13, Op<Segment, Direction>([](CImageSegment s, int32_t d) { return s.OrientAlong(d); })},
    {16, Op<Rectangle>([](CImageRect r) { return r.LeftSide(); })},
    {17, Op<Rectangle>([](CImageRect r) { return r.RightSide(); })},
    {18, Op<Rectangle>([](CImageRect r) { return r.TopSide(); })},
    {19, Op<Rectangle>([](CImageRect r) { return r.BottomSide(); })},
    {20, Op<ConnectedContour>([](const Whole& c) { return c->ContourDiameter(); })},
    {21, Op<Context>([](ContextPtr c) { return Deref(c).Tools().ImageRect().LeftSide(); })},
    {22, Op<Context>([](ContextPtr c) { return Deref(c).Tools().ImageRect().RightSide(); })},
    {23, Op<Context>([](ContextPtr c) { return Deref(c).Tools().ImageRect().TopSide(); })},
    {24, Op<Context>([](ContextPtr c) { return Deref(c).Tools().ImageRect().BottomSide(); })},
    {25, Op<Image>([](const ImageRef& i) { return i->Rect().LeftSide(); })},
    {26, Op<Image>([](const ImageRef& i) { return i->Rect().RightSide(); })},
    {27, Op<Image>([](const ImageRef& i) { return i->Rect().TopSide(); })},
    {28, Op<Image>([](const ImageRef& i) { return i->Rect().BottomSide(); })},
};

// Rows 4 and 5 differ only in operand order and both compute `v * n`. The quotient has one form,
// with the vector first.
constexpr CRow<Vector> Vectors[] = {
    {0, Op<XCoordinate, YCoordinate>([](int32_t x, int32_t y) {
         // The coordinates go in as they are, so 3 and -4 give the vector (3, -4). Braces do not
         // let an `int32_t` variable be narrowed, so a narrower component type would stop the
         // build here instead of cutting values.
         return CImageVector{x, y};
     })},
    {1, Op<Vector, Vector>([](CImageVector a, CImageVector b) { return a + b; })},
    {2, Op<Vector, Vector>([](CImageVector a, CImageVector b) { return a - b; })},
    {3, Op<Vector>([](CImageVector a) { return -a; })},
    {4, Op<Vector, Number>([](CImageVector v, Fixed n) { return v * n; })},
    {5, Op<Number, Vector>([](Fixed n, CImageVector v) { return v * n; })},
    // A zero divisor fails the rule check, as it does in every other quotient of the library.
    {6, Op<Vector, Number>([](CImageVector v, Fixed n) { return v / n; })},
};

/// Sides at given distances from a defined point; the distances are not checked.
CImageRect SpanAroundPoint(CImagePoint p, int32_t dx, int32_t dy) {
    // The point is tested before any side is computed, since an undefined one has no place to
    // measure from. Around (10, 20), `dx` 3 and `dy` 2 give the corners (7, 18) and (13, 22). The
    // distances reach to both sides, so they are half extents, not a width and a height. The
    // wrapping helpers matter because the operands are any 32-bit values, and plain signed
    // overflow would be undefined behaviour.
    Check(p.IsDefined());
    return CImageRect::Make(WrapSub(p.x, dx), WrapSub(p.y, dy), WrapAdd(p.x, dx), WrapAdd(p.y, dy));
}

// Row 3 is row 2 with one distance used for both directions. Row 12 also spreads out from a point,
// but takes whole coordinates and goes through `SpanAroundPoint`, whereas rows 1 to 3 pass
// fixed-point lengths to the rectangle type. Rows 10 and 11 unite from left to right, two
// rectangles at a time. Rows 5 and 15 share one computation, as do rows 6 and 7.
constexpr CRow<Rectangle> Rectangles[] = {
    {0, Op<Point, Point>([](CImagePoint a, CImagePoint b) { return CImageRect::FromPoints(a, b); })},
    {1, Op<Point, Length, Length, Length, Length>([](CImagePoint p, Fixed right, Fixed left, Fixed bottom, Fixed top) {
         // The four distances are passed on in the row's operand order: right, left, bottom, top.
         // They all have the type `Fixed`, so a swapped pair would still compile and move the
         // wrong sides.
         return CImageRect::AroundPointAsym(p, right, left, bottom, top);
     })},
    {2, Op<Point, Length, Length>([](CImagePoint p, Fixed w, Fixed h) { return CImageRect::AroundPoint(p, w, h); })},
    {3, Op<Point, Length>([](CImagePoint p, Fixed d) { return CImageRect::AroundPoint(p, d, d); })},
    {4, Op<XCoordinate, YCoordinate, XCoordinate, YCoordinate>([](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
         // Only definedness is judged on the corners as the rectangle keeps them, in 16 bits; their order is the
         // operands' own.
         const CImagePoint topLeft = CImagePoint::Make(x1, y1), bottomRight = CImagePoint::Make(x2, y2);
         // The order test reads the raw 32-bit operands, and the definedness test reads the points
         // made from them. Equal coordinates pass, so `x1` = `x2` = 5 is accepted, while `x1` = 8
         // with `x2` = 5 fails even though both corners may be defined. The operands are not
         // sorted into order.
         Check(topLeft.IsDefined() && bottomRight.IsDefined() && x1 <= x2 && y1 <= y2);
         // The sides come from the two points just tested, not from the raw operands, so the
         // result holds the same values that `IsDefined` judged.
         return CImageRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
     })},
    {5, Op<Segment>([](CImageSegment s) { return s.BoundingRect(); })},
    {6, Op<Vector, Rectangle>([](CImageVector v, CImageRect r) { return r + v; })},
    {7, Op<Rectangle, Vector>([](CImageRect r, CImageVector v) { return r + v; })},
    {8, Op<Rectangle, Vector>([](CImageRect r, CImageVector v) { return r - v; })},
    {9, Op<Rectangle, Rectangle>([](CImageRect a, CImageRect b) { return a.United(b); })},
    {10, Op<Rectangle, Rectangle, Rectangle>(
             [](CImageRect a, CImageRect b, CImageRect c) { return a.United(b).United(c); })},
    {11, Op<Rectangle, Rectangle, Rectangle, Rectangle>(
             [](CImageRect a, CImageRect b, CImageRect c, CImageRect d) { return a.United(b).United(c).United(d); })},
    {12, Op<Point, XCoordinate, YCoordinate>(
             [](CImagePoint p, int32_t dx, int32_t dy) { return SpanAroundPoint(p, dx, dy); })},
    {14, Op<Point>([](CImagePoint p) { return CImageRect::FromPoint(p); })},
    {15, Op<Segment>([](CImageSegment s) { return s.BoundingRect(); })},
    {16, Op<Rectangle, Number, Number, Number, Number>(
             [](CImageRect r, Fixed x1, Fixed y1, Fixed x2, Fixed y2) { return r.SubRect(x1, y1, x2, y2); })},
    {17, Op<Rectangle>([](CImageRect r) { return r.LeftHalf(); })},
    {18, Op<Rectangle>([](CImageRect r) { return r.RightHalf(); })},
    {19, Op<Rectangle>([](CImageRect r) { return r.TopHalf(); })},
    {20, Op<Rectangle>([](CImageRect r) { return r.BottomHalf(); })},
    {23, Op<ContourPart>([](const Cvx::CPtr<CImageContourPart>& c) { return c->BoundingRect(); })},
    {24, Op<ConnectedContour>([](const Whole& c) { return c->OuterRect(); })},
    {25, Op<Context>([](ContextPtr c) { return Deref(c).Tools().ImageRect(); })},
    {26, Op<Image>([](const ImageRef& i) { return i->Rect(); })},
};

}  // namespace

// Row numbers start again at 0 in each of the five arrays, so a number picks out a row only
// together with its group.
constinit const CRowGroup<Point> PointRows{Points};
constinit const CRowGroup<Line> LineRows{Lines};
constinit const CRowGroup<Segment> SegmentRows{Segments};
constinit const CRowGroup<Vector> VectorRows{Vectors};
constinit const CRowGroup<Rectangle> RectangleRows{Rectangles};

}  // namespace Draveth::Interp
