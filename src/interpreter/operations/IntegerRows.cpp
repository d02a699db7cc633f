/*
 * Computes whole-number results for the interpreter: wrapping arithmetic, minima and maxima, fixed
 * constants, and counts or scores read from contours, feature pairs, contexts and images. A row
 * joins a number to a function: `Op` adapts a lambda over typed operands, while the constants are
 * plain functions that receive the program state itself. Some image measures come in two forms,
 * rows 34 to 36 through the context's tools and rows 41 to 43 through tools built from an image
 * operand, so a change to one form needs the same change in the other to keep them alike.
 */
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "geometry/WrappingArithmetic.h"
#include "interpreter/operations/Groups.h"

// Rows of the integer table.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

// The state parameter has no name because no operand is read from it; it is there so that the
// function's address can stand in a row beside what `Op` yields. The value is a template argument,
// so a row needs no captured data to carry it.
template <int32_t Value>
int32_t Constant(CQelProgramState&) {
    return Value;
}

// Row 0 counts both edges: left 2, right 5, top 1 and bottom 3 give 4 * 3 = 12. Row 1 negates by
// wrapping, since the lowest 32-bit value has no positive counterpart and comes back unchanged.
// Rows 13 to 18 give 2, 5, 3, 4, 1 and 0, which cannot be worked out from the row number. Numbers
// 20 to 23 have no row here, so a row's place in the array is not its number: row 24 stands at
// index 20.
constexpr CRow<Integer> Rows[] = {
    {0, Op<Rectangle>([](CImageRect r) { return WrapMul(r.right - r.left + 1, r.bottom - r.top + 1); })},
    {1, Op<Integer>([](int32_t a) { return a < 0 ? WrapNegate(a) : a; })},
    {2, Op<Integer, Integer>([](int32_t a, int32_t b) { return WrapAdd(a, b); })},
    {3, Op<Integer, Integer>([](int32_t a, int32_t b) { return WrapSub(a, b); })},
    {4, Op<Integer>([](int32_t a) { return WrapNegate(a); })},
    {5, Op<Integer, Integer>([](int32_t a, int32_t b) { return WrapMul(a, b); })},
    {6, Op<Integer, Integer>([](int32_t a, int32_t b) { return Min(a, b); })},
    {7, Op<Integer, Integer>([](int32_t a, int32_t b) { return Max(a, b); })},
    {8, Op<Integer, Integer, Integer>([](int32_t a, int32_t b, int32_t c) { return Min(Min(a, b), c); })},
    {9, Op<Integer, Integer, Integer>([](int32_t a, int32_t b, int32_t c) { return Max(Max(a, b), c); })},
    {10, Op<Integer, Integer, Integer, Integer>(
             [](int32_t a, int32_t b, int32_t c, int32_t d) { return Min(Min(a, b), Min(c, d)); })},
    {11, Op<Integer, Integer, Integer, Integer>(
             [](int32_t a, int32_t b, int32_t c, int32_t d) { return Max(Max(a, b), Max(c, d)); })},
    {12, Op<Stick, Stick>(
             [](const CImageStick& a, const CImageStick& b) { return static_cast<int32_t>(a.PairRelation(b)); })},
    {13, &Constant<2>},
    {14, &Constant<5>},
    {15, &Constant<3>},
    {16, &Constant<4>},
    {17, &Constant<1>},
    {18, &Constant<0>},
    {19, Op<Number>([](CFixedNumber n) { return FixedRound(n); })},
    {24, Op<SingleContourPart, Direction, Length>([](const Cvx::CPtr<CSingleContourPart>& p, int32_t d,
                                                     CFixedNumber m) { return p->ConcavityCount(d, m, Bend::Left); })},
    {25, Op<SingleContourPart, Direction, Length>([](const Cvx::CPtr<CSingleContourPart>& p, int32_t d,
                                                     CFixedNumber m) { return p->ConcavityCount(d, m, Bend::Right); })},
    {26, Op<ConnectedContour, Line>(
             [](const Cvx::CPtr<CConnectedContour>& c, CImageLine l) { return c->CountLineCrossings(l); })},
    {27, Op<ConnectedContour>([](const Cvx::CPtr<CConnectedContour>& c) { return c->HoleCountAll(); })},
    {28, Op<ConnectedContour>([](const Cvx::CPtr<CConnectedContour>& c) { return c->ContourArea(); })},
    {29, Op<ConnectedContour, Length>(
             [](const Cvx::CPtr<CConnectedContour>& c, CFixedNumber s) { return c->HoleCount(s); })},
    {30, Op<MultipleContourParts>([](const Cvx::CPtr<CMultipleContourParts>& m) { return m->Count(); })},
    {31, Op<FeaturePair>([](CDiffFeaturesVector* f) { return Deref(f).RasterDistanceDifference(); })},
    {32, Op<FeaturePair>([](CDiffFeaturesVector* f) { return Deref(f).RasterPairDistance(); })},
    {33, Op<FeaturePair>([](CDiffFeaturesVector* f) { return Deref(f).OmnifontPairScore(); })},
    {34, Op<Context, Rectangle>(
             [](CCalligraphAnalyzerContext* c, CImageRect r) { return Deref(c).Tools().BlackPixelCount(r); })},
    {35, Op<Context, Length>(
             [](CCalligraphAnalyzerContext* c, CFixedNumber s) { return Deref(c).Tools().CountContours(s); })},
    {36,
     Op<Context, Line>([](CCalligraphAnalyzerContext* c, CImageLine l) { return Deref(c).Tools().RayCrossings(l); })},
    {37, Op<Context>([](CCalligraphAnalyzerContext* c) { return Deref(c).ImageDescriptor().scale; })},
    {38, Op<Context, Variant>(
             [](CCalligraphAnalyzerContext* c, CRecVariant* v) { return Deref(c).ContourWeight(Deref(v)); })},
    {39, Op<Context, Variant>(
             [](CCalligraphAnalyzerContext* c, CRecVariant* v) { return Deref(c).OmnifontWeight(Deref(v)); })},
    {40, Op<Context, Variant>(
             [](CCalligraphAnalyzerContext* c, CRecVariant* v) { return Deref(c).RasterWeight(Deref(v)); })},
    {41, Op<Image, Rectangle>([](const Cvx::CPtr<CRecognizerImage>& i, CImageRect r) {
         // The tools object is a temporary that lives for this one call. The count leaves by
         // value, so nothing refers to the temporary afterwards.
         return CRasterAndContourTools(i).BlackPixelCount(r);
     })},
    {42, Op<Image, Length>([](const Cvx::CPtr<CRecognizerImage>& i, CFixedNumber s) {
         return CRasterAndContourTools(i).CountContours(s);
     })},
    {43, Op<Image, Line>([](const Cvx::CPtr<CRecognizerImage>& i, CImageLine l) {
         return CRasterAndContourTools(i).RayCrossings(l);
     })},
    {44, Op<Image>([](const Cvx::CPtr<CRecognizerImage>& i) { return i->Descriptor().scale; })},
    {45, Op<ProbableGraphemes>([](CStructPatternsProbableGraphemes* g) { return Deref(g).NameCount(); })},
};

}  // namespace

// `Rows` sits in the unnamed namespace, so other tables can use the same name for their own arrays
// without a clash.
constinit const CRowGroup<Integer> IntegerRows = Rows;

}  // namespace Draveth::Interp
