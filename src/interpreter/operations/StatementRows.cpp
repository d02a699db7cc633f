#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "interpreter/Tracing.h"
#include "interpreter/ValueText.h"
#include "interpreter/operations/Groups.h"
#include "platform/corvix/Text.h"

// The statements that act on values: traces, and the edits of the host's records and images.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

using CParameters = std::shared_ptr<CStickExtractionParams>;

/// Evaluates an operand of type T and reports its text. The operand is evaluated even when nobody listens.
template <Qel::Type T>
void TraceStatement(CQelProgramState& state) {
    // Stands before the test on purpose: moved inside it, whatever Evaluate does to the state
    // would happen in traced runs and be skipped in the others.
    const Value<T> value = Evaluate<T>(state);
    // Guards the use of state.tracer, and also keeps ValueText from building a text that nobody
    // would receive.
    if (IsTraced(state))
        state.tracer->Report(state, ValueText(value));
}

/// A double is shown as the texts of sticks and stick parameters show theirs.
void TraceZero(CQelProgramState& state) {
    // There is no operand to evaluate, so the whole statement can sit behind the test. With %g the
    // constant comes out as "0", without decimals.
    if (IsTraced(state))
        state.tracer->Report(state, Cvx::ToUtf16(Cvx::Format("%g", 0.0)));
}

// Takes no operand and leaves the state alone. Rows 109 and 110 have empty bodies too, but they
// are declared with a Context operand.
void Nothing(CQelProgramState&) {}

// Used for widths, heights, thresholds and weights that are passed on as double; rows 99, 108 and
// 114 hand over the fixed number as it is.
double ToDouble(CFixedNumber value) {
    // The factor is 1/1024, a power of two, so the multiplication itself adds no rounding: a raw
    // value of 1536 gives 1.5, and 512 gives 0.5.
    return value.Raw() * 0.0009765625;
}

// Returns the shared object itself, not a copy, so a setter called on the result is seen by every
// holder of the same pointer.
CStickExtractionParams& Parameters(const CParameters& parameters) {
    // Must come before the dereference below, since an empty shared_ptr has no object to refer to.
    CVX_ASSERT(parameters != nullptr);
    // The reference does not keep the object alive; the rows use it at once, while their own
    // argument still holds the pointer.
    return *parameters;
}

// Numbers rise but leave gaps, as from 16 to 81, so a row's place in the array is not its number.
// In a new row the lambda's parameters must follow the operand types in order: row 121 lists
// Image, Line, Direction, Length and receives i, l, d, w. Row 96 stores a Boolean as the fixed
// number 1 or 0.
constexpr CRow<Statement> Rows[] = {
    {0, &TraceStatement<Number>},
    {1, &TraceStatement<Boolean>},
    {2, &TraceStatement<Integer>},
    {3, &TraceStatement<Angle>},
    {4, &TraceStatement<Direction>},
    {5, &TraceStatement<Length>},
    {6, &TraceStatement<XCoordinate>},
    {7, &TraceStatement<YCoordinate>},
    {8, &TraceStatement<Point>},
    {9, &TraceStatement<Line>},
    {10, &TraceStatement<Segment>},
    {11, &TraceStatement<Vector>},
    {12, &TraceStatement<Rectangle>},
    {13, &TraceStatement<ContourPixel>},
    {14, &TraceStatement<String>},
    {15, &TraceZero},
    {16, &Nothing},

    {81, Op<MultipleContourParts, SingleContourPart>(
             [](const Set& m, const Cvx::CPtr<CSingleContourPart>& p) { m->MergePart(p); })},
    {82, Op<MultipleContourParts, ConnectedContour>(
             [](const Set& m, const Cvx::CPtr<CConnectedContour>& c) { m->AddContour(c); })},
    {83, Op<MultipleContourParts, MultipleContourParts>([](const Set& m, const Set& other) { m->AddAll(other); })},
    {84, Op<MultipleContourParts, ConnectedContour>(
             [](const Set& m, const Cvx::CPtr<CConnectedContour>& c) { m->RemoveContour(c); })},
    {85, Op<MultipleContourParts, SingleContourPart>(
             [](const Set& m, const Cvx::CPtr<CSingleContourPart>& p) { m->RemovePart(p); })},
    {86, Op<MultipleContourParts, MultipleContourParts>([](const Set& m, const Set& other) { m->RemoveAll(other); })},
    {87, Op<MultipleContourParts>([](const Set& m) { m->KeepOuterContours(); })},
    {88, Op<MultipleContourParts>([](const Set& m) { m->KeepInnerContours(); })},

    {95, Op<FeatureOutput, Integer>([](CDiffFeaturesVector* f, int32_t i) { Deref(f).PushFeature(FixedFromInt(i)); })},
    {96, Op<FeatureOutput, Boolean>([](CDiffFeaturesVector* f, bool b) { Deref(f).PushFeature(FixedFromInt(b)); })},
    {97,
     Op<FeatureOutput, Angle>([](CDiffFeaturesVector* f, int32_t a) { Deref(f).PushAngleFeature(FixedFromInt(a)); })},
    {98,
     Op<FeatureOutput, Direction>([](CDiffFeaturesVector* f, int32_t d) { Deref(f).PushFeature(FixedFromInt(d)); })},
    {99, Op<FeatureOutput, Number>([](CDiffFeaturesVector* f, CFixedNumber n) { Deref(f).PushFeatureShifted(n); })},
    {100, Op<FeatureOutput>([](CDiffFeaturesVector* f) { Deref(f).PushUndefinedFeature(); })},

    {107, Op<Context>([](CCalligraphAnalyzerContext* c) { Deref(c).AddContextString(u"Selected", u"True"); })},
    {108, Op<Context, Number>([](CCalligraphAnalyzerContext* c, CFixedNumber n) { Deref(c).SetNumber(n); })},
    {109, Op<Context>([](CCalligraphAnalyzerContext*) {})},
    {110, Op<Context>([](CCalligraphAnalyzerContext*) {})},

    {114, Op<Image, Segment, Length>(
              [](const ImageRef& i, const CImageSegment& s, CFixedNumber w) { i->DrawSegment(s, w); })},
    {115, Op<Image, Rectangle>([](const ImageRef& i, CImageRect r) { i->EraseRect(r); })},
    {116, Op<Image, Rectangle>([](const ImageRef& i, CImageRect r) { i->ClearRectInFrame(r); })},
    {117, Op<Image, Rectangle>([](const ImageRef& i, CImageRect r) { i->CropTo(r); })},
    {118, Op<Image, ConnectedContour>(
              [](const ImageRef& i, const Cvx::CPtr<CConnectedContour>& c) { i->EraseInsideContour(*c); })},
    {119, Op<Image, ConnectedContour>(
              [](const ImageRef& i, const Cvx::CPtr<CConnectedContour>& c) { i->FillInsideContour(*c); })},
    {120, Op<Image, ConnectedContour>(
              [](const ImageRef& i, const Cvx::CPtr<CConnectedContour>& c) { i->KeepInsideContour(*c); })},
    {121, Op<Image, Line, Direction, Length>([](const ImageRef& i, const CImageLine& l, int32_t d, CFixedNumber w) {
         // Only the width is converted, so a raw 2560 arrives as 2.5; the direction stays the
         // integer it was.
         i->SplitAlongLine(l, d, ToDouble(w));
     })},
    {122, Op<Image, Angle>([](const ImageRef& i, int32_t a) { i->Slant(a); })},
    {123, Op<Image>([](const ImageRef& i) { i->Unslant(); })},
    {124, Op<Image>([](const ImageRef& i) { i->SetSlantShiftsRows(false); })},
    // The image that changes is the stick's source, which the copy shares; a null image fails first, as in every
    // statement.
    {125, Op<Image, Stick>([](const ImageRef& i, CImageStick& k) { i->SlantStick(k); })},

    {135, Op<StickParameters, Angle>([](const CParameters& s, int32_t a) { Parameters(s).SetDif(a); })},
    {136, Op<StickParameters, Boolean>([](const CParameters& s, bool b) { Parameters(s).SetEnd(b); })},
    {137, Op<StickParameters, Boolean>([](const CParameters& s, bool b) { Parameters(s).SetSide(b); })},
    {138, Op<StickParameters, Boolean>([](const CParameters& s, bool b) { Parameters(s).SetWiderThanHigh(b); })},
    {139, Op<StickParameters, Boolean>([](const CParameters& s, bool b) { Parameters(s).SetHF(b); })},
    {140, Op<StickParameters, Length>([](const CParameters& s, CFixedNumber w) { Parameters(s).SetW(ToDouble(w)); })},
    {141, Op<StickParameters, Length>([](const CParameters& s, CFixedNumber h) { Parameters(s).SetH(ToDouble(h)); })},
    {142, Op<StickParameters, Number>(
              [](const CParameters& s, CFixedNumber n) { Parameters(s).SetAlongThreshold(ToDouble(n)); })},
    {143, Op<StickParameters, Number>(
              [](const CParameters& s, CFixedNumber n) { Parameters(s).SetAcrossThreshold(ToDouble(n)); })},

    {147, Op<ProbableGraphemes, String, Number>([](CStructPatternsProbableGraphemes* g, const std::u16string& name,
                                                   CFixedNumber w) { Deref(g).Add(name, ToDouble(w)); })},
    {148, Op<ProbableGraphemes, String>(
              [](CStructPatternsProbableGraphemes* g, const std::u16string& name) { Deref(g).AddName(name); })},
};

}  // namespace

// With constinit the build fails unless the table can be initialised at compile time, so it is
// ready before any dynamic initialiser runs.
constinit const CRowGroup<Statement> StatementRows = Rows;

}  // namespace Draveth::Interp
