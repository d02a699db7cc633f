#include "interpreter/operations/Groups.h"

// Rows of the arc, stick and stick-parameter tables.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;
using Parameters = CStickExtractionParams;

constexpr CRow<Arc> Arcs[] = {
    {0, Op<Image, SingleContourPart>([](const ImageRef& i, const Stretch& p) { return CImageArc::FromPart(i, *p); })},
    {1, Op<Image, SingleContourPart, MultipleContourParts>(
            [](const ImageRef& i, const Stretch& p, const Cvx::CPtr<CMultipleContourParts>& hint) {
                return CImageArc::FromPartWithHint(i, *p, *hint);
            })},
    {2, Op<>([] { return CImageArc(); })},
    {3, Op<>([] { return CImageArc(); })},
};

// The short forms of a stick search. What they do not name keeps the value of a new set of parameters. The search is
// the one the compiled rules call, so an image without ink gives the undefined stick with an empty image like the one
// searched as its source. The account of these rows makes the undefined stick the reset one, with no source; the
// search's own account, which owns the search, gives it that empty image, and a rule must read the same stick compiled
// or interpreted.
constexpr CRow<Stick> Sticks[] = {
    {0, Op<>([] { return CImageStick(); })},
    {1, Op<>([] { return CImageStick(); })},
    {3, Op<Image, Point>(
            [](const ImageRef& i, CImagePoint p) { return FindStick(i, {.direction = 90, .startPoint = p}); })},
    {4, Op<Image, Point>(
            [](const ImageRef& i, CImagePoint p) { return FindStick(i, {.direction = 0, .startPoint = p}); })},
    {5, Op<Image, Point>([](const ImageRef& i, CImagePoint p) {
         return FindStick(i, {.direction = 90, .startPoint = p, .side = false, .end = true});
     })},
    {6, Op<Image, Point>([](const ImageRef& i, CImagePoint p) {
         return FindStick(i, {.direction = 0, .startPoint = p, .side = false, .end = true});
     })},
    {7, Op<Image, Point, Direction, Angle>([](const ImageRef& i, CImagePoint p, int32_t d, int32_t dif) {
         return FindStick(i, {.direction = d, .dif = dif, .startPoint = p});
     })},
    {8, Op<Image, Point, Direction>([](const ImageRef& i, CImagePoint p, int32_t d) {
         return FindStick(i, {.direction = d, .startPoint = p});
     })},
    {9, Op<Image, Point, Direction, Angle, Length>(
            [](const ImageRef& i, CImagePoint p, int32_t d, int32_t dif, CFixedNumber width) {
                return FindStick(
                    i, {.direction = d, .dif = dif, .startPoint = p, .side = false, .width = FixedToDouble(width)});
            })},
    // A width and height of -1 with their flags off would never be read, so they are left unset.
    {10, Op<Image, Point, Direction, Angle>([](const ImageRef& i, CImagePoint p, int32_t d, int32_t dif) {
         return FindStick(i, {.direction = d, .dif = dif, .startPoint = p, .side = false, .hf = true});
     })},
    {11, Op<Image, StickParameters>([](const ImageRef& i, const std::shared_ptr<Parameters>& parameters) {
         return FindStick(i, Deref(parameters.get()));
     })},
};

constexpr CRow<StickParameters> StickParameterRows[] = {
    {0, Op<Point, Direction>([](CImagePoint p, int32_t d) {
         return std::make_shared<Parameters>(Parameters{.direction = d, .startPoint = p});
     })},
};

}  // namespace

constinit const CRowGroup<Arc> ArcRows{Arcs};
constinit const CRowGroup<Stick> StickRows{Sticks};
constinit const CRowGroup<StickParameters> StickParametersRows{StickParameterRows};

}  // namespace Draveth::Interp
