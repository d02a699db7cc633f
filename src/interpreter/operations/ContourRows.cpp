#include "classify/structural/rules/RuleContext.h"
#include "interpreter/operations/Groups.h"

// Rows of the contour pixel and contour part tables. A search that finds nothing gives the undefined pixel or part, and
// a selection from an empty set a new undefined part; neither is a failure.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

/// A value of a contour part type, shared by reference from then on.
template <class T>
Cvx::CPtr<T> Share(T part) {
    return Cvx::MakeObject<T>(std::move(part));
}

constexpr CRow<ContourPixel> Pixels[] = {
    {0, Op<>([] { return CContourPixel(); })},
    {1, Op<>([] { return CContourPixel(); })},
    {2, Op<Point, ContourPart>([](CImagePoint p, const Part& c) { return c->NearestPixel(p); })},
    {4, Op<ContourPixel, Integer>([](const CContourPixel& q, int32_t n) { return q.Next(n); })},
    {5, Op<ContourPixel, Integer>([](const CContourPixel& q, int32_t n) { return q.Prev(n); })},
    {8, Op<ContourPart, Point>([](const Part& c, CImagePoint p) { return c->NearestPixel(p); })},
    {9, Op<ContourPart, Point, Direction>(
            [](const Part& c, CImagePoint p, int32_t d) { return c->NearestPixelWithDirection(p, d); })},
    {10,
     Op<ContourPart, Point, Direction>([](const Part& c, CImagePoint p, int32_t d) { return c->PixelTowards(p, d); })},
    {11, Op<ContourPart, Point, Direction, Direction>(
             [](const Part& c, CImagePoint p, int32_t from, int32_t to) { return c->PixelInSector(p, from, to); })},
    {12, Op<ContourPart, Direction>([](const Part& c, int32_t d) { return c->ExtremePixel(d); })},
    {13, Op<ContourPart, Direction, Rectangle>(
             [](const Part& c, int32_t d, CImageRect r) { return c->ExtremePixelInRect(d, r); })},
    {14, Op<SingleContourPart>([](const Stretch& s) { return s->FirstPixel(); })},
    {15, Op<SingleContourPart>([](const Stretch& s) { return s->LastPixel(); })},
    {16,
     Op<SingleContourPart, Direction>([](const Stretch& s, int32_t d) { return s->ConcavityPixel(d, Bend::Left); })},
    {17,
     Op<SingleContourPart, Direction>([](const Stretch& s, int32_t d) { return s->ConcavityPixel(d, Bend::Right); })},
    {18, Op<Context, Point, Direction>(
             [](ContextPtr c, CImagePoint p, int32_t d) { return Deref(c).Tools().ContourPixelNear(p, d); })},
    {19, Op<Context, Point, Direction, Direction>([](ContextPtr c, CImagePoint p, int32_t from, int32_t to) {
         return Deref(c).Tools().NearestContourPixelInSector(p, from, to);
     })},
    {20, Op<Context, Line>([](ContextPtr c, CImageLine l) { return Deref(c).Tools().CastRayOutOfInk(l); })},
    {21, Op<Context, Line>([](ContextPtr c, CImageLine l) { return Deref(c).Tools().CastRayToInk(l); })},
    {22, Op<Context, Direction>([](ContextPtr c, int32_t d) { return Deref(c).Tools().ExtremePixelInImage(d); })},
    {23, Op<Context, Rectangle, Direction>(
             [](ContextPtr c, CImageRect r, int32_t d) { return Deref(c).Tools().ExtremePixel(r, d); })},
    // An image without ink cannot be asked for its outer contours, so over one these three end the rule, as the row
    // that gives that set does: the rule's own failure, taken as such by whoever runs it. So the image's own account
    // and this table's other account give it; the pixel rows' account gives the undefined pixel where a query finds
    // none, but leaves an image without contours to the image's checks.
    {24, Op<Image, Point>([](const ImageRef& i, CImagePoint p) { return i->OuterContours().NearestPixel(p); })},
    {25, Op<Image, Point, Direction>(
             [](const ImageRef& i, CImagePoint p, int32_t d) { return i->OuterContours().PixelTowards(p, d); })},
    {26, Op<Image, Point, Direction, Direction>([](const ImageRef& i, CImagePoint p, int32_t from, int32_t to) {
         return i->OuterContours().PixelInSector(p, from, to);
     })},
    {27, Op<Image, Line>([](const ImageRef& i, CImageLine l) { return CRasterAndContourTools(i).CastRayOutOfInk(l); })},
    {28, Op<Image, Line>([](const ImageRef& i, CImageLine l) { return CRasterAndContourTools(i).CastRayToInk(l); })},
    {29, Op<Image, Direction>(
             [](const ImageRef& i, int32_t d) { return CRasterAndContourTools(i).ExtremePixelInImage(d); })},
    {30, Op<Image, Rectangle, Direction>(
             [](const ImageRef& i, CImageRect r, int32_t d) { return CRasterAndContourTools(i).ExtremePixel(r, d); })},
    {31, Op<Arc>([](const CImageArc& a) { return a.start; })},
    {32, Op<Arc>([](const CImageArc& a) { return a.end; })},
};

// Seen as a contour part, an object stays itself: what later changes it shows through either value.
constexpr CRow<ContourPart> Parts[] = {
    {1, Op<SingleContourPart>([](const Stretch& p) -> Part { return p; })},
    {2, Op<ConnectedContour>([](const Whole& p) -> Part { return p; })},
    {3, Op<MultipleContourParts>([](const Set& p) -> Part { return p; })},
};

constexpr CRow<SingleContourPart> Stretches[] = {
    {3, Op<MultipleContourParts>([](const Set& m) { return Share(m->LongestPart()); })},
    {4, Op<MultipleContourParts>([](const Set& m) { return Share(m->TopmostPart()); })},
    {5, Op<MultipleContourParts>([](const Set& m) { return Share(m->BottommostPart()); })},
    {6, Op<ContourPixel, ContourPixel>(
            [](const CContourPixel& a, const CContourPixel& b) { return Share(MakeSingleContourPart(a, b)); })},
    // The handles that the arc keeps, shared: null for the undefined arc, whose sides a rule that uses one fails on.
    {7, Op<Arc>([](const CImageArc& a) { return a.side1.part; })},
    {8, Op<Arc>([](const CImageArc& a) { return a.side2.part; })},
};

constexpr CRow<ConnectedContour> Wholes[] = {
    {0, Op<>([] { return Share(CConnectedContour()); })},
    {1, Op<>([] { return Share(CConnectedContour()); })},
    {5, Op<MultipleContourParts>([](const Set& m) { return Share(m->LargestContour()); })},
    {6, Op<MultipleContourParts>([](const Set& m) { return Share(m->LargestAreaContour()); })},
    {7, Op<MultipleContourParts>([](const Set& m) { return Share(m->TopmostContour()); })},
    {8, Op<MultipleContourParts>([](const Set& m) { return Share(m->BottommostContour()); })},
    {9, Op<MultipleContourParts>([](const Set& m) { return Share(m->LeftmostContour()); })},
    {10, Op<MultipleContourParts>([](const Set& m) { return Share(m->RightmostContour()); })},
    {11, Op<ContourPixel>([](const CContourPixel& q) { return Share(CConnectedContour::FromPixel(q)); })},
    {12, Op<Context, ConnectedContour, Rectangle>([](ContextPtr c, const Whole& k, CImageRect r) {
         // The context's tools answer this from the contour alone, but a rule must still have a context. "The largest"
         // is the search's own measure, the box's width squared plus height squared, not its area: this row only calls
         // that search.
         Deref(c);
         return Share(k->LargestChildContourInRect(r));
     })},
};

constexpr CRow<MultipleContourParts> Sets[] = {
    {1, Op<ConnectedContour>([](const Whole& k) { return Share(k->HolesAsSet()); })},
    {4, Op<ConnectedContour>([](const Whole& k) { return Share(CMultipleContourParts::FromPartSecond(*k)); })},
    {5, Op<SingleContourPart>([](const Stretch& s) { return Share(CMultipleContourParts::FromPart(*s)); })},
    {6, Op<ConnectedContour>([](const Whole& k) { return Share(ContoursWithoutContourOf(*k)); })},
    {7, Op<SingleContourPart>([](const Stretch& s) { return Share(ContoursWithoutPart(*s)); })},
    {8, Op<Image>([](const ImageRef& i) { return Share(i->OuterContours()); })},
    // Every contour of the image, each outer one followed by all that lies inside it, as the image's own account
    // and this table's other account give the set and as compiled rules take it; the account of the sets' rows alone
    // names a set of the outer contours with their holes alone, which the image does not give.
    {9, Op<Image>([](const ImageRef& i) { return Share(i->AllContours()); })},
    {10, Op<Image, SingleContourPart>([](const ImageRef& i, const Stretch& s) { return Share(i->ArcsOfContour(*s)); })},
};

}  // namespace

constinit const CRowGroup<ContourPixel> ContourPixelRows{Pixels};
constinit const CRowGroup<ContourPart> ContourPartRows{Parts};
constinit const CRowGroup<SingleContourPart> SingleContourPartRows{Stretches};
constinit const CRowGroup<ConnectedContour> ConnectedContourRows{Wholes};
constinit const CRowGroup<MultipleContourParts> MultipleContourPartsRows{Sets};

}  // namespace Draveth::Interp
