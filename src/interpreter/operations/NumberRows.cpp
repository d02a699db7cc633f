#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "interpreter/operations/Groups.h"

// Rows of the number table: ratios, factors, sines and the number-valued measures.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

constexpr CRow<Number> Rows[] = {
    {0, Op<Integer>([](int32_t i) { return FixedFromInt(i); })},
    {1, Op<Number>([](Fixed a) { return Abs(a); })},
    {2, Op<Number, Number>([](Fixed a, Fixed b) { return a + b; })},
    {3, Op<Number, Number>([](Fixed a, Fixed b) { return a - b; })},
    {4, Op<Number>([](Fixed a) { return -a; })},
    {5, Op<Integer, Number>([](int32_t i, Fixed a) { return i * a; })},
    {6, Op<Number, Integer>([](Fixed a, int32_t i) { return a * i; })},
    {7, Op<Number, Number>([](Fixed a, Fixed b) { return a * b; })},
    // The quotients fail the rule check on a zero divisor; the one that does not fit, by a raw -1, wraps.
    {8, Op<Number, Number>([](Fixed a, Fixed b) { return a / b; })},
    {9, Op<Integer, Number>([](int32_t i, Fixed b) { return FixedFromInt(i) / b; })},
    {10, Op<Integer, Integer>([](int32_t i, int32_t j) { return IntDivideToFixed(i, j); })},
    {11, Op<Number, Integer>([](Fixed a, int32_t j) { return a / FixedFromInt(j); })},
    {12, Op<Angle, Angle>([](int32_t a, int32_t b) { return FixedFromInt(a) / FixedFromInt(b); })},
    {13, Op<Length, Length>([](Fixed a, Fixed b) { return a / b; })},
    {14, Op<Number, Number>([](Fixed a, Fixed b) { return Min(a, b); })},
    {15, Op<Number, Number>([](Fixed a, Fixed b) { return Max(a, b); })},
    {16, Op<Number, Number, Number>([](Fixed a, Fixed b, Fixed c) { return Min(a, b, c); })},
    {17, Op<Number, Number, Number>([](Fixed a, Fixed b, Fixed c) { return Max(a, b, c); })},
    {18, Op<Number, Number, Number, Number>([](Fixed a, Fixed b, Fixed c, Fixed d) { return Min(a, b, Min(c, d)); })},
    {19, Op<Number, Number, Number, Number>([](Fixed a, Fixed b, Fixed c, Fixed d) { return Max(a, b, Max(c, d)); })},
    {20, Op<Point, Segment>([](CImagePoint p, CImageSegment s) { return s.ProjectedFraction(p); })},
    // Any angle may come here, so the table is read at the same angle brought into range.
    {21, Op<Angle>([](int32_t a) { return Fixed::FromRaw(SineByDegree(a)); })},
    {22, Op<Angle>([](int32_t a) { return Fixed::FromRaw(CosineByDegree(a)); })},
    {23, Op<Stick, Stick>([](const CImageStick& a, const CImageStick& b) { return a.PairNeither(b); })},
    {24, Op<Stick, Stick>([](const CImageStick& a, const CImageStick& b) { return a.PairBoth(b); })},
    {25, Op<Stick, Stick>([](const CImageStick& a, const CImageStick& b) { return a.PairSecondOnly(b); })},
    {26, Op<Stick, Stick>([](const CImageStick& a, const CImageStick& b) { return a.PairOverlap(b); })},
    {27, Op<Stick, Stick>([](const CImageStick& a, const CImageStick& b) { return a.PairGapClear(b); })},
    {28, Op<>([] { return 460_fx; })},
    {29,
     Op<ConnectedContour>([](const Cvx::CPtr<CConnectedContour>& c) { return FixedFromDouble(c->CircleDeviation()); })},
    {34, Op<SingleContourPart>([](const Cvx::CPtr<CSingleContourPart>& c) { return c->ChordArea(); })},
    // The pair's relative differences are of the classifiers' distances, as the rule context that measures them gives
    // them and as compiled rules read them; the summary of these two rows names a difference of weights, which the
    // context does not measure, and a rule must read the same figure compiled or interpreted.
    {35, Op<FeaturePair>([](CDiffFeaturesVector* f) { return Deref(f).OmnifontDistanceDifference(); })},
    {36, Op<FeaturePair>([](CDiffFeaturesVector* f) { return Deref(f).ContourDistanceDifference(); })},
    {37, Op<Context>([](ContextPtr c) { return Deref(c).Tools().InkDensity(); })},
    {38, Op<Image>([](const Cvx::CPtr<CRecognizerImage>& i) { return CRasterAndContourTools(i).InkDensity(); })},
    {39, Op<ProbableGraphemes, String>([](CStructPatternsProbableGraphemes* g, const std::u16string& name) {
         return FixedFromDouble(Deref(g).Weight(name));
     })},
};

}  // namespace

constinit const CRowGroup<Number> NumberRows{Rows};

}  // namespace Draveth::Interp
