/*
 * Answers the conditions that rules ask, through a table that pairs row numbers with functions
 * giving a truth value. Plain rows wrap a lambda or a standard comparison in Op, which names the
 * operand types. Negation, the two short-circuit operators and BothResults take the program state
 * instead and evaluate their operands from it themselves. They work on the state's code offset, so
 * the order of their reads matters. BooleanRows at the end hands the table to other files.
 */
#include <functional>

#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "geometry/Angle.h"
#include "interpreter/Tracing.h"
#include "interpreter/Variables.h"
#include "interpreter/operations/Groups.h"

// Rows of the truth-value table.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

// The state goes untouched: no operand is read and the code offset stays as it is. Rows 54 and 60
// to 63 share this function.
bool True(CQelProgramState&) {
    return true;
}

bool False(CQelProgramState&) {
    return false;
}

// The operand is traced before the negation: for a true operand, true goes to the trace and false
// is returned.
bool NotOp(CQelProgramState& state) {
    return !TraceBoolArgument(state, Evaluate<Boolean>(state), u"аргумент_не = ");
}

/// The right operand decides only when the left one has the value `undecided`; else the left one is the result.
template <bool Undecided>
bool ShortCircuit(CQelProgramState& state, std::u16string_view leftLabel, std::u16string_view rightLabel) {
    // Kept before anything is evaluated or read, since the end word below counts from this offset
    // and not from where reading has got to.
    const uint32_t header = state.codeOffset;
    bool result = TraceBoolArgument(state, EvaluateAt<Boolean>(state, 1), leftLabel);
    // For the and operator Undecided is true: a false left operand is the result, and the right
    // one is neither evaluated nor traced, so no effect of its code happens. For the or operator a
    // true left operand does the same.
    if (result == Undecided)
        result = TraceBoolArgument(state, EvaluateAt<Boolean>(state, 2), rightLabel);
    // The end is read and the jump made whether or not the right operand ran, which carries the
    // run past a skipped one.
    const auto end = static_cast<int32_t>(ReadCodeWord(state));
    // With header 40 and end 12 the run goes on at 52. The sum is made in 64 bits, so header 40
    // with end -50 reaches SetCodeOffset as -10 and not as a large unsigned number.
    SetCodeOffset(state, int64_t{header} + end);
    return result;
}

bool AndOp(CQelProgramState& state) {
    return ShortCircuit<true>(state, u"левый_аргумент_и = ", u"правый_аргумент_и = ");
}

bool OrOp(CQelProgramState& state) {
    return ShortCircuit<false>(state, u"левый_аргумент_или = ", u"правый_аргумент_или = ");
}

/// Both results go into a variable; the row's own value is the opposite.
bool BothResults(CQelProgramState& state) {
    // Separate statements keep the operands in code order and evaluate the second even when the
    // first is false. A && between the two calls would skip it, and the variable's index would
    // then be read from the wrong place.
    const bool first = Evaluate<RuleResult>(state);
    const bool second = Evaluate<RuleResult>(state);
    const bool both = first && second;
    // VariableAt raises a code error unless a bool variable stands at the index. Results true and
    // false store false and return true; only two true results return false.
    VariableAt<bool>(state, Evaluate<CodeWord>(state)).Assign(both);
    return !both;
}

/// Whether a stretch lies on the whole contour, which must be defined. The stretch itself is not checked.
bool OnContour(const CSingleContourPart& stretch, const CConnectedContour& contour) {
    // Asked for first, so that the demand for a defined contour holds even when the stretch has
    // none and the && below stops early.
    const CContour& whole = contour.Contour();
    // HasContour guards the call of Contour on the stretch. Addresses are compared, so an equal
    // contour held as another object does not count.
    return stretch.HasContour() && &stretch.Contour() == &whole;
}

// Orders two angles after both are brought into (-180, 180]: 190 becomes -170 and so is less than
// 10. The equality rows 31 and 38 do not use it and compare the numbers as they are given.
template <class Compare>
constexpr auto ByAngle = Op<Angle, Angle>([](int32_t a, int32_t b) {
    return Compare{}(NormalizeAngle(a), NormalizeAngle(b));
});

// A row's number is not its position: 64 is followed by 68, which stands at index 65. Some numbers
// share an answer, as 89 with 91, 90 with 92, and 95 with 96 and 97. The types listed in an Op and
// the parameters of its lambda must agree in order.
constexpr CRow<Boolean> Rows[] = {
    {0, Op<ContourPixel, ContourPixel>([](const CContourPixel& a, const CContourPixel& b) {
         // Both pixels have to be defined before they are compared; row 72 is the one that accepts
         // an undefined pixel and reports it.
         Check(a.IsDefined() && b.IsDefined());
         return a.SameContour(b);
     })},
    {1, &NotOp},
    {2, &AndOp},
    {3, &OrOp},
    {4, Op<Number, Number>(std::less<>{})},
    {5, Op<Integer, Integer>(std::less<>{})},
    {6, Op<Length, Length>(std::less<>{})},
    {7, Op<XCoordinate, XCoordinate>(std::less<>{})},
    {8, Op<YCoordinate, YCoordinate>(std::less<>{})},
    {9, Op<Number, Number>(std::greater<>{})},
    {10, Op<Integer, Integer>(std::greater<>{})},
    {11, Op<Length, Length>(std::greater<>{})},
    {12, Op<XCoordinate, XCoordinate>(std::greater<>{})},
    {13, Op<YCoordinate, YCoordinate>(std::greater<>{})},
    {14, Op<Number, Number>(std::less_equal<>{})},
    {15, Op<Integer, Integer>(std::less_equal<>{})},
    {16, Op<Length, Length>(std::less_equal<>{})},
    {17, Op<XCoordinate, XCoordinate>(std::less_equal<>{})},
    {18, Op<YCoordinate, YCoordinate>(std::less_equal<>{})},
    {19, Op<Number, Number>(std::greater_equal<>{})},
    {20, Op<Integer, Integer>(std::greater_equal<>{})},
    {21, Op<Length, Length>(std::greater_equal<>{})},
    {22, Op<XCoordinate, XCoordinate>(std::greater_equal<>{})},
    {23, Op<YCoordinate, YCoordinate>(std::greater_equal<>{})},
    {24, ByAngle<std::less<>>},
    {25, ByAngle<std::greater<>>},
    {26, ByAngle<std::less_equal<>>},
    {27, ByAngle<std::greater_equal<>>},
    {28, Op<String, String>(std::equal_to<>{})},
    {29, Op<Number, Number>(std::equal_to<>{})},
    {30, Op<Integer, Integer>(std::equal_to<>{})},
    {31, Op<Angle, Angle>(std::equal_to<>{})},
    {32, Op<Direction, Direction>(std::equal_to<>{})},
    {33, Op<Length, Length>(std::equal_to<>{})},
    {34, Op<XCoordinate, XCoordinate>(std::equal_to<>{})},
    {35, Op<YCoordinate, YCoordinate>(std::equal_to<>{})},
    {36, Op<Number, Number>(std::not_equal_to<>{})},
    {37, Op<Integer, Integer>(std::not_equal_to<>{})},
    {38, Op<Angle, Angle>(std::not_equal_to<>{})},
    {39, Op<Direction, Direction>(std::not_equal_to<>{})},
    {40, Op<Length, Length>(std::not_equal_to<>{})},
    {41, Op<XCoordinate, XCoordinate>(std::not_equal_to<>{})},
    {42, Op<YCoordinate, YCoordinate>(std::not_equal_to<>{})},
    {43, Op<Vector, Vector>(std::equal_to<>{})},
    {44, Op<Vector, Vector>(std::not_equal_to<>{})},
    {45, Op<Point, Point>(std::equal_to<>{})},
    {46, Op<Point, Point>(std::not_equal_to<>{})},
    {47, Op<Segment, Segment>(std::equal_to<>{})},
    {48, Op<Segment, Segment>(std::not_equal_to<>{})},
    {49, Op<Rectangle, Rectangle>(std::equal_to<>{})},
    {50, Op<Rectangle, Rectangle>(std::not_equal_to<>{})},
    {51, Op<Line, Line>(std::equal_to<>{})},
    {52, Op<Line, Line>(std::not_equal_to<>{})},
    {53, Op<Direction, Direction, Direction>(
             [](int32_t d, int32_t from, int32_t to) { return AngleInSector(d, from, to); })},
    {54, &True},
    {55, &False},
    {56,
     Op<SingleContourPart, SingleContourPart>([](const Cvx::CPtr<CSingleContourPart>& a,
                                                 const Cvx::CPtr<CSingleContourPart>& b) { return a->Overlaps(*b); })},
    {57,
     Op<SingleContourPart, ConnectedContour>([](const Cvx::CPtr<CSingleContourPart>& a,
                                                const Cvx::CPtr<CConnectedContour>& b) { return OnContour(*a, *b); })},
    {58,
     Op<ConnectedContour, SingleContourPart>([](const Cvx::CPtr<CConnectedContour>& a,
                                                const Cvx::CPtr<CSingleContourPart>& b) { return OnContour(*b, *a); })},
    {59, Op<ConnectedContour, ConnectedContour>(
             [](const Cvx::CPtr<CConnectedContour>& a, const Cvx::CPtr<CConnectedContour>& b) {
                 // Both contours are asked for, and the answer is identity by address, not
                 // equality of shape.
                 const CContour& first = a->Contour();
                 return &first == &b->Contour();
             })},
    {60, &True},
    {61, &True},
    {62, &True},
    {63, &True},
    {64, &BothResults},
    {68, Op<Point>([](CImagePoint p) { return p.IsDefined(); })},
    {69, Op<Line>([](const CImageLine& l) { return l.IsDefined(); })},
    {70, Op<Segment>([](const CImageSegment& s) { return s.IsDefined(); })},
    {71, Op<Rectangle>([](CImageRect r) { return r.IsDefined(); })},
    {72, Op<ContourPixel>([](const CContourPixel& q) { return q.IsDefined(); })},
    {73, Op<ContourPart>([](const Cvx::CPtr<CImageContourPart>& p) { return p->HasContour(); })},
    {74, Op<ContourPart, ContourPixel>(
             [](const Cvx::CPtr<CImageContourPart>& p, const CContourPixel& q) { return p->ContainsPixel(q); })},
    {75, Op<ConnectedContour, ConnectedContour>([](const Cvx::CPtr<CConnectedContour>& a,
                                                   const Cvx::CPtr<CConnectedContour>& b) { return a->IsInside(*b); })},
    {76, Op<ConnectedContour>([](const Cvx::CPtr<CConnectedContour>& c) { return c->HasHoles(); })},
    {77, Op<ConnectedContour>([](const Cvx::CPtr<CConnectedContour>& c) { return c->IsOuterContour(); })},
    {78, Op<ConnectedContour, Length>(
             [](const Cvx::CPtr<CConnectedContour>& c, CFixedNumber s) { return c->HasHoleLargerThan(s); })},
    {79,
     Op<Context, Point>([](CCalligraphAnalyzerContext* c, CImagePoint p) { return Deref(c).Tools().IsBlackAt(p); })},
    {80, Op<Context>([](CCalligraphAnalyzerContext* c) { return Deref(c).IsBoldFont(); })},
    {81, Op<Context>([](CCalligraphAnalyzerContext* c) { return Deref(c).IsItalicFont(); })},
    {82, Op<Context>([](CCalligraphAnalyzerContext* c) { return Deref(c).IsNormalFont(); })},
    {83, Op<Context>([](CCalligraphAnalyzerContext* c) { return Deref(c).IsPrinterFont(); })},
    {84, Op<Context>([](CCalligraphAnalyzerContext* c) { return Deref(c).IsTypewriterFont(); })},
    {85, Op<Context>([](CCalligraphAnalyzerContext* c) { return Deref(c).IsUnderlineFont(); })},
    {86, Op<Image>([](const Cvx::CPtr<CRecognizerImage>& i) { return i->IsEmpty(); })},
    {87, Op<Image, Point>([](const Cvx::CPtr<CRecognizerImage>& i, CImagePoint p) {
         CVX_ASSERT(i != nullptr);
         return CRasterAndContourTools(i).IsBlackAt(p);
     })},
    {88,
     Op<Image, Rectangle>([](const Cvx::CPtr<CRecognizerImage>& i, CImageRect r) { return i->HasNoLargeContour(r); })},
    {89, Op<Arc>([](const CImageArc& a) { return a.IsUndefined(); })},
    {90, Op<Arc>([](const CImageArc& a) { return !a.IsUndefined(); })},
    {91, Op<Arc>([](const CImageArc& a) { return a.IsUndefined(); })},
    {92, Op<Arc>([](const CImageArc& a) { return !a.IsUndefined(); })},
    {93, Op<Arc>([](const CImageArc& a) { return a.valid; })},
    {94, Op<Stick>([](const CImageStick& s) { return s.IsUndefined(); })},
    {95, Op<Stick>([](const CImageStick& s) { return !s.IsUndefined(); })},
    {96, Op<Stick>([](const CImageStick& s) { return !s.IsUndefined(); })},
    {97, Op<Stick>([](const CImageStick& s) { return !s.IsUndefined(); })},
    {98, Op<ProbableGraphemes, String>(
             [](CStructPatternsProbableGraphemes* g, const std::u16string& n) { return Deref(g).HasName(n); })},
};

}  // namespace

constinit const CRowGroup<Boolean> BooleanRows = Rows;

}  // namespace Draveth::Interp
