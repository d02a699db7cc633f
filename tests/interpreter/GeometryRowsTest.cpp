/*
 * Runs table rows one at a time and compares what they give with a fixed value or with a direct
 * call of the shape code. A row run writes the row's index and a read for each operand into a
 * short code sequence while it pushes the operands on a variable stack; evaluating the code gives
 * the value, and the code offset is checked with it. Checked runs note their row in a set shared
 * by the whole process, and most table tests end by holding that set against a row group. A
 * fixture supplies one small image. The last tests cover statements and extreme operands.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <set>

#include "classify/patterns/RecVariant.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/RuleContext.h"
#include "interpreter/Library.h"
#include "interpreter/OperationTable.h"
#include "interpreter/Variables.h"
#include "interpreter/operations/Groups.h"
#include "platform/qel/CodeBuilder.h"
#include "shape/RuleTemporaries.h"
#include "support/RaisedError.h"
#include "support/TextArt.h"

// Every row of the geometric tables, run as a program runs it: the row's index, then variable reads that hand it its
// operands. Each row must give its value and leave the code offset just after its operands.

namespace Draveth::Testing {
namespace {

using namespace Interp;
using enum Qel::Type;

/// The row of each table that reads a variable.
constexpr uint32_t VariableRead(Qel::Type type) {
    // The numbers are row indexes and must follow the operation tables. If a read row moves there
    // and not here, operands are read by some other row, and failures appear in tests whose own
    // row is fine.
    switch (type) {
        case String:
            return 2;
        case Integer:
            return 21;
        case Boolean:
            return 66;
        case Number:
            return 31;
        case Length:
            return 33;
        case Angle:
            return 17;
        case XCoordinate:
            return 11;
        case YCoordinate:
            return 11;
        case Direction:
            return 6;
        case Point:
            return 8;
        case Line:
            return 5;
        case Segment:
            return 14;
        case Vector:
            return 8;
        case Rectangle:
            return 21;
        case ContourPixel:
            return 6;
        case ContourPart:
            return 4;
        case SingleContourPart:
            return 1;
        case ConnectedContour:
            return 3;
        case MultipleContourParts:
            return 2;
        case FeaturePair:
            return 1;
        case Context:
            return 1;
        case Image:
            return 5;
        case Arc:
            return 5;
        case Stick:
            return 12;
        case StickParameters:
            return 2;
        case ProbableGraphemes:
            return 2;
        // A type without a case gets an index far beyond the end of a table, so that its use as an
        // operand cannot pass for a read.
        default:
            return UINT32_MAX;
    }
}

// Takes int coordinates, of which the point keeps 16 bits: 70000 becomes 70000 - 65536 = 4464.
// Tests that need a coordinate beyond that range have to pass it as a coordinate operand instead.
constexpr CImagePoint P(int x, int y) {
    return CImagePoint::Make(x, y);
}
// The ends keep their order, start first, which matters to the rows that give a direction or a
// signed distance.
constexpr CImageSegment S(int x1, int y1, int x2, int y2) {
    return {P(x1, y1), P(x2, y2)};
}
// Right and bottom are the last column and row inside, not one past them: the image used below, 12
// pixels wide from 10, has the rectangle 10 to 21.
constexpr CImageRect R(int left, int top, int right, int bottom) {
    return CImageRect::Make(left, top, right, bottom);
}
// Unlike a point, a vector keeps its full 32-bit components, so sums of vectors wrap at INT32_MAX
// and not at 32767.
constexpr CImageVector V(int dx, int dy) {
    return {dx, dy};
}
// Takes the raw number, where 1024 stands for one: F(512) is a half and F(-1) the smallest step
// below zero. It serves where a value is negative or computed.
constexpr Fixed F(int32_t raw) {
    return Fixed::FromRaw(raw);
}
// The undefined point has x = -32768 and y = 0, as the rows that don't test for it show. A point
// that wraps to these coordinates therefore becomes undefined.
constexpr CImagePoint NoPoint{};
constexpr CImageSegment NoSegment{};
// The empty rectangle has left and top at 32767 and right and bottom at -32768, so that a union
// with it leaves the other rectangle as it is.
constexpr CImageRect Empty{};

/// The rows that have been run, by table.
std::set<std::pair<Qel::Type, int>>& RowsRun() {
    // A function-local static is made at its first use and lives until the process ends, so rows
    // run by one test still count in a later one. With a test filter a group check sees just the
    // rows that the chosen tests have run.
    static std::set<std::pair<Qel::Type, int>> rows;
    return rows;
}

/// Every row of a group must have been run by now.
template <Qel::Type T>
void ExpectEveryRowRan(CRowGroup<T> group) {
    // A row added to a group without a test fails here, named by its index and its table's number.
    // Reads and literals that serve as operands are not noted by the runs that use them.
    for (const CRow<T>& row : group)
        EXPECT_TRUE(RowsRun().contains({T, row.index})) << "row " << row.index << " of table " << int(T) << " not run";
}

/// One run of one row, with its operands held in variables.
template <Qel::Type T>
class CRowRun {
public:
    // The row's index has to be the first word, because evaluation starts there and operands are
    // read from what follows. Every run uses the first operation library.
    explicit CRowRun(int index) : index(index) {
        state.library = &OperationLibrary(OperationLibraryId::First);
        code << static_cast<uint32_t>(index);
    }

    // Appends the read row of the operand's type and the index that the value is about to get, so
    // the count must be taken before the push. Row 12 of the length table with a length and a
    // number becomes the words 12, 33, 0, 31, 1. Calls must follow the order in which the row
    // reads its operands.
    template <Qel::Type Operand>
    CRowRun& With(Value<Operand> value) {
        code << VariableRead(Operand) << static_cast<uint32_t>(state.variables.Count());
        PushVariable(state.variables, std::move(value));
        return *this;
    }

    /// A number given by a literal in the code, in place of a variable.
    CRowRun& WithNumberLiteral(double value) {
        // 32 is the number table's literal row. The double after it must start on an eight-byte
        // boundary, so the builder may put a pad word between the two.
        code << 32;
        code.Number(value);
        return *this;
    }

    // Evaluates the row and checks that it has read its operands to the last word: a row that
    // takes one too few or too many would still give a value, but would leave the rest of a rule
    // out of step. The code offset is not set back afterwards, so one object serves for one
    // evaluation.
    Value<T> Result() {
        RowsRun().emplace(T, index);
        state.words = code.Words();
        Value<T> value = Evaluate<T>(state);
        EXPECT_EQ(state.codeOffset, code.Offset()) << Where();
        return value;
    }
    // Compares with the value type's own equality. For types held by handle this asks for the same
    // object; where equal contents are enough, the tests use Satisfies.
    void Gives(const Value<T>& expected) { EXPECT_EQ(Result(), expected) << Where(); }
    /// A rule check or an assertion ends the run.
    void Fails() {
        // The row is noted before it runs, since the evaluation is expected to throw. The code
        // offset is not checked here, as a row may stop before it has read its later operands.
        RowsRun().emplace(T, index);
        state.words = code.Words();
        EXPECT_THROW(Evaluate<T>(state), Cvx::CAssertionFailure) << Where();
    }
    /// What only a rule file brings ends the run with a named error.
    void Refuses(std::string_view error) {
        // Matches the error by its name, which tells this case from a failed check; an assertion
        // failure would not do here.
        RowsRun().emplace(T, index);
        state.words = code.Words();
        EXPECT_EQ(RaisedError([&] { Evaluate<T>(state); }), error) << Where();
    }
    /// Gives a value or fails a check, whichever; under the sanitizers, nothing worse.
    void Ends() {
        // Does not note the row, so a run with extreme operands cannot stand in for one whose
        // value is checked. Exceptions other than an assertion failure pass through and fail the
        // test.
        state.words = code.Words();
        try {
            Evaluate<T>(state);
        } catch (const Cvx::CAssertionFailure&) {
        }
    }
    // The trace adds the table and the row to failures inside the callback, whose own expectations
    // know neither. The offset check of Result applies here too.
    void Satisfies(const std::function<void(const Value<T>&)>& expectations) {
        SCOPED_TRACE(Where());
        expectations(Result());
    }

private:
    int index;
    Qel::CQelCodeBuilder code;
    // Holds the variables and the code offset of this one run. Its words are set just before
    // evaluation, when the code is complete.
    Qel::CQelProgramState state;

    std::string Where() const { return "table " + std::to_string(int(T)) + ", row " + std::to_string(index); }
};

// Lets a test name just the table; the chain of operands and the final check then work on the
// temporary, which lives to the end of the statement.
template <Qel::Type T>
CRowRun<T> Row(int index) {
    return CRowRun<T>(index);
}

/// A ring and a bar beside it, on a line whose base row is 28 and whose letters are 20 high.
const CTextArt RingAndBar = {
    "######....##",  //
    "######....##",  //
    "##..##....##",  //
    "##..##....##",  //
    "######....##",  //
    "######....##",  //
    "..........##",  //
    "..........##",  //
};

// Builds the image, a context on it and ready-made parts anew for each test, so an edit in one
// test cannot reach another. The order of the members matters: contours are references found in
// the image, and the parts, the pixel and the context are made from members declared before them.
class GeometryRowsTest : public testing::Test {
protected:
    ImageRef image = MakeImage();
    CCalligraphAnalyzerContext context{image, u"Normal", {}};
    // Contours are told apart by the left edge of their pixels: the art starts at x = 10, so the
    // ring's outer contour is at 10 and the bar, ten columns on, at 20. The hole is the one
    // contour that is not an outer one.
    const CContour& ring = ContourWhere([](const CContour& c) { return c.IsOuter() && c.GetPixelRect().left == 10; });
    const CContour& hole = ContourWhere([](const CContour& c) { return !c.IsOuter(); });
    const CContour& bar = ContourWhere([](const CContour& c) { return c.IsOuter() && c.GetPixelRect().left == 20; });
    // Runs from pixel index 2 to 9 of the ring's contour. Tests on start and end pixels rely on
    // these two numbers.
    Stretch stretch = Cvx::MakeObject<CSingleContourPart>(ring, 2, 9);
    Stretch barSide = Cvx::MakeObject<CSingleContourPart>(bar, 1, 6);
    Whole ringWhole = Cvx::MakeObject<CConnectedContour>(ring);
    Whole barWhole = Cvx::MakeObject<CConnectedContour>(bar);
    Set all = Cvx::MakeObject<CMultipleContourParts>(image->AllContours());
    CContourPixel pixel{ring, 3};

    static ImageRef MakeImage() {
        // The art is 12 by 8 pixels, so the frame runs from (10, 20) to (22, 28) with its right
        // and bottom edges outside; the last pixel is (21, 27). The height of 8, passed as the
        // distance from the frame's top, puts the base row at 20 + 8 = 28.
        const CRLEImage pixels = ImageFromArt(RingAndBar);
        const Cvx::CRect frame(10, 20, 10 + pixels.Width(), 20 + pixels.Height());
        return Cvx::MakeObject<CRecognizerImage>(CMetricImage(
            pixels, frame, pixels.Height(), 20, 1, CMetricImage::AnyTopCut, CMetricImage::AnyBottomCut, false));
    }

    // Gives a reference to the first contour that matches, in the image's own list. The members
    // that hold it need a contour to refer to, so a search without a match throws instead of
    // giving a null.
    const CContour& ContourWhere(const std::function<bool(const CContour&)>& isIt) const {
        for (const CContour& contour : image->ContourImage().AllContours()) {
            if (isIt(contour))
                return contour;
        }
        throw std::logic_error("no such contour");
    }

    // Searches downwards, direction 90, from (20, 23), a black pixel in the bar's left column.
    CImageStick BarStick() const { return FindStick(image, {.direction = 90, .startPoint = P(20, 23)}); }
    // Makes a stick from plain numbers, without a search or an image. Its measures differ from one
    // another, 2.5, 2, 3 and 7, so a row that reads the wrong one gives a wrong value.
    static CImageStick StickAt(double x, double y) {
        return CImageStick({.x = x, .y = y, .angle = 80, .bandWidth = 2.5, .length = 7}, 2, 3, nullptr);
    }
};

TEST_F(GeometryRowsTest, Numbers) {
    Row<Number>(0).With<Integer>(3).Gives(3072_fx);
    Row<Number>(0).With<Integer>(2097152).Gives(F(INT32_MIN));  // wraps
    Row<Number>(1).With<Number>(F(-512)).Gives(512_fx);
    // The lowest word has no positive counterpart, so its absolute value is itself.
    Row<Number>(1).With<Number>(F(INT32_MIN)).Gives(F(INT32_MIN));
    Row<Number>(2).With<Number>(1024_fx).With<Number>(512_fx).Gives(1536_fx);
    Row<Number>(3).With<Number>(1024_fx).With<Number>(1536_fx).Gives(F(-512));
    Row<Number>(4).With<Number>(512_fx).Gives(F(-512));
    Row<Number>(5).With<Integer>(3).With<Number>(512_fx).Gives(1536_fx);
    Row<Number>(6).With<Number>(512_fx).With<Integer>(-3).Gives(F(-1536));
    // Products are rounded down: -1 times 1 is -1/1024 of a raw unit and gives -1, where cutting
    // towards zero would give 0.
    Row<Number>(7).With<Number>(F(-1)).With<Number>(1_fx).Gives(F(-1));
    Row<Number>(7).With<Number>(1536_fx).With<Number>(1536_fx).Gives(2304_fx);
    Row<Number>(7).With<Number>(1536_fx).With<Number>(F(-1536)).Gives(F(-2304));
    // Quotients are cut towards zero, unlike products: 1024 * 1024 / 3072 is 341.33 and gives 341,
    // and its negative gives -341 and not -342.
    Row<Number>(8).With<Number>(1024_fx).With<Number>(3072_fx).Gives(341_fx);
    Row<Number>(8).With<Number>(F(-1024)).With<Number>(3072_fx).Gives(F(-341));
    Row<Number>(8).With<Number>(1024_fx).With<Number>(0_fx).Fails();
    // The one quotient that does not fit a word wraps, as the scaled dividend does.
    Row<Number>(8).With<Number>(F(1 << 21)).With<Number>(F(-1)).Gives(F(INT32_MIN));
    // The integer is turned into a fixed number before the division, so 1 / 3.0 gives the same 341
    // as 1.0 / 3.0 above.
    Row<Number>(9).With<Integer>(1).With<Number>(3072_fx).Gives(341_fx);
    Row<Number>(9).With<Integer>(1).With<Number>(0_fx).Fails();
    Row<Number>(10).With<Integer>(1).With<Integer>(3).Gives(341_fx);
    // 7 / -2 keeps its fraction although both operands are integers: -3.5 is -3584.
    Row<Number>(10).With<Integer>(7).With<Integer>(-2).Gives(F(-3584));
    Row<Number>(10).With<Integer>(7).With<Integer>(0).Fails();
    Row<Number>(11).With<Number>(3072_fx).With<Integer>(2).Gives(1536_fx);
    Row<Number>(11).With<Number>(3072_fx).With<Integer>(1 << 22).Fails();  // the divisor wraps to 0
    // The quotient of two angles is a plain number: 45 / 90 is 0.5, raw 512.
    Row<Number>(12).With<Angle>(45).With<Angle>(90).Gives(512_fx);
    Row<Number>(12).With<Angle>(45).With<Angle>(0).Fails();
    Row<Number>(13).With<Length>(3072_fx).With<Length>(2048_fx).Gives(1536_fx);
    Row<Number>(13).With<Length>(3072_fx).With<Length>(0_fx).Fails();
    // From here to row 19 minimum and maximum alternate, for two, three and four operands. The
    // extreme sits in different places, so a row that skips an operand is noticed.
    Row<Number>(14).With<Number>(5120_fx).With<Number>(F(-3072)).Gives(F(-3072));
    Row<Number>(15).With<Number>(5120_fx).With<Number>(F(-3072)).Gives(5120_fx);
    Row<Number>(16).With<Number>(5120_fx).With<Number>(F(-3072)).With<Number>(2048_fx).Gives(F(-3072));
    Row<Number>(17).With<Number>(5120_fx).With<Number>(F(-3072)).With<Number>(2048_fx).Gives(5120_fx);
    Row<Number>(18).With<Number>(5_fx).With<Number>(4_fx).With<Number>(F(-9)).With<Number>(7_fx).Gives(F(-9));
    Row<Number>(19).With<Number>(7_fx).With<Number>(7_fx).With<Number>(7_fx).With<Number>(7_fx).Gives(7_fx);

    // Literals are truncated towards zero. The second of two falls behind a pad word, to keep its eight-byte boundary.
    for (const auto& [literal, number] : {std::pair{0.5, 512}, {2.9999, 3071}, {-0.0009, 0}, {-1.5, -1536}}) {
        // The words are 4, 32 and the two halves of the double, which start at byte 8 and need no
        // pad. 2.9999 * 1024 is 3071.9 and gives 3071; -0.0009 * 1024 is -0.92 and gives 0.
        Row<Number>(4).WithNumberLiteral(literal).Gives(F(-number));
        // Here the words are 2, 32, two halves, 32, a pad word and two halves: the second
        // literal's index ends at byte 20, so its double moves on to byte 24.
        Row<Number>(2).WithNumberLiteral(literal).WithNumberLiteral(1.0).Gives(F(number + 1024));
    }
    // The same layout in words, as a compiler writes them: the double follows at once when the literal's index word
    // ends on an eight-byte boundary, and behind a pad word, which is never read, when it does not.
    const auto half = std::bit_cast<uint64_t>(0.5);
    // The low half comes first in the code, the order in which a little-endian machine keeps a
    // double in memory.
    const auto low = static_cast<uint32_t>(half), high = static_cast<uint32_t>(half >> 32);
    for (const auto& [words, number] : {std::pair{std::vector<uint32_t>{4, 32, low, high}, -512},
                                        {std::vector<uint32_t>{32, 0xDEADBEEF, low, high}, 512}}) {
        Qel::CQelProgramState state;
        state.library = &OperationLibrary(OperationLibraryId::First);
        state.words = words;
        EXPECT_EQ(Evaluate<Number>(state), F(number));
        // Both layouts are four words long, so the offset, counted in bytes, ends at 16. In the
        // second one this includes the pad word.
        EXPECT_EQ(state.codeOffset, 16u);
    }

    // Where a point falls along a segment.
    for (const auto& [point, fraction] :
         {std::pair{P(5, 3), 512}, {P(0, 0), 0}, {P(10, 5), 1024}, {P(-5, 2), -512}, {P(20, 0), 2048}}) {
        // The point is projected on the segment's line and the fraction is not held between 0 and
        // 1: x = -5 on a segment from 0 to 10 gives -0.5, and x = 20 gives 2.0. How far the point
        // lies off the line makes no difference.
        Row<Number>(20).With<Point>(point).With<Segment>(S(0, 0, 10, 0)).Gives(F(fraction));
    }
    Row<Number>(20).With<Point>(P(3, 3)).With<Segment>(S(0, 0, 3, 0)).Gives(1024_fx);
    // A segment whose ends meet has no length to divide by, so the rule ends; the same goes for an
    // undefined point or end below.
    Row<Number>(20).With<Point>(P(5, 3)).With<Segment>(S(4, 4, 4, 4)).Fails();
    Row<Number>(20).With<Point>(NoPoint).With<Segment>(S(0, 0, 10, 0)).Fails();
    Row<Number>(20).With<Point>(P(5, 3)).With<Segment>({P(0, 0), NoPoint}).Fails();

    // Sines and cosines of any angle; one beyond a half turn is read as the same angle within it.
    for (const auto& [angle, sine] : {std::pair{30, 512}, {-90, -1024}, {180, 0}, {390, 512}, {-330, 512}})
        Row<Number>(21).With<Angle>(angle).Gives(F(sine));
    // The cosine of 91 degrees is -0.01745, or -17.87 raw, and gives -18, so the table of results
    // is not cut towards zero.
    for (const auto& [angle, cosine] :
         {std::pair{180, -1024}, {60, 512}, {91, -18}, {0, 1024}, {-300, 512}, {420, 512}})
        Row<Number>(22).With<Angle>(angle).Gives(F(cosine));

    const CImageStick a = BarStick();
    const CImageStick b = FindStick(image, {.direction = 0, .startPoint = P(12, 20)});
    // Both searches must find a stick, or the pair measures below would have nothing to compare.
    ASSERT_TRUE(a && b);
    Row<Number>(23).With<Stick>(a).With<Stick>(b).Gives(a.PairNeither(b));
    Row<Number>(24).With<Stick>(a).With<Stick>(b).Gives(a.PairBoth(b));
    // The operands and the expected call are both turned round here, which shows that the first
    // operand is the stick whose method is asked.
    Row<Number>(25).With<Stick>(b).With<Stick>(a).Gives(b.PairSecondOnly(a));
    Row<Number>(26).With<Stick>(a).With<Stick>(b).Gives(a.PairOverlap(b));
    Row<Number>(27).With<Stick>(a).With<Stick>(a).Gives(0_fx);  // a stick shares all its ink with itself
    Row<Number>(23).With<Stick>(CImageStick()).With<Stick>(a).Fails();
    Row<Number>(28).Gives(460_fx);

    Row<Number>(29).With<ConnectedContour>(ringWhole).Gives(FixedFromDouble(ringWhole->CircleDeviation()));
    // Makes sure that the comparison above is not between two zeros.
    EXPECT_GT(ringWhole->CircleDeviation(), 0.0);
    Row<Number>(29).With<ConnectedContour>(nullptr).Fails();
    Row<Number>(34).With<SingleContourPart>(stretch).Gives(stretch->ChordArea());
    Row<Number>(34).With<SingleContourPart>(nullptr).Fails();

    CRecVariant first, second;
    first.grapheme = "3"_grapheme;
    second.grapheme = "8"_grapheme;
    CDiffFeaturesVector pair(first, second, context);
    // The pair is handed over by its address, as the context is, so it has to live until its rows
    // have run.
    Row<Number>(35).With<FeaturePair>(&pair).Gives(pair.OmnifontDistanceDifference());
    Row<Number>(36).With<FeaturePair>(&pair).Gives(pair.ContourDistanceDifference());
    Row<Number>(35).With<FeaturePair>(nullptr).Fails();

    // 64 of the 96 pixels are black.
    Row<Number>(37).With<Context>(&context).Gives(context.Tools().InkDensity());
    // The image row must agree with the context row, since the context was built on this same
    // image.
    Row<Number>(38).With<Image>(image).Gives(context.Tools().InkDensity());
    Row<Number>(38).With<Image>(nullptr).Fails();
    Row<Number>(37).With<Context>(nullptr).Fails();

    CStructPatternsProbableGraphemes graphemes;
    graphemes.Add("a"_grapheme, 0.5);
    // The text is looked up as a grapheme. One that is known but was not added has probability 0,
    // as "b" shows, while a text that names no grapheme ends the rule with an error instead of
    // giving 0.
    Row<Number>(39).With<ProbableGraphemes>(&graphemes).With<String>(u"a").Gives(512_fx);
    Row<Number>(39).With<ProbableGraphemes>(&graphemes).With<String>(u"b").Gives(0_fx);
    Row<Number>(39)
        .With<ProbableGraphemes>(&graphemes)
        .With<String>(u"no such grapheme")
        .Refuses("ERR_DV_RULE_UNKNOWN_GRAPHEME");

    // Has to come after the last run of the table; runs below it would not be counted.
    ExpectEveryRowRan(NumberRows);
}

TEST_F(GeometryRowsTest, Lengths) {
    Row<Length>(0).With<Length>(F(-512)).Gives(512_fx);
    // The exact length is 100.005 pixels, raw 102405. The row gives 102400, which agrees with a
    // length counted in whole 1/32 pixels: 3200.16 becomes 3200, times 32.
    Row<Length>(1).With<Vector>(V(100, 1)).Gives(102400_fx);
    Row<Length>(1).With<Vector>(V(INT32_MIN, INT32_MIN)).Satisfies([](Fixed) {});  // no absolute value, but no fault
    Row<Length>(2).With<Segment>(S(0, 0, 3, 4)).Gives(5120_fx);
    // The undefined point counts as (-32768, 0) here, so the distance to the origin is 32768
    // pixels. Rows 35 to 37, which measure segments as well, refuse such an end.
    Row<Length>(2).With<Segment>({NoPoint, P(0, 0)}).Gives(FixedFromInt(32768));  // computed from the raw ends
    Row<Length>(3).With<Length>(1024_fx).With<Length>(2048_fx).Gives(3072_fx);
    Row<Length>(4).With<Length>(1024_fx).With<Length>(2048_fx).Gives(F(-1024));
    // First minus second: 3 - 10 is -7 pixels, raw -7168.
    Row<Length>(5).With<XCoordinate>(3).With<XCoordinate>(10).Gives(F(-7168));
    Row<Length>(6).With<YCoordinate>(10).With<YCoordinate>(4).Gives(6144_fx);
    Row<Length>(7).With<Length>(512_fx).Gives(F(-512));
    Row<Length>(8).With<Length>(3072_fx).With<Integer>(2).Gives(6144_fx);
    Row<Length>(9).With<Integer>(-2).With<Length>(3072_fx).Gives(F(-6144));
    Row<Length>(10).With<Length>(3072_fx).With<Number>(512_fx).Gives(1536_fx);
    Row<Length>(11).With<Number>(512_fx).With<Length>(F(-3)).Gives(F(-2));  // rounded down
    Row<Length>(12).With<Length>(3072_fx).With<Number>(512_fx).Gives(6144_fx);
    Row<Length>(12).With<Length>(3072_fx).With<Number>(0_fx).Fails();
    Row<Length>(13).With<Length>(1_fx).With<Length>(F(-1)).Gives(F(-1));
    Row<Length>(14).With<Length>(1_fx).With<Length>(F(-1)).Gives(1_fx);
    Row<Length>(15).With<Length>(3_fx).With<Length>(1_fx).With<Length>(2_fx).Gives(1_fx);
    Row<Length>(16).With<Length>(3_fx).With<Length>(1_fx).With<Length>(2_fx).Gives(3_fx);
    Row<Length>(17).With<Length>(3_fx).With<Length>(1_fx).With<Length>(2_fx).With<Length>(0_fx).Gives(0_fx);
    Row<Length>(18).With<Length>(3_fx).With<Length>(1_fx).With<Length>(2_fx).With<Length>(4_fx).Gives(4_fx);
    // Rows 19 and 21 subtract the first operand from the second, rows 20 and 22 the second from
    // the first. With 10 and 4 in y, row 19 gives 4 - 10 = -6 pixels; with 3 and 10 in x, row 21
    // gives 10 - 3 = 7.
    Row<Length>(19).With<YCoordinate>(10).With<YCoordinate>(4).Gives(F(-6144));
    Row<Length>(20).With<YCoordinate>(10).With<YCoordinate>(4).Gives(6144_fx);
    Row<Length>(21).With<XCoordinate>(3).With<XCoordinate>(10).Gives(7168_fx);
    Row<Length>(22).With<XCoordinate>(3).With<XCoordinate>(10).Gives(F(-7168));

    // Between points, measured in 1/32 pixel.
    for (const auto& [to, distance] : {std::pair{P(1, 1), 1440}, {P(3, 4), 5120}, {P(7, 7), 10112}})
        Row<Length>(23).With<Point>(P(0, 0)).With<Point>(to).Gives(F(distance));
    // Here an undefined point ends the rule, whereas row 2 measured from it as if it were a place.
    Row<Length>(23).With<Point>(P(0, 0)).With<Point>(NoPoint).Fails();

    // From a line, signed.
    const CImageLine level{P(0, 0), 0};
    // The sign tells the side: for a line in direction 0, points with a larger y are positive.
    // Since y grows downwards, that is the side below the line.
    for (const auto& [point, distance] : {std::pair{P(5, 3), 3072}, {P(5, -3), -3072}, {P(0, 7), 7168}})
        Row<Length>(24).With<Point>(point).With<Line>(level).Gives(F(distance));
    Row<Length>(24).With<Point>(P(5, 3)).With<Line>({NoPoint, 0}).Fails();

    // From a segment: signed, then not.
    const CImageSegment bottom = S(0, 0, 10, 0);
    // Beyond an end the distance is taken to that end and keeps the side's sign: (13, -4) is 3
    // across and 4 up from (10, 0), so it gives -5 pixels.
    for (const auto& [point, distance] :
         {std::pair{P(5, 3), 3072}, {P(5, -3), -3072}, {P(-3, 4), 5120}, {P(13, -4), -5120}, {P(5, 0), 0}})
        Row<Length>(25).With<Point>(point).With<Segment>(bottom).Gives(F(distance));
    // A segment that is a point has no direction to tell the side by: the rule ends, unless the point is on it.
    Row<Length>(25).With<Point>(P(0, 0)).With<Segment>(S(4, 4, 4, 4)).Fails();
    // The unsigned row needs no side, so it accepts the segment that is a point. The exact
    // distance from (0, 0) to (4, 4) is 5.66 pixels, and the row gives 6 whole pixels.
    Row<Length>(26).With<Point>(P(0, 0)).With<Segment>(S(4, 4, 4, 4)).Gives(F(6144));
    Row<Length>(25).With<Point>(P(4, 4)).With<Segment>(S(4, 4, 4, 4)).Gives(0_fx);
    Row<Length>(25).With<Point>(P(0, 0)).With<Segment>({P(1, 1), NoPoint}).Fails();
    // The same kind of points as for row 25, but (13, -4) now gives +5.
    for (const auto& [point, distance] : {std::pair{P(-3, 4), 5120}, {P(5, 5), 5120}, {P(10, 0), 0}, {P(13, -4), 5120}})
        Row<Length>(26).With<Point>(point).With<Segment>(bottom).Gives(F(distance));
    Row<Length>(26).With<Point>(P(0, 0)).With<Segment>(S(4, 4, 4, 4)).Gives(6144_fx);
    Row<Length>(26).With<Point>(NoPoint).With<Segment>(bottom).Fails();

    // Between segments: 0 where they touch or cross, else the distance from an end of one to the other.
    struct CSegmentPair {
        CImageSegment a, b;
        int distance;
    };
    // The expected distances are whole pixels: from the end (10, 0) of the level segment to (12,
    // 5) it is 5.39 pixels, and the row gives 5.
    for (const auto& [a, b, distance] : {
             CSegmentPair{bottom, S(5, 3, 5, 3), 3},
             {S(5, 7, 5, 7), S(5, 3, 5, 3), 4},
             {bottom, S(0, 0, 0, 5), 0},   // touching at an end
             {bottom, S(5, -2, 5, 0), 0},  // touching inside
             {S(0, 0, 10, 10), S(0, 10, 10, 0), 0},
             {bottom, S(15, 0, 20, 0), 5},          // in line
             {S(0, 0, 0, 10), S(7, 15, 7, 20), 5},  // upright ones: the gap in y, whatever the offset across
             {S(0, 0, 0, 10), S(-30, 15, -30, 20), 5},
             {S(0, 10, 0, 0), S(7, 20, 7, 15), 5},
             {bottom, S(5, 3, 8, 7), 3},  // across from the middle
             {bottom, S(12, 5, 30, 1), 5},
             {bottom, S(-5, 4, -1, 1), 1},   // their lines cross at the start of the level one
             {bottom, S(-4, -6, -3, 4), 5},  // told by x alone: from the steep one's end at the crossing's x
         }) {
        // Both orders are run, as these distances must not depend on which segment comes first.
        // This does not hold for the parallel pairs further down.
        Row<Length>(27).With<Segment>(a).With<Segment>(b).Gives(FixedFromInt(distance));
        Row<Length>(27).With<Segment>(b).With<Segment>(a).Gives(FixedFromInt(distance));
    }
    // Parallel ones side by side: the signed distance of the first one's start from the other's line.
    for (const auto& [a, b, distance] : {
             // The sign depends on the direction of the second segment and not on that of the
             // first. The origin is 3 above a line through y = 3 that runs right, so it gives -3;
             // with the second segment reversed it gives 3, while reversing the first leaves -3.
             CSegmentPair{bottom, S(2, 3, 8, 3), -3},
             {S(2, 3, 8, 3), bottom, 3},
             {S(10, 0, 0, 0), S(2, 3, 8, 3), -3},
             {bottom, S(8, 3, 2, 3), 3},
             {S(0, 0, 0, 10), S(7, 5, 7, 20), 7},
             {bottom, S(3, 0, 6, 0), 0},
         })
        Row<Length>(27).With<Segment>(a).With<Segment>(b).Gives(FixedFromInt(distance));
    Row<Length>(27).With<Segment>(bottom).With<Segment>(NoSegment).Fails();

    Row<Length>(28).Gives(1024_fx);
    Row<Length>(30).Gives(1024_fx);
    Row<Length>(29).With<Point>(P(30, 30)).With<ContourPart>(barWhole).Gives(barWhole->DistanceToPoint(P(30, 30)));
    Row<Length>(29).With<Point>(P(30, 30)).With<ContourPart>(nullptr).Fails();
    // An integer divided by a length: 1 / 2.0 is 0.5, raw 512. A zero length ends the rule, as a
    // zero number does.
    Row<Length>(31).With<Integer>(1).With<Length>(2048_fx).Gives(512_fx);
    Row<Length>(31).With<Integer>(3).With<Length>(2048_fx).Gives(1536_fx);
    Row<Length>(31).With<Integer>(1).With<Length>(0_fx).Fails();
    // For the segment from (5, 7) to (2, 9), row 35 gives the extent in x, 3, and row 36 the
    // extent in y, 2. Both are positive whichever way the segment runs.
    Row<Length>(35).With<Segment>(S(5, 7, 2, 9)).Gives(3072_fx);
    Row<Length>(36).With<Segment>(S(5, 7, 2, 9)).Gives(2048_fx);
    Row<Length>(37).With<Segment>(S(0, 0, 3, 4)).Gives(5120_fx);
    Row<Length>(37).With<Segment>(S(0, 0, 1, 1)).Gives(1440_fx);
    for (const int row : {35, 36, 37})
        Row<Length>(row).With<Segment>({P(0, 0), NoPoint}).Fails();
    Row<Length>(38).With<Vector>(V(-3, 4)).Gives(5120_fx);
    // Width and height are differences of the edges, not counts of pixels: a rectangle one pixel
    // wide has width 0, and one from 0 to 3 has width 3.
    Row<Length>(39).With<Rectangle>(R(2, 0, 2, 0)).Gives(0_fx);
    Row<Length>(39).With<Rectangle>(R(0, 0, 3, 4)).Gives(3072_fx);
    Row<Length>(40).With<Rectangle>(R(0, 0, 3, 4)).Gives(4096_fx);
    Row<Length>(41).With<Rectangle>(R(0, 0, 3, 4)).Gives(5120_fx);

    // The measures of contour parts; each fails on a null part.
    Row<Length>(42).With<ContourPart>(ringWhole).Gives(ringWhole->StrokeWidth());
    Row<Length>(43).With<ContourPart>(stretch).With<Direction>(90).Gives(stretch->ExtentAlong(90));
    // The part counts its length in whole pixels, so the expected value has to be scaled to a
    // fixed number first. The concavity openings and the contour's height and width below need the
    // same.
    Row<Length>(44).With<ContourPart>(ringWhole).Gives(FixedFromInt(ringWhole->Length()));
    Row<Length>(45).With<SingleContourPart>(stretch).With<Direction>(-90).Gives(stretch->MaxConcavityDepth(-90));
    // Rows come in pairs from here on, the left bend first and the right one next to it. Swapping
    // the two would go unnoticed if the stretch measured the same on both sides.
    Row<Length>(46).With<SingleContourPart>(stretch).Gives(stretch->HullDeviation(Bend::Left));
    Row<Length>(47).With<SingleContourPart>(stretch).Gives(stretch->HullDeviation(Bend::Right));
    Row<Length>(48).With<SingleContourPart>(stretch).Gives(stretch->ChordDeviationNeg());
    Row<Length>(49).With<SingleContourPart>(stretch).Gives(stretch->ChordDeviationPos());
    Row<Length>(50).With<SingleContourPart>(stretch).With<Direction>(90).Gives(
        FixedFromInt(stretch->MaxConcavityOpening(90)));
    Row<Length>(51).With<SingleContourPart>(stretch).With<Direction>(90).Gives(stretch->ConcavityDepth(90, Bend::Left));
    Row<Length>(52).With<SingleContourPart>(stretch).With<Direction>(90).Gives(
        stretch->ConcavityDepth(90, Bend::Right));
    Row<Length>(53).With<SingleContourPart>(stretch).With<Length>(1_fx).Gives(stretch->HullDeviation(Bend::Left, 1_fx));
    Row<Length>(54).With<SingleContourPart>(stretch).With<Length>(1_fx).Gives(
        stretch->HullDeviation(Bend::Right, 1_fx));
    Row<Length>(55).With<SingleContourPart>(stretch).With<Direction>(90).Gives(
        FixedFromInt(stretch->ConcavityOpening(90, Bend::Left)));
    Row<Length>(56).With<SingleContourPart>(stretch).With<Direction>(90).Gives(
        FixedFromInt(stretch->ConcavityOpening(90, Bend::Right)));
    Row<Length>(57).With<ConnectedContour>(ringWhole).Gives(FixedFromInt(ringWhole->ContourHeight()));
    Row<Length>(58).With<ConnectedContour>(barWhole).Gives(FixedFromInt(barWhole->ContourWidth()));
    // A contour part object without a contour fails like a null handle, so rows have to test for
    // both.
    Row<Length>(57).With<ConnectedContour>(Cvx::MakeObject<CConnectedContour>()).Fails();
    Row<Length>(59).With<ConnectedContour>(ringWhole).Gives(ringWhole->HullDeviation());
    Row<Length>(60).With<ConnectedContour>(ringWhole).With<Length>(1_fx).Gives(ringWhole->HullDeviation(1_fx));
    for (const int row : {42, 44})
        Row<Length>(row).With<ContourPart>(nullptr).Fails();
    for (const int row : {46, 47, 48, 49})
        Row<Length>(row).With<SingleContourPart>(nullptr).Fails();
    Row<Length>(59).With<ConnectedContour>(nullptr).Fails();

    // The image of the context, and the same image as a value.
    const CRasterAndContourTools& tools = context.Tools();
    // Just the box of the ring, so the measures taken inside it leave out the bar.
    const CImageRect box = R(10, 20, 15, 25);
    // The height of letters comes from the image's description, 20 pixels, and not from the art,
    // which is 8 rows high; rows 68 and 69 give the art's own 8 and 12.
    Row<Length>(61).With<Context>(&context).Gives(20480_fx);
    Row<Length>(62).With<Context>(&context).Gives(image->ContourImage().GetPenWidth());
    Row<Length>(63).With<Context>(&context).Gives(image->ContourImage().GetPenWidth());
    Row<Length>(64).With<Context>(&context).With<ContourPixel>(pixel).Gives(tools.StrokeWidthAt(pixel));
    Row<Length>(65).With<Context>(&context).With<Rectangle>(box).Gives(tools.PenWidthInRect(box));
    Row<Length>(66).With<Context>(&context).With<Rectangle>(box).Gives(tools.InkCentreY(box));
    Row<Length>(67).With<Context>(&context).With<Rectangle>(box).Gives(tools.InkCentreX(box));
    Row<Length>(68).With<Context>(&context).Gives(8192_fx);
    Row<Length>(69).With<Context>(&context).Gives(12288_fx);
    Row<Length>(70).With<Image>(image).Gives(20480_fx);
    Row<Length>(71).With<Image>(image).Gives(image->ContourImage().GetPenWidth());
    Row<Length>(72).With<Image>(image).With<Rectangle>(box).Gives(tools.PenWidthInRect(box));
    Row<Length>(73).With<Image>(image).With<Rectangle>(box).Gives(tools.InkCentreY(box));
    Row<Length>(74).With<Image>(image).With<Rectangle>(box).Gives(tools.InkCentreX(box));
    Row<Length>(75).With<Image>(image).Gives(8192_fx);
    Row<Length>(76).With<Image>(image).Gives(12288_fx);
    Row<Length>(77).With<Image>(image).With<ContourPixel>(pixel).Gives(tools.StrokeWidthAt(pixel));
    const ImageRef blank = image->CreateEmptyLike();
    // A context can be built on an image without pixels. It is the rows that need ink or a frame
    // that end the rule later.
    CCalligraphAnalyzerContext blankContext(blank, u"Normal", {});
    for (const int row : {62, 68, 69})
        Row<Length>(row).With<Context>(&blankContext).Fails();
    for (const int row : {70, 71, 75, 76})
        Row<Length>(row).With<Image>(nullptr).Fails();
    for (const int row : {71, 75, 76})
        Row<Length>(row).With<Image>(blank).Fails();
    Row<Length>(72).With<Image>(nullptr).With<Rectangle>(box).Fails();

    // The measures of arcs and sticks: an undefined arc's are -1, an undefined stick has none.
    const CImageArc arc = CImageArc::FromPart(image, *stretch);
    // The order of the fields is the order of rows 78 to 85. Here side 1 comes before side 2, but
    // the angle and direction rows take side 2 first.
    const double arcMeasures[] = {arc.thickness,    arc.maxThickness, arc.length,       arc.side1.length,
                                  arc.side2.length, arc.radius,       arc.side1.radius, arc.side2.radius};
    for (int measure = 0; measure < 8; ++measure) {
        // An arc made by default holds -1 in these fields, and the rows hand that on without a
        // test: -1 pixel is -1024 raw. Rules can meet negative lengths here.
        Row<Length>(78 + measure).With<Arc>(CImageArc()).Gives(F(-1024));
        Row<Length>(78 + measure).With<Arc>(arc).Gives(FixedFromDouble(arcMeasures[measure]));
    }
    CImageArc sides;
    sides.side1.length = 10;
    sides.side2.length = 13;
    sides.length = (sides.side1.length + sides.side2.length) / 2;
    // (10 + 13) / 2 is 11.5, raw 11776, so half pixels survive. The arc has no contour, which
    // shows that the row reads the field without asking whether the arc is defined.
    Row<Length>(80).With<Arc>(sides).Gives(11776_fx);
    const CImageStick stick = StickAt(1, 1);
    // Band width 2.5, then the two plain numbers 2 and 3 of the stick, then its length 7. An
    // undefined stick ends the rule, where an undefined arc gave -1.
    Row<Length>(86).With<Stick>(stick).Gives(2560_fx);
    Row<Length>(87).With<Stick>(stick).Gives(2048_fx);
    Row<Length>(88).With<Stick>(stick).Gives(3072_fx);
    Row<Length>(89).With<Stick>(stick).Gives(7168_fx);
    for (const int row : {86, 87, 88, 89})
        Row<Length>(row).With<Stick>(CImageStick()).Fails();

    ExpectEveryRowRan(LengthRows);
}

TEST_F(GeometryRowsTest, Angles) {
    // An integer becomes an angle unchanged: 270 is not brought within a half turn. It is sums,
    // differences and products that do this.
    Row<Angle>(0).With<Integer>(270).Gives(270);
    Row<Angle>(1).With<Angle>(-180).Gives(180);
    // 170 + 20 is 190 and comes back as -170. A half turn itself stays 180, and a full turn, 190 +
    // 170, becomes 0.
    Row<Angle>(2).With<Angle>(170).With<Angle>(20).Gives(-170);
    Row<Angle>(2).With<Angle>(90).With<Angle>(90).Gives(180);
    Row<Angle>(2).With<Angle>(190).With<Angle>(170).Gives(0);
    // The undefined direction enters the sum as the number it is stored as, which acts as -8
    // modulo 360. A rule gets an ordinary angle and no error.
    Row<Angle>(3).With<Angle>(10).With<Direction>(UndefinedDirection).Gives(2);  // not tested for undefined
    Row<Angle>(4).With<Direction>(-170).With<Angle>(-20).Gives(170);
    Row<Angle>(5).With<Angle>(-170).With<Angle>(20).Gives(170);
    // 0 - 180 is -180 and gives 180, so results of differences lie above -180 and up to 180.
    Row<Angle>(5).With<Angle>(0).With<Angle>(180).Gives(180);
    Row<Angle>(6).With<Angle>(10).With<Direction>(-175).Gives(-175);
    Row<Angle>(7).With<Direction>(-175).With<Angle>(10).Gives(175);
    Row<Angle>(8).With<Direction>(170).With<Direction>(-170).Gives(-20);
    // A change of sign is not brought into that range: 180 becomes -180 and stays there.
    Row<Angle>(9).With<Angle>(180).Gives(-180);
    Row<Angle>(9).With<Angle>(-180).Gives(180);
    for (const auto& [angle, factor, scaled] :
         {std::tuple{90, 512, 45}, {3, 512, 2}, {-3, 512, -1}, {45, 1536, 68}, {-45, 1536, -67}, {170, 2048, -20}}) {
        // Halves go upwards: 3 * 0.5 is 1.5 and gives 2, -1.5 gives -1 and -67.5 gives -67. After
        // that the result is brought within a half turn, so 170 * 2 = 340 gives -20.
        Row<Angle>(10).With<Angle>(angle).With<Number>(F(factor)).Gives(scaled);
        Row<Angle>(11).With<Number>(F(factor)).With<Angle>(angle).Gives(scaled);
    }
    Row<Angle>(12).With<Angle>(90).With<Number>(2048_fx).Gives(45);
    // 100 / 0.5 is 200, which comes back as -160.
    Row<Angle>(12).With<Angle>(100).With<Number>(512_fx).Gives(-160);
    Row<Angle>(12).With<Angle>(90).With<Number>(0_fx).Fails();
    // Between 170 and -170 the short way round is 20 degrees. Row 13 gives its size and row 14
    // adds the sign, first minus second.
    Row<Angle>(13).With<Direction>(170).With<Direction>(-170).Gives(20);
    Row<Angle>(14).With<Direction>(170).With<Direction>(-170).Gives(-20);
    // These two rows do test for the undefined direction, in either operand, unlike row 3.
    for (const int row : {13, 14}) {
        Row<Angle>(row).With<Direction>(UndefinedDirection).With<Direction>(0).Fails();
        Row<Angle>(row).With<Direction>(0).With<Direction>(UndefinedDirection).Fails();
    }
    Row<Angle>(15).Gives(1);

    // The angle an image holds is its slant: 0 from its making, summed over its slants, and kept by a copy.
    const ImageRef slanted = image->CreateCopy();
    Row<Angle>(19).With<Image>(slanted).Gives(0);
    // The two slants add up, 10 + 5 = 15. They are done on a copy, since the fixture's image is
    // shared with its context and parts.
    slanted->Slant(10);
    slanted->Slant(5);
    Row<Angle>(19).With<Image>(slanted).Gives(15);
    Row<Angle>(19).With<Image>(slanted->CreateCopy()).Gives(15);
    Row<Angle>(19).With<Image>(nullptr).Fails();

    const CImageArc arc = CImageArc::FromPart(image, *stretch);
    Row<Angle>(20).With<Arc>(arc).Gives(arc.turn);
    // Row 21 reads side 2 and row 22 side 1, the other way round from the lengths.
    Row<Angle>(21).With<Arc>(arc).Gives(arc.side2.turn);
    Row<Angle>(22).With<Arc>(arc).Gives(arc.side1.turn);
    for (const int row : {20, 21, 22})
        Row<Angle>(row).With<Arc>(CImageArc()).Gives(0);

    ExpectEveryRowRan(AngleRows);
}

TEST_F(GeometryRowsTest, Coordinates) {
    Row<XCoordinate>(0).With<Point>(P(5, 7)).Gives(5);
    Row<XCoordinate>(0).With<Point>(NoPoint).Fails();
    Row<YCoordinate>(0).With<Point>(P(5, 7)).Gives(7);
    Row<YCoordinate>(0).With<Point>(NoPoint).Fails();
    // Row 13 reads the coordinate without the test of row 0, so the undefined point gives its
    // stored x, -32768.
    Row<XCoordinate>(13).With<Point>(NoPoint).Gives(-32768);
    Row<YCoordinate>(13).With<Point>(P(5, 7)).Gives(7);

    // A length is rounded to whole pixels, halves upwards, before it is added.
    for (const auto& [length, sum] : {std::pair{1536, 12}, {-512, 10}, {-513, 9}, {2560, 13}, {-2560, 8}}) {
        // -512 is half a pixel back and rounds up to 0, so the sum stays 10; one raw step less,
        // -513, rounds to -1 and gives 9. 2.5 gives 3, but -2.5 gives -2.
        Row<XCoordinate>(1).With<Length>(F(length)).With<XCoordinate>(10).Gives(sum);
        Row<XCoordinate>(2).With<XCoordinate>(10).With<Length>(F(length)).Gives(sum);
        Row<YCoordinate>(1).With<Length>(F(length)).With<YCoordinate>(10).Gives(sum);
        Row<YCoordinate>(2).With<YCoordinate>(10).With<Length>(F(length)).Gives(sum);
    }
    // The length is rounded before it is taken away: 1.5 becomes 2 and 10 - 2 is 8. Rounding the
    // difference 8.5 instead would give 9.
    Row<XCoordinate>(3).With<XCoordinate>(10).With<Length>(1536_fx).Gives(8);
    Row<YCoordinate>(3).With<YCoordinate>(10).With<Length>(1536_fx).Gives(8);

    Row<XCoordinate>(4).With<XCoordinate>(3).With<XCoordinate>(-3).Gives(-3);
    Row<XCoordinate>(5).With<XCoordinate>(3).With<XCoordinate>(-3).Gives(3);
    Row<XCoordinate>(6).With<XCoordinate>(3).With<XCoordinate>(-3).With<XCoordinate>(0).Gives(-3);
    Row<XCoordinate>(7).With<XCoordinate>(3).With<XCoordinate>(-3).With<XCoordinate>(0).Gives(3);
    Row<XCoordinate>(8).With<XCoordinate>(3).With<XCoordinate>(-3).With<XCoordinate>(0).With<XCoordinate>(-4).Gives(-4);
    Row<XCoordinate>(9).With<XCoordinate>(3).With<XCoordinate>(-3).With<XCoordinate>(0).With<XCoordinate>(4).Gives(4);
    Row<YCoordinate>(4).With<YCoordinate>(3).With<YCoordinate>(-3).Gives(-3);
    Row<YCoordinate>(5).With<YCoordinate>(3).With<YCoordinate>(-3).Gives(3);
    Row<YCoordinate>(6).With<YCoordinate>(3).With<YCoordinate>(-3).With<YCoordinate>(0).Gives(-3);
    Row<YCoordinate>(7).With<YCoordinate>(3).With<YCoordinate>(-3).With<YCoordinate>(0).Gives(3);
    Row<YCoordinate>(8).With<YCoordinate>(3).With<YCoordinate>(-3).With<YCoordinate>(0).With<YCoordinate>(-4).Gives(-4);
    Row<YCoordinate>(9).With<YCoordinate>(3).With<YCoordinate>(-3).With<YCoordinate>(0).With<YCoordinate>(4).Gives(4);

    // Row 14 gives the larger coordinate and row 15 the smaller one in both tables, not the start
    // and the end: in y the start is 7 and row 14 gives 9.
    Row<XCoordinate>(14).With<Segment>(S(5, 7, 2, 9)).Gives(5);
    Row<XCoordinate>(15).With<Segment>(S(5, 7, 2, 9)).Gives(2);
    Row<YCoordinate>(14).With<Segment>(S(5, 7, 2, 9)).Gives(9);
    Row<YCoordinate>(15).With<Segment>(S(5, 7, 2, 9)).Gives(7);
    for (const int row : {14, 15}) {
        Row<XCoordinate>(row).With<Segment>({P(5, 7), NoPoint}).Fails();
        Row<YCoordinate>(row).With<Segment>({NoPoint, P(5, 7)}).Fails();
    }
    Row<XCoordinate>(16).With<Vector>(V(3, -4)).Gives(3);
    Row<YCoordinate>(16).With<Vector>(V(3, -4)).Gives(-4);
    Row<XCoordinate>(17).With<Rectangle>(R(1, 2, 3, 4)).Gives(1);
    Row<XCoordinate>(18).With<Rectangle>(R(1, 2, 3, 4)).Gives(3);
    Row<YCoordinate>(17).With<Rectangle>(R(1, 2, 3, 4)).Gives(2);
    // The empty rectangle's bottom is handed on as it is, -32768. No test for emptiness takes
    // place here.
    Row<YCoordinate>(18).With<Rectangle>(Empty).Gives(-32768);

    // The base row of the line, from the frame and the descriptor; an image without pixels has neither.
    Row<YCoordinate>(19).With<Context>(&context).Gives(28);
    Row<YCoordinate>(20).With<Image>(image).Gives(28);
    // Without pixels there is no frame to count from, and the row gives 0 instead of ending the
    // rule, so a rule cannot tell this from a base row at 0.
    Row<YCoordinate>(20).With<Image>(image->CreateEmptyLike()).Gives(0);
    Row<YCoordinate>(19).With<Context>(nullptr).Fails();
    Row<YCoordinate>(20).With<Image>(nullptr).Fails();

    // Stick coordinates round halves away from zero.
    for (const auto& [at, rounded] : {std::pair{2.5, 3}, {-2.5, -3}, {0.49, 0}, {-0.49, 0}}) {
        // 2.5 gives 3 and -2.5 gives -3, whereas the fixed lengths above round -2.5 to -2. The two
        // kinds of rounding differ just on negative halves.
        Row<XCoordinate>(19).With<Stick>(StickAt(at, 0)).Gives(rounded);
        Row<YCoordinate>(21).With<Stick>(StickAt(0, at)).Gives(rounded);
    }
    Row<XCoordinate>(19).With<Stick>(CImageStick()).Fails();
    Row<YCoordinate>(21).With<Stick>(CImageStick()).Fails();

    ExpectEveryRowRan(XCoordinateRows);
    ExpectEveryRowRan(YCoordinateRows);
}

TEST_F(GeometryRowsTest, Directions) {
    Row<Direction>(0).Gives(UndefinedDirection);
    Row<Direction>(1).Gives(UndefinedDirection);
    // A direction is taken over unchanged, even beyond a full turn.
    Row<Direction>(2).With<Angle>(400).Gives(400);
    Row<Direction>(3).With<Line>({P(1, 1), 45}).Gives(45);
    // Row 3 tests that the line is defined and row 8 does not, though both read the same field.
    // The line's defining part is its point.
    Row<Direction>(3).With<Line>({NoPoint, 45}).Fails();
    Row<Direction>(8).With<Line>({NoPoint, 45}).Gives(45);
    // Rows 4 and 10 must behave alike. Directions grow from right, 0, to down, 90, because y grows
    // downwards; straight left is 180 and not -180, and a vector without length ends the rule.
    for (const int row : {4, 10}) {
        for (const auto& [vector, direction] : {std::pair{V(1, 0), 0},
                                                {V(0, 1), 90},
                                                {V(-1, 0), 180},
                                                {V(0, -1), -90},
                                                {V(-1, -1), -135},
                                                {V(100, 100), 45}})
            Row<Direction>(row).With<Vector>(vector).Gives(direction);
        Row<Direction>(row).With<Vector>(V(0, 0)).Fails();
    }
    Row<Direction>(9).With<Segment>(S(0, 0, 3, 3)).Gives(45);
    Row<Direction>(9).With<Segment>(S(4, 4, 4, 4)).Fails();
    Row<Direction>(9).With<Segment>(NoSegment).Fails();
    Row<Direction>(11).With<SingleContourPart>(barSide).Gives(barSide->Direction());
    Row<Direction>(11).With<SingleContourPart>(nullptr).Fails();

    // Across and along the stroke at a pixel.
    const int normal = context.Tools().StrokeNormalAt(pixel);
    Row<Direction>(12).With<Context>(&context).With<ContourPixel>(pixel).Gives(normal);
    // The direction along the stroke is the one across it less a quarter turn. The result is not
    // brought back within a half turn.
    Row<Direction>(13).With<Context>(&context).With<ContourPixel>(pixel).Gives(normal - 90);
    Row<Direction>(14).With<Image>(image).With<ContourPixel>(pixel).Gives(normal);
    Row<Direction>(15).With<Image>(image).With<ContourPixel>(pixel).Gives(normal - 90);
    Row<Direction>(12).With<Context>(&context).With<ContourPixel>(CContourPixel()).Fails();
    Row<Direction>(15).With<Image>(image).With<ContourPixel>(CContourPixel()).Fails();

    const CImageArc arc = CImageArc::FromPart(image, *stretch);
    // Start directions fill rows 16 to 18 and end directions rows 19 to 21, each time the whole
    // arc, then side 2, then side 1.
    const int arcDirections[] = {arc.startDirection, arc.side2.startDirection, arc.side1.startDirection,
                                 arc.endDirection,   arc.side2.endDirection,   arc.side1.endDirection};
    for (int field = 0; field < 6; ++field) {
        Row<Direction>(16 + field).With<Arc>(arc).Gives(arcDirections[field]);
        // The undefined arc gives 0 here, which is also a real direction, and not the undefined
        // direction.
        Row<Direction>(16 + field).With<Arc>(CImageArc()).Gives(0);
    }
    Row<Direction>(22).With<Stick>(StickAt(0, 0)).Gives(80);
    Row<Direction>(22).With<Stick>(CImageStick()).Fails();

    ExpectEveryRowRan(DirectionRows);
}

TEST_F(GeometryRowsTest, Points) {
    // The point keeps 16 bits of each coordinate: 70000 - 65536 is 4464, while -1 fits and stays.
    Row<Point>(0).With<XCoordinate>(70000).With<YCoordinate>(-1).Gives(P(4464, -1));
    Row<Point>(1).Gives(NoPoint);
    Row<Point>(2).Gives(NoPoint);
    for (const int row : {3, 25}) {
        Row<Point>(row).With<ContourPixel>(pixel).Gives(pixel.Point());
        Row<Point>(row).With<ContourPixel>(CContourPixel()).Fails();
    }
    Row<Point>(4).With<Vector>(V(2, 3)).With<Point>(P(1, 1)).Gives(P(3, 4));
    Row<Point>(5).With<Point>(P(1, 1)).With<Vector>(V(2, 3)).Gives(P(3, 4));
    // The undefined point is moved like another one, from x = -32768 to -32767, and counts as
    // defined from then on.
    Row<Point>(5).With<Point>(NoPoint).With<Vector>(V(1, 0)).Gives(P(-32767, 0));  // no longer undefined
    Row<Point>(6).With<Point>(P(1, 1)).With<Vector>(V(2, 3)).Gives(P(-1, -2));
    // 32767 - (-1) is 32768, which 16 bits turn into -32768; with y = 0 that is just the undefined
    // point.
    Row<Point>(6).With<Point>(P(32767, 0)).With<Vector>(V(-1, 0)).Gives(NoPoint);  // wraps in 16 bits
    Row<Point>(10).With<Line>({P(1, 2), 30}).Gives(P(1, 2));
    Row<Point>(11).With<Segment>(S(1, 2, 3, 4)).Gives(P(1, 2));
    Row<Point>(12).With<Segment>(S(1, 2, 3, 4)).Gives(P(3, 4));
    // The middle between 0 and 3 is 1.5 and gives 2; between 0 and -3 it is -1.5 and gives -1, so
    // halves go upwards.
    Row<Point>(13).With<Segment>(S(0, 0, 3, 3)).Gives(P(2, 2));
    Row<Point>(13).With<Segment>(S(0, 0, -3, -3)).Gives(P(-1, -1));
    // The undefined end is averaged as (-32768, 0), which leaves a point that looks defined.
    Row<Point>(13).With<Segment>({NoPoint, P(0, 0)}).Gives(P(-16384, 0));
    // Row 14 gives the end with the larger x and row 15 the one with the smaller x. With equal x,
    // row 14 takes the end and row 15 the start, so that the two together still give both ends.
    Row<Point>(14).With<Segment>(S(3, 0, 3, 5)).Gives(P(3, 5));
    Row<Point>(14).With<Segment>(S(4, 0, 3, 5)).Gives(P(4, 0));
    Row<Point>(15).With<Segment>(S(3, 0, 3, 5)).Gives(P(3, 0));
    Row<Point>(15).With<Segment>(S(4, 0, 3, 5)).Gives(P(3, 5));
    // The same in y: row 16 gives the upper end and row 17 the lower one, and on a level segment
    // the start goes to row 16 and the end to row 17.
    Row<Point>(16).With<Segment>(S(1, 5, 9, 2)).Gives(P(9, 2));
    Row<Point>(16).With<Segment>(S(1, 5, 9, 5)).Gives(P(1, 5));
    Row<Point>(17).With<Segment>(S(1, 5, 9, 2)).Gives(P(1, 5));
    Row<Point>(17).With<Segment>(S(1, 5, 9, 5)).Gives(P(9, 5));
    // One undefined end is enough to make the result undefined. The rule goes on, in contrast to
    // the segment rows that read coordinates.
    for (const int row : {14, 15, 16, 17})
        Row<Point>(row).With<Segment>({P(1, 1), NoPoint}).Gives(NoPoint);
    Row<Point>(18).With<Segment>({NoPoint, P(1, 1)}).With<Number>(0_fx).Gives(NoPoint);
    Row<Point>(18).With<Segment>(S(0, 0, 10, 20)).With<Number>(0_fx).Gives(P(0, 0));
    Row<Point>(18).With<Segment>(S(0, 0, 10, 20)).With<Number>(1024_fx).Gives(P(10, 20));
    Row<Point>(18).With<Segment>(S(0, 0, 10, 20)).With<Number>(512_fx).Gives(P(5, 10));
    // The fraction may lie outside 0 to 1: 2.0 goes on past the end, to twice (10, 20).
    Row<Point>(18).With<Segment>(S(0, 0, 10, 20)).With<Number>(2048_fx).Gives(P(20, 40));
    Row<Point>(19).With<Rectangle>(R(1, 2, 3, 4)).Gives(P(1, 2));
    Row<Point>(20).With<Rectangle>(R(1, 2, 3, 4)).Gives(P(3, 2));
    Row<Point>(21).With<Rectangle>(R(1, 2, 3, 4)).Gives(P(1, 4));
    Row<Point>(22).With<Rectangle>(R(1, 2, 3, 4)).Gives(P(3, 4));
    // The centre is cut towards zero, unlike a segment's middle: (1 + 4) / 2 is 2.5 and gives 2,
    // and -1.5 gives -1.
    Row<Point>(23).With<Rectangle>(R(1, 2, 4, 6)).Gives(P(2, 4));
    Row<Point>(23).With<Rectangle>(R(-3, -3, 0, 0)).Gives(P(-1, -1));
    // The first fraction is for x and the second for y: half of 10 and a quarter of 20 both give
    // 5.
    Row<Point>(24).With<Rectangle>(R(0, 0, 10, 20)).With<Number>(512_fx).With<Number>(256_fx).Gives(P(5, 5));
    // The ends are the ring's pixels 2 and 9, the indexes the stretch was made with.
    Row<Point>(26).With<SingleContourPart>(stretch).Gives(ring.Pixels()[2]);
    Row<Point>(27).With<SingleContourPart>(stretch).Gives(ring.Pixels()[9]);
    for (const int row : {26, 27}) {
        Row<Point>(row).With<SingleContourPart>(nullptr).Fails();
        Row<Point>(row).With<SingleContourPart>(Cvx::MakeObject<CSingleContourPart>()).Fails();
    }
    const CImageRect box = R(10, 20, 15, 25);
    Row<Point>(28).With<Context>(&context).With<Rectangle>(box).Gives(context.Tools().InkCentre(box));
    Row<Point>(29).With<Image>(image).With<Rectangle>(box).Gives(context.Tools().InkCentre(box));
    Row<Point>(29).With<Image>(nullptr).With<Rectangle>(box).Fails();
    // An image without ink has no rows to take a centre from, not even beside its empty frame.
    const ImageRef blank = image->CreateEmptyLike();
    // A rectangle at the origin, one around it and the ring's box must all fail, so the position
    // of the rectangle does not decide it.
    for (const CImageRect rect : {R(0, 0, 0, 0), R(-3, -3, 5, 5), box})
        Row<Point>(29).With<Image>(blank).With<Rectangle>(rect).Fails();
    const ImageRef slanted = image->CreateCopy();
    slanted->Slant(45);
    Row<Point>(30).With<Image>(slanted).With<Point>(P(30, 40)).Gives(slanted->SlantPoint(P(30, 40)));
    // Without this a slant that moves nothing would pass the comparison above.
    EXPECT_NE(slanted->SlantPoint(P(30, 40)), P(30, 40));
    Row<Point>(30).With<Image>(nullptr).With<Point>(P(30, 40)).Fails();

    ExpectEveryRowRan(PointRows);
}

TEST_F(GeometryRowsTest, Lines) {
    // A line keeps its direction as given: 540 is not reduced to 180.
    Row<Line>(0).With<Point>(P(1, 2)).With<Direction>(540).Gives({P(1, 2), 540});
    Row<Line>(1).With<Point>(P(0, 0)).With<Point>(P(3, 3)).Gives({P(0, 0), 45});
    Row<Line>(1).With<Point>(P(3, 3)).With<Point>(P(3, 3)).Fails();
    // Mirroring left to right turns a direction d into 180 - d: 30 gives 150, and -90 gives 270,
    // which comes back as -90. The line's point stays in place.
    for (const auto& [direction, mirrored] : {std::pair{0, 180}, {90, 90}, {-90, -90}, {30, 150}})
        Row<Line>(2).With<Line>({P(1, 2), direction}).Gives({P(1, 2), mirrored});
    // Reversed unless within 89 degrees of the wanted direction.
    for (const auto& [direction, wanted, oriented] :
         {std::tuple{100, 0, -80}, {90, 0, -90}, {89, 0, 89}, {-89, 0, -89}, {0, 180, 180}}) {
        // 100 is more than 89 degrees from 0, so it is turned round to 100 - 180 = -80. Exactly 90
        // is turned as well, while 89 stays; 0 with 180 wanted gives 180.
        Row<Line>(4).With<Line>({P(1, 2), direction}).With<Direction>(wanted).Gives({P(1, 2), oriented});
    }
    // The wanted direction must lie within a half turn. 180 was accepted above, and 181 ends the
    // rule.
    Row<Line>(4).With<Line>({P(1, 2), 0}).With<Direction>(181).Fails();
    Row<Line>(7).With<Segment>(S(0, 0, 0, 5)).Gives({P(0, 0), 90});
    Row<Line>(7).With<Segment>(S(1, 1, 1, 1)).Fails();
    Row<Line>(7).With<Segment>({NoPoint, P(1, 1)}).Fails();
    Row<Line>(8).With<SingleContourPart>(barSide).Gives(barSide->FittedLine());
    Row<Line>(9).With<SingleContourPart>(stretch).With<Number>(512_fx).Gives(stretch->HorizontalTangent(512_fx));
    Row<Line>(10).With<SingleContourPart>(barSide).With<Number>(512_fx).Gives(barSide->VerticalTangent(512_fx));
    // An undefined line on both sides would also compare equal, so the tangent must be shown to
    // exist.
    EXPECT_TRUE(barSide->VerticalTangent(512_fx).IsDefined());
    // Row 8 takes no number. The extra operand does no harm, since a run that is expected to fail
    // does not check where reading stopped.
    for (const int row : {8, 9, 10})
        Row<Line>(row).With<SingleContourPart>(nullptr).With<Number>(512_fx).Fails();

    ExpectEveryRowRan(LineRows);
}

TEST_F(GeometryRowsTest, Segments) {
    // A segment can be made with an undefined end. The rows that use it decide whether that ends
    // the rule.
    Row<Segment>(0).With<Point>(P(1, 2)).With<Point>(NoPoint).Gives({P(1, 2), NoPoint});
    Row<Segment>(1).Gives(NoSegment);
    Row<Segment>(2).Gives(NoSegment);
    // Rows 3 and 4 add the vector to both ends, in either order of operands, and row 5 takes it
    // away: (1, 2) less (1, -1) is (0, 3).
    Row<Segment>(3).With<Vector>(V(1, -1)).With<Segment>(S(1, 2, 3, 4)).Gives(S(2, 1, 4, 3));
    Row<Segment>(4).With<Segment>(S(1, 2, 3, 4)).With<Vector>(V(1, -1)).Gives(S(2, 1, 4, 3));
    Row<Segment>(5).With<Segment>(S(1, 2, 3, 4)).With<Vector>(V(1, -1)).Gives(S(0, 3, 2, 5));
    Row<Segment>(6).With<Segment>(S(1, 2, 3, 4)).Gives(S(3, 4, 1, 2));

    // The shortest segments between parts start on the first part, whatever the order of the operands.
    Row<Segment>(7).With<SingleContourPart>(stretch).With<SingleContourPart>(barSide).Gives(
        stretch->DistanceTo(*barSide));
    // Measured from the stretch to the bar's contour, and used as the answer for both operand
    // orders below.
    const CImageSegment toBar = stretch->DistanceToContourOf(*barWhole);
    Row<Segment>(8).With<SingleContourPart>(stretch).With<ConnectedContour>(barWhole).Gives(toBar);
    Row<Segment>(9).With<ConnectedContour>(barWhole).With<SingleContourPart>(stretch).Gives(toBar);
    EXPECT_TRUE(stretch->BoundingRect().Contains(toBar.start));
    // The bar's ink starts in column 20, so the segment must end there. Ending on the ring would
    // mean that the direction of the search was turned round.
    EXPECT_EQ(toBar.end.x, 20);
    Row<Segment>(10).With<ConnectedContour>(barWhole).With<ConnectedContour>(ringWhole).Gives(
        barWhole->DistanceToWholeContour(*ringWhole));
    Row<Segment>(11).With<SingleContourPart>(stretch).With<SingleContourPart>(barSide).Gives(
        stretch->ArcsBetween(*barSide));
    const Stretch undefined = Cvx::MakeObject<CSingleContourPart>();
    // Undefined parts, which are objects without a contour, end the rule on either side; a null
    // part does so too.
    Row<Segment>(7).With<SingleContourPart>(stretch).With<SingleContourPart>(undefined).Fails();
    Row<Segment>(8)
        .With<SingleContourPart>(stretch)
        .With<ConnectedContour>(Cvx::MakeObject<CConnectedContour>())
        .Fails();
    Row<Segment>(10)
        .With<ConnectedContour>(Cvx::MakeObject<CConnectedContour>())
        .With<ConnectedContour>(ringWhole)
        .Fails();
    Row<Segment>(11).With<SingleContourPart>(nullptr).With<SingleContourPart>(barSide).Fails();

    // The segment runs at 45 degrees. Wanted at -135 it is turned round, and wanted at 45 it stays
    // as it is.
    Row<Segment>(13).With<Segment>(S(1, 2, 3, 4)).With<Direction>(-135).Gives(S(3, 4, 1, 2));
    Row<Segment>(13).With<Segment>(S(1, 2, 3, 4)).With<Direction>(45).Gives(S(1, 2, 3, 4));
    Row<Segment>(13).With<Segment>(S(5, 0, 0, 0)).With<Direction>(0).Gives(S(0, 0, 5, 0));
    // A segment without length has no direction to compare with the wanted one.
    Row<Segment>(13).With<Segment>(S(1, 1, 1, 1)).With<Direction>(0).Fails();
    // Rows 16 to 19 give the left, right, top and bottom side, each from its smaller coordinate to
    // its larger.
    Row<Segment>(16).With<Rectangle>(R(1, 2, 3, 4)).Gives(S(1, 2, 1, 4));
    Row<Segment>(17).With<Rectangle>(R(1, 2, 3, 4)).Gives(S(3, 2, 3, 4));
    Row<Segment>(18).With<Rectangle>(R(1, 2, 3, 4)).Gives(S(1, 2, 3, 2));
    Row<Segment>(19).With<Rectangle>(R(1, 2, 3, 4)).Gives(S(1, 4, 3, 4));
    Row<Segment>(20).With<ConnectedContour>(ringWhole).Gives(ring.GetDiameter());
    Row<Segment>(20).With<ConnectedContour>(nullptr).Fails();
    Row<Segment>(20).With<ConnectedContour>(Cvx::MakeObject<CConnectedContour>()).Fails();

    // The sides of the context's box of ink, grown by a pixel, and of an image's frame.
    const CImageRect inkBox = context.Tools().ImageRect();
    // The ink spans 10 to 21 and 20 to 27, and one pixel more on each side gives 9 to 22 and 19 to
    // 28. The image rows further down use the frame without this margin.
    EXPECT_EQ(inkBox, R(9, 19, 22, 28));
    Row<Segment>(21).With<Context>(&context).Gives(inkBox.LeftSide());
    Row<Segment>(22).With<Context>(&context).Gives(inkBox.RightSide());
    Row<Segment>(23).With<Context>(&context).Gives(inkBox.TopSide());
    Row<Segment>(24).With<Context>(&context).Gives(inkBox.BottomSide());
    Row<Segment>(25).With<Image>(image).Gives(S(10, 20, 10, 27));
    Row<Segment>(26).With<Image>(image).Gives(S(21, 20, 21, 27));
    Row<Segment>(27).With<Image>(image).Gives(S(10, 20, 21, 20));
    Row<Segment>(28).With<Image>(image).Gives(S(10, 27, 21, 27));
    Row<Segment>(25).With<Image>(nullptr).Fails();

    ExpectEveryRowRan(SegmentRows);
}

TEST_F(GeometryRowsTest, Vectors) {
    // A vector keeps 70000, where a point made from the same coordinates would keep 4464.
    Row<Vector>(0).With<XCoordinate>(70000).With<YCoordinate>(-4).Gives(V(70000, -4));
    // 1 + INT32_MAX wraps to INT32_MIN instead of ending the rule.
    Row<Vector>(1).With<Vector>(V(1, 2)).With<Vector>(V(INT32_MAX, -3)).Gives(V(INT32_MIN, -1));
    Row<Vector>(2).With<Vector>(V(1, 2)).With<Vector>(V(3, -3)).Gives(V(-2, 5));
    Row<Vector>(3).With<Vector>(V(1, -2)).Gives(V(-1, 2));
    // Components are rounded with halves going upwards: 1.5 gives 2 and -1.5 gives -1, so scaling
    // a vector and its negative may give results of different size.
    Row<Vector>(4).With<Vector>(V(3, -3)).With<Number>(512_fx).Gives(V(2, -1));
    Row<Vector>(5).With<Number>(512_fx).With<Vector>(V(3, -3)).Gives(V(2, -1));
    // 1 / 3 rounds to 0, so a short vector can lose its length here, and with it its direction.
    Row<Vector>(6).With<Vector>(V(1, 1)).With<Number>(3072_fx).Gives(V(0, 0));
    Row<Vector>(6).With<Vector>(V(1, 1)).With<Number>(512_fx).Gives(V(2, 2));
    Row<Vector>(6).With<Vector>(V(-3, 6)).With<Number>(2048_fx).Gives(V(-1, 3));
    // A zero divisor fails the rule check, as every other quotient does.
    Row<Vector>(6).With<Vector>(V(1, 1)).With<Number>(0_fx).Fails();

    ExpectEveryRowRan(VectorRows);
}

TEST_F(GeometryRowsTest, Rectangles) {
    Row<Rectangle>(0).With<Point>(P(5, 5)).With<Point>(P(5, 5)).Gives(R(5, 5, 5, 5));
    // The first point must not lie right of or below the second; the corners are not swapped.
    // Equal points give a rectangle of one pixel.
    Row<Rectangle>(0).With<Point>(P(5, 5)).With<Point>(P(4, 9)).Fails();
    Row<Rectangle>(0).With<Point>(NoPoint).With<Point>(P(4, 9)).Fails();
    Row<Rectangle>(1)
        .With<Point>(P(10, 10))
        .With<Length>(0_fx)
        .With<Length>(0_fx)
        .With<Length>(0_fx)
        .With<Length>(0_fx)
        .Gives(R(10, 10, 10, 10));
    // The lengths are offsets of the right, left, bottom and top edge, in this order: 10 + 2, 10 -
    // 1, 10 + 3, and 10 - 0.5, where -0.5 rounds up to 0 and leaves the top at 10.
    Row<Rectangle>(1)
        .With<Point>(P(10, 10))
        .With<Length>(2048_fx)
        .With<Length>(F(-1024))
        .With<Length>(3072_fx)
        .With<Length>(F(-512))
        .Gives(R(9, 10, 12, 13));
    // The left offset is one raw step larger than the right one. Both would round to 0, so the
    // failure shows that the order is tested before rounding.
    Row<Rectangle>(1)
        .With<Point>(P(10, 10))
        .With<Length>(0_fx)
        .With<Length>(1_fx)
        .With<Length>(0_fx)
        .With<Length>(0_fx)
        .Fails();
    // The offsets are rounded separately: -1.5 gives -1 and 1.5 gives 2, so the rectangle reaches
    // 1 pixel back and 2 forward. Even a tiny negative length ends the rule.
    Row<Rectangle>(2).With<Point>(P(10, 10)).With<Length>(1536_fx).With<Length>(1536_fx).Gives(R(9, 9, 12, 12));
    Row<Rectangle>(2).With<Point>(P(10, 10)).With<Length>(1536_fx).With<Length>(F(-1)).Fails();
    Row<Rectangle>(3).With<Point>(P(10, 10)).With<Length>(1536_fx).Gives(R(9, 9, 12, 12));
    Row<Rectangle>(3).With<Point>(NoPoint).With<Length>(1536_fx).Fails();
    // Operands come as left, top, right, bottom. A left edge of -32768 ends the rule, since it
    // marks an undefined point.
    Row<Rectangle>(4).With<XCoordinate>(1).With<YCoordinate>(2).With<XCoordinate>(3).With<YCoordinate>(4).Gives(
        R(1, 2, 3, 4));
    Row<Rectangle>(4).With<XCoordinate>(-32768).With<YCoordinate>(2).With<XCoordinate>(3).With<YCoordinate>(4).Fails();
    Row<Rectangle>(4).With<XCoordinate>(4).With<YCoordinate>(2).With<XCoordinate>(3).With<YCoordinate>(4).Fails();
    // The order is that of the coordinates as they come, not of what 16 bits keep of them.
    Row<Rectangle>(4).With<XCoordinate>(40000).With<YCoordinate>(2).With<XCoordinate>(0).With<YCoordinate>(4).Fails();
    // 40000 is larger than 0, so the test of the order passes, and then 16 bits keep 40000 - 65536
    // = -25536. The rectangle comes out with its right edge left of its left one.
    Row<Rectangle>(4).With<XCoordinate>(0).With<YCoordinate>(2).With<XCoordinate>(40000).With<YCoordinate>(4).Gives(
        R(0, 2, -25536, 4));
    // The box has to sort the coordinates itself, as the segment runs from right to left.
    for (const int row : {5, 15})
        Row<Rectangle>(row).With<Segment>(S(5, 7, 2, 9)).Gives(R(2, 7, 5, 9));
    Row<Rectangle>(6).With<Vector>(V(1, 2)).With<Rectangle>(R(1, 2, 3, 4)).Gives(R(2, 4, 4, 6));
    Row<Rectangle>(7).With<Rectangle>(R(1, 2, 3, 4)).With<Vector>(V(1, 2)).Gives(R(2, 4, 4, 6));
    Row<Rectangle>(8).With<Rectangle>(R(1, 2, 3, 4)).With<Vector>(V(1, 2)).Gives(R(0, 0, 2, 2));
    // Moving the empty rectangle wraps its left and top from 32767 to -32768 and takes right and
    // bottom to -32767. It is no longer empty, and the row does not stop this.
    Row<Rectangle>(7).With<Rectangle>(Empty).With<Vector>(V(1, 1)).Gives(R(-32768, -32768, -32767, -32767));
    // The empty rectangle adds nothing to a union, and a union of empty ones stays empty. The
    // longer rows below have it in the middle and in third place.
    Row<Rectangle>(9).With<Rectangle>(Empty).With<Rectangle>(R(1, 2, 3, 4)).Gives(R(1, 2, 3, 4));
    Row<Rectangle>(9).With<Rectangle>(Empty).With<Rectangle>(Empty).Gives(Empty);
    Row<Rectangle>(10)
        .With<Rectangle>(R(1, 2, 3, 4))
        .With<Rectangle>(Empty)
        .With<Rectangle>(R(0, 5, 1, 6))
        .Gives(R(0, 2, 3, 6));
    Row<Rectangle>(11)
        .With<Rectangle>(R(1, 2, 3, 4))
        .With<Rectangle>(R(0, 5, 1, 6))
        .With<Rectangle>(Empty)
        .With<Rectangle>(R(-1, 3, 0, 3))
        .Gives(R(-1, 2, 3, 6));
    Row<Rectangle>(12).With<Point>(P(10, 10)).With<XCoordinate>(2).With<YCoordinate>(3).Gives(R(8, 7, 12, 13));
    // A negative half width is not tested, so the edges cross: 10 + 2 on the left and 10 - 2 on
    // the right.
    Row<Rectangle>(12).With<Point>(P(10, 10)).With<XCoordinate>(-2).With<YCoordinate>(3).Gives(R(12, 7, 8, 13));
    Row<Rectangle>(12).With<Point>(NoPoint).With<XCoordinate>(2).With<YCoordinate>(3).Fails();
    Row<Rectangle>(14).With<Point>(P(3, 4)).Gives(R(3, 4, 3, 4));
    Row<Rectangle>(16)
        .With<Rectangle>(R(1, 2, 11, 22))
        .With<Number>(0_fx)
        .With<Number>(0_fx)
        .With<Number>(1024_fx)
        .With<Number>(1024_fx)
        .Gives(R(1, 2, 11, 22));
    // The fractions are for left, top, right and bottom. Left is 1 + 0.75 * 10 = 8.5 and gives 9,
    // top is 2 + 0.5 * 20 = 12, right is 3.5 and gives 4, and bottom stays at 2.
    Row<Rectangle>(16)
        .With<Rectangle>(R(1, 2, 11, 22))
        .With<Number>(768_fx)
        .With<Number>(512_fx)
        .With<Number>(256_fx)
        .With<Number>(0_fx)
        .Gives(R(9, 12, 4, 2));  // not reordered
    // Halves of an even number of columns do not overlap: 0 to 9 splits into 0 to 4 and 5 to 9.
    Row<Rectangle>(17).With<Rectangle>(R(0, 0, 9, 9)).Gives(R(0, 0, 4, 9));
    Row<Rectangle>(18).With<Rectangle>(R(0, 0, 9, 9)).Gives(R(5, 0, 9, 9));
    Row<Rectangle>(19).With<Rectangle>(R(0, 0, 9, 9)).Gives(R(0, 0, 9, 4));
    Row<Rectangle>(20).With<Rectangle>(R(0, 0, 9, 9)).Gives(R(0, 5, 9, 9));
    // With an odd number of columns, 0 to 10, both halves contain the middle column 5.
    Row<Rectangle>(17).With<Rectangle>(R(0, 0, 10, 10)).Gives(R(0, 0, 5, 10));
    Row<Rectangle>(18).With<Rectangle>(R(0, 0, 10, 10)).Gives(R(5, 0, 10, 10));
    Row<Rectangle>(23).With<ContourPart>(stretch).Gives(stretch->BoundingRect());
    Row<Rectangle>(23).With<ContourPart>(nullptr).Fails();
    // The ring's pixels span 10 to 15 and 20 to 25; its contour box lies one pixel further out.
    Row<Rectangle>(24).With<ConnectedContour>(ringWhole).Gives(R(9, 19, 16, 26));
    // The hole's white pixels span 12 to 13 and 22 to 23, so its box, one pixel further out, runs
    // through the ink around it.
    Row<Rectangle>(24).With<ConnectedContour>(Cvx::MakeObject<CConnectedContour>(hole)).Gives(R(11, 21, 14, 24));
    // The context row gives the ink's box with its margin and the image row the plain frame, so
    // the two differ although the image is the same.
    Row<Rectangle>(25).With<Context>(&context).Gives(R(9, 19, 22, 28));
    Row<Rectangle>(26).With<Image>(image).Gives(R(10, 20, 21, 27));
    Row<Rectangle>(26).With<Image>(image->CreateEmptyLike()).Gives(Empty);
    Row<Rectangle>(26).With<Image>(nullptr).Fails();

    ExpectEveryRowRan(RectangleRows);
}

/// Two values of a contour part type hold the same pixels.
template <class T>
void ExpectSamePart(const Cvx::CPtr<T>& actual, const T& expected) {
    // A null handle leaves this function at once, before it is read from below. The test that
    // called it goes on.
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->HasContour(), expected.HasContour());
    // Undefined parts are equal once both lack a contour; their box and length are not asked for.
    if (expected.HasContour()) {
        EXPECT_EQ(actual->BoundingRect(), expected.BoundingRect());
        EXPECT_EQ(actual->Length(), expected.Length());
    }
    // A set may span several contours, so its counts are compared in place of a single contour.
    if constexpr (std::is_same_v<T, CMultipleContourParts>) {
        EXPECT_EQ(actual->Contours().size(), expected.Contours().size());
        EXPECT_EQ(actual->Parts().size(), expected.Parts().size());
    } else if (expected.HasContour()) {
        // Compares addresses: a part refers to a contour of the image, and an equal contour
        // elsewhere would not do.
        EXPECT_EQ(&actual->Contour(), &expected.Contour());
    }
    if constexpr (std::is_same_v<T, CSingleContourPart>) {
        if (expected.HasContour()) {
            EXPECT_EQ(actual->StartIndex(), expected.StartIndex());
            EXPECT_EQ(actual->EndIndex(), expected.EndIndex());
        }
    }
}

TEST_F(GeometryRowsTest, ContourPixels) {
    // Right of and below the ink, whose last pixel is (21, 27).
    const CImagePoint far = P(30, 30);
    Row<ContourPixel>(0).Gives(CContourPixel());
    Row<ContourPixel>(1).Gives(CContourPixel());
    Row<ContourPixel>(2).With<Point>(far).With<ContourPart>(all).Gives(all->NearestPixel(far));
    Row<ContourPixel>(8).With<ContourPart>(all).With<Point>(far).Gives(all->NearestPixel(far));
    // The index must belong to the bar's contour: the bar's pixel at that index has to be the
    // point that was found.
    EXPECT_TRUE(bar.Pixels()[all->NearestPixel(far).Index()] == all->NearestPixel(far).Point());

    const int count = ring.PixelCount();
    const CContourPixel last{ring, count - 1}, first{ring, 0};
    Row<ContourPixel>(4).With<ContourPixel>(pixel).With<Integer>(0).Gives(pixel);
    // Steps go round the contour, so a full round ends at the same pixel, and a step from the last
    // pixel reaches index 0. One round and one step from there, count + 1, gives the same.
    Row<ContourPixel>(4).With<ContourPixel>(pixel).With<Integer>(count).Gives(pixel);
    Row<ContourPixel>(4).With<ContourPixel>(last).With<Integer>(1).Gives(first);
    Row<ContourPixel>(4).With<ContourPixel>(last).With<Integer>(count + 1).Gives(first);
    // Row 5 steps backwards: from index 0 to the last pixel, and with -1 forwards to index 1.
    Row<ContourPixel>(5).With<ContourPixel>(first).With<Integer>(1).Gives(last);
    Row<ContourPixel>(5).With<ContourPixel>(first).With<Integer>(-1).Gives(CContourPixel(ring, 1));
    for (const int row : {4, 5})
        Row<ContourPixel>(row).With<ContourPixel>(CContourPixel()).With<Integer>(1).Fails();

    Row<ContourPixel>(9).With<ContourPart>(all).With<Point>(far).With<Direction>(90).Gives(
        all->NearestPixelWithDirection(far, 90));
    // A white pixel inside the hole, so the search in a direction starts outside the ink.
    const CImagePoint inHole = P(12, 22);
    Row<ContourPixel>(10).With<ContourPart>(all).With<Point>(inHole).With<Direction>(0).Gives(
        all->PixelTowards(inHole, 0));
    Row<ContourPixel>(11).With<ContourPart>(all).With<Point>(far).With<Direction>(-180).With<Direction>(-90).Gives(
        all->PixelInSector(far, -180, -90));
    Row<ContourPixel>(12).With<ContourPart>(ringWhole).With<Direction>(45).Gives(ringWhole->ExtremePixel(45));
    Row<ContourPixel>(13)
        .With<ContourPart>(all)
        .With<Direction>(0)
        .With<Rectangle>(R(10, 20, 16, 27))
        .Gives(all->ExtremePixelInRect(0, R(10, 20, 16, 27)));
    Row<ContourPixel>(12).With<ContourPart>(nullptr).With<Direction>(0).Fails();
    Row<ContourPixel>(14).With<SingleContourPart>(stretch).Gives(CContourPixel(ring, 2));
    Row<ContourPixel>(15).With<SingleContourPart>(stretch).Gives(CContourPixel(ring, 9));
    // A stretch that starts and ends at the same index still has a start pixel.
    Row<ContourPixel>(14)
        .With<SingleContourPart>(Cvx::MakeObject<CSingleContourPart>(ring, 4, 4))
        .Gives(CContourPixel(ring, 4));
    Row<ContourPixel>(15).With<SingleContourPart>(nullptr).Fails();
    Row<ContourPixel>(16).With<SingleContourPart>(stretch).With<Direction>(90).Gives(
        stretch->ConcavityPixel(90, Bend::Left));
    Row<ContourPixel>(17).With<SingleContourPart>(stretch).With<Direction>(90).Gives(
        stretch->ConcavityPixel(90, Bend::Right));

    const CRasterAndContourTools& tools = context.Tools();
    const CImagePoint inInk = P(20, 23);
    // The ray starts in the hole and runs left; the level line starts left of the image at row 21
    // and runs right, through the ring's ink.
    const CImageLine ray{P(12, 22), 180}, level{P(0, 21), 0};
    Row<ContourPixel>(18).With<Context>(&context).With<Point>(inInk).With<Direction>(0).Gives(
        tools.ContourPixelNear(inInk, 0));
    // Makes sure that the comparison above was not between two undefined pixels. The ray to the
    // ink is guarded in the same way below.
    EXPECT_TRUE(tools.ContourPixelNear(inInk, 0).IsDefined());
    Row<ContourPixel>(19).With<Context>(&context).With<Point>(inInk).With<Direction>(0).With<Direction>(90).Gives(
        tools.NearestContourPixelInSector(inInk, 0, 90));
    Row<ContourPixel>(20).With<Context>(&context).With<Line>(ray).Gives(tools.CastRayOutOfInk(ray));
    Row<ContourPixel>(21).With<Context>(&context).With<Line>(level).Gives(tools.CastRayToInk(level));
    EXPECT_TRUE(tools.CastRayToInk(level).IsDefined());
    Row<ContourPixel>(22).With<Context>(&context).With<Direction>(-45).Gives(tools.ExtremePixelInImage(-45));
    Row<ContourPixel>(23)
        .With<Context>(&context)
        .With<Rectangle>(R(18, 20, 25, 30))
        .With<Direction>(90)
        .Gives(tools.ExtremePixel(R(18, 20, 25, 30), 90));
    Row<ContourPixel>(18).With<Context>(nullptr).With<Point>(inInk).With<Direction>(0).Fails();

    // The image rows search the outer contours alone, so the expected values must come from this
    // set and not from the fixture's set of all contours, which has the hole in it.
    const CMultipleContourParts outer = image->OuterContours();
    Row<ContourPixel>(24).With<Image>(image).With<Point>(far).Gives(outer.NearestPixel(far));
    // Starts left of the image, so the first contour met to the right is an outer one.
    Row<ContourPixel>(25).With<Image>(image).With<Point>(P(0, 23)).With<Direction>(0).Gives(
        outer.PixelTowards(P(0, 23), 0));
    Row<ContourPixel>(26).With<Image>(image).With<Point>(far).With<Direction>(-180).With<Direction>(-90).Gives(
        outer.PixelInSector(far, -180, -90));
    Row<ContourPixel>(27).With<Image>(image).With<Line>(ray).Gives(tools.CastRayOutOfInk(ray));
    Row<ContourPixel>(28).With<Image>(image).With<Line>(level).Gives(tools.CastRayToInk(level));
    Row<ContourPixel>(29).With<Image>(image).With<Direction>(-45).Gives(tools.ExtremePixelInImage(-45));
    Row<ContourPixel>(30)
        .With<Image>(image)
        .With<Rectangle>(R(18, 20, 25, 30))
        .With<Direction>(90)
        .Gives(tools.ExtremePixel(R(18, 20, 25, 30), 90));
    Row<ContourPixel>(24).With<Image>(nullptr).With<Point>(far).Fails();
    // An image without ink has no outer contours to search, and the rule ends there as on the set of them.
    const ImageRef blank = image->CreateEmptyLike();
    Row<ContourPixel>(24).With<Image>(blank).With<Point>(far).Fails();
    Row<ContourPixel>(25).With<Image>(blank).With<Point>(far).With<Direction>(0).Fails();
    Row<ContourPixel>(26).With<Image>(blank).With<Point>(far).With<Direction>(-180).With<Direction>(-90).Fails();
    Row<MultipleContourParts>(8).With<Image>(blank).Fails();

    const CImageArc arc = CImageArc::FromPart(image, *stretch);
    Row<ContourPixel>(31).With<Arc>(arc).Gives(arc.start);
    Row<ContourPixel>(32).With<Arc>(arc).Gives(arc.end);
    // The undefined arc has an undefined start, which the row hands on instead of ending the rule.
    Row<ContourPixel>(31).With<Arc>(CImageArc()).Gives(CContourPixel());

    ExpectEveryRowRan(ContourPixelRows);
}

TEST_F(GeometryRowsTest, ContourParts) {
    // Seen as a general part, a value is the very same object.
    Row<ContourPart>(1).With<SingleContourPart>(stretch).Gives(stretch);
    Row<ContourPart>(2).With<ConnectedContour>(ringWhole).Gives(ringWhole);
    Row<ContourPart>(3).With<MultipleContourParts>(all).Gives(all);

    // Builds a set with one stretch on the bar and one on the ring, so that longest, topmost and
    // bottommost have more than one part to choose from.
    CMultipleContourParts stretches = CMultipleContourParts::FromPart(*barSide);
    stretches.MergePart(*stretch);
    const Set parts = Cvx::MakeObject<CMultipleContourParts>(stretches);
    const Set none = Cvx::MakeObject<CMultipleContourParts>();
    // Compares by contour and indexes and not by handle, so the row may give an object of its own.
    const auto stretchOf = [&](int row, const Set& set, const CSingleContourPart& expected) {
        Row<SingleContourPart>(row).With<MultipleContourParts>(set).Satisfies(
            [&](const Stretch& part) { ExpectSamePart(part, expected); });
    };
    stretchOf(3, parts, stretches.LongestPart());
    stretchOf(4, parts, stretches.TopmostPart());
    stretchOf(5, parts, stretches.BottommostPart());
    // An empty set gives an undefined part and the rule goes on; a null set ends it.
    for (const int row : {3, 4, 5}) {
        stretchOf(row, none, CSingleContourPart());
        Row<SingleContourPart>(row).With<MultipleContourParts>(nullptr).Fails();
    }
    const auto between = [&](const CContourPixel& a, const CContourPixel& b, const CSingleContourPart& expected) {
        Row<SingleContourPart>(6).With<ContourPixel>(a).With<ContourPixel>(b).Satisfies(
            [&](const Stretch& part) { ExpectSamePart(part, expected); });
    };
    // From index 10 to 5 the part runs on past the contour's last pixel and round to 5; the
    // indexes are not swapped.
    between(CContourPixel(ring, 10), CContourPixel(ring, 5), CSingleContourPart(ring, 10, 5));  // round the end
    // Neither one pixel with itself nor pixels of two contours make a part: the row gives an
    // undefined one, without an error.
    between(pixel, pixel, CSingleContourPart());
    between(pixel, CContourPixel(bar, 3), CSingleContourPart());
    const CImageArc arc = CImageArc::FromPart(image, *stretch);
    // The arc's own handles, not copies of their parts.
    Row<SingleContourPart>(7).With<Arc>(arc).Satisfies([&](const Stretch& part) { EXPECT_EQ(part, arc.side1.part); });
    // Rows 7 and 8 take side 1 and side 2 in this order, unlike the angle and direction rows.
    Row<SingleContourPart>(8).With<Arc>(arc).Satisfies([&](const Stretch& part) { EXPECT_EQ(part, arc.side2.part); });
    for (const int row : {7, 8})  // the sides of the undefined arc are not even undefined parts
        Row<SingleContourPart>(row).With<Arc>(CImageArc()).Satisfies([](const Stretch& part) {
            EXPECT_EQ(part, nullptr);
        });
    // Seeing a null part as a general one keeps it null. The rule ends later, when a row needs the
    // part, as row 73 of the boolean table does.
    Row<ContourPart>(1).With<SingleContourPart>(nullptr).Satisfies([](const Part& part) { EXPECT_EQ(part, nullptr); });
    Row<Boolean>(73).With<ContourPart>(nullptr).Fails();

    // The counterpart of the stretch check above, for rows that choose a whole contour from a set.
    const auto wholeOf = [&](int row, const Set& set, const CConnectedContour& expected) {
        Row<ConnectedContour>(row).With<MultipleContourParts>(set).Satisfies(
            [&](const Whole& contour) { ExpectSamePart(contour, expected); });
    };
    for (const int row : {0, 1})
        Row<ConnectedContour>(row).Satisfies(
            [](const Whole& contour) { ExpectSamePart(contour, CConnectedContour()); });
    wholeOf(5, all, all->LargestContour());
    wholeOf(6, all, all->LargestAreaContour());
    wholeOf(7, all, all->TopmostContour());
    wholeOf(8, all, all->BottommostContour());
    wholeOf(9, all, all->LeftmostContour());
    wholeOf(10, all, all->RightmostContour());
    // The bar starts at 20 and ends at 21, further right than the ring. Ring and bar both start at
    // row 20, so the next line settles the tie by the order in the set.
    EXPECT_EQ(&all->RightmostContour().Contour(), &bar);
    EXPECT_EQ(&all->TopmostContour().Contour(), &ring);  // the first of those level with it
    for (const int row : {5, 6, 7, 8, 9, 10}) {
        wholeOf(row, none, CConnectedContour());
        Row<ConnectedContour>(row).With<MultipleContourParts>(nullptr).Fails();
    }
    Row<ConnectedContour>(11).With<ContourPixel>(pixel).Satisfies(
        [&](const Whole& contour) { ExpectSamePart(contour, CConnectedContour(ring)); });
    Row<ConnectedContour>(11).With<ContourPixel>(CContourPixel()).Fails();
    // The rectangle covers the ring with its hole, and the row gives the hole. In the next run it
    // starts at x = 13 and cuts through the hole, whose white pixels start at 12, and the result
    // is undefined.
    Row<ConnectedContour>(12)
        .With<Context>(&context)
        .With<ConnectedContour>(ringWhole)
        .With<Rectangle>(R(10, 20, 15, 25))
        .Satisfies([&](const Whole& contour) { ExpectSamePart(contour, CConnectedContour(hole)); });
    Row<ConnectedContour>(12)
        .With<Context>(&context)
        .With<ConnectedContour>(ringWhole)
        .With<Rectangle>(R(13, 20, 15, 25))
        .Satisfies([&](const Whole& contour) { ExpectSamePart(contour, CConnectedContour()); });
    Row<ConnectedContour>(12)
        .With<Context>(&context)
        .With<ConnectedContour>(Cvx::MakeObject<CConnectedContour>())
        .With<Rectangle>(R(10, 20, 15, 25))
        .Fails();
    Row<ConnectedContour>(12)
        .With<Context>(nullptr)
        .With<ConnectedContour>(ringWhole)
        .With<Rectangle>(R(10, 20, 15, 25))
        .Fails();

    // The callback keeps a reference to the expected set, often a temporary. It is good until the
    // end of the statement that made it, so the result must be passed on at once and not stored.
    const auto setOf = [&](const CMultipleContourParts& expected) {
        return [&expected](const Set& set) { ExpectSamePart(set, expected); };
    };
    Row<MultipleContourParts>(1).With<ConnectedContour>(ringWhole).Satisfies(setOf(ringWhole->HolesAsSet()));
    // The bar has no hole, and the row gives an empty set for it, not an error.
    Row<MultipleContourParts>(1).With<ConnectedContour>(barWhole).Satisfies(setOf(CMultipleContourParts()));
    Row<MultipleContourParts>(4).With<ConnectedContour>(barWhole).Satisfies(
        setOf(CMultipleContourParts::FromPartSecond(*barWhole)));
    Row<MultipleContourParts>(4).With<ConnectedContour>(Cvx::MakeObject<CConnectedContour>()).Fails();
    Row<MultipleContourParts>(5).With<SingleContourPart>(stretch).Satisfies(
        setOf(CMultipleContourParts::FromPart(*stretch)));
    Row<MultipleContourParts>(5).With<SingleContourPart>(Cvx::MakeObject<CSingleContourPart>()).Fails();
    Row<MultipleContourParts>(6).With<ConnectedContour>(barWhole).Satisfies(setOf(ContoursWithoutContourOf(*barWhole)));
    Row<MultipleContourParts>(6).With<ConnectedContour>(Cvx::MakeObject<CConnectedContour>()).Fails();
    Row<MultipleContourParts>(7).With<SingleContourPart>(stretch).Satisfies(setOf(ContoursWithoutPart(*stretch)));
    Row<MultipleContourParts>(7).With<SingleContourPart>(Cvx::MakeObject<CSingleContourPart>()).Fails();
    Row<MultipleContourParts>(8).With<Image>(image).Satisfies(setOf(image->OuterContours()));
    Row<MultipleContourParts>(9).With<Image>(image).Satisfies(setOf(image->AllContours()));
    Row<MultipleContourParts>(10).With<Image>(image).With<SingleContourPart>(stretch).Satisfies(
        setOf(image->ArcsOfContour(*stretch)));
    for (const int row : {8, 9})
        Row<MultipleContourParts>(row).With<Image>(nullptr).Fails();

    // The four tables are checked together here, because their rows are run in turns above. The
    // first one holds just the views of a value as a general part.
    ExpectEveryRowRan(ContourPartRows);
    ExpectEveryRowRan(SingleContourPartRows);
    ExpectEveryRowRan(ConnectedContourRows);
    ExpectEveryRowRan(MultipleContourPartsRows);
}

TEST_F(GeometryRowsTest, ArcsAndSticks) {
    // Keeps a copy of the expected arc, so the callback does not depend on the temporary it was
    // given.
    const auto sameArc = [](const CImageArc& expected) {
        return [expected](const CImageArc& arc) {
            EXPECT_EQ(arc.owner == nullptr, expected.owner == nullptr);
            // Each fitting traces the arc's own ink anew, so only the places can be compared.
            EXPECT_EQ(arc.start.Point(), expected.start.Point());
            EXPECT_EQ(arc.end.Point(), expected.end.Point());
            EXPECT_EQ(arc.thickness, expected.thickness);
            EXPECT_EQ(arc.turn, expected.turn);
        };
    };
    Row<Arc>(0).With<Image>(image).With<SingleContourPart>(stretch).Satisfies(
        sameArc(CImageArc::FromPart(image, *stretch)));
    // An undefined arc would match another one, so the fit must have found something.
    EXPECT_FALSE(CImageArc::FromPart(image, *stretch).IsUndefined());
    const Set hint = Cvx::MakeObject<CMultipleContourParts>(CMultipleContourParts::FromPart(*barSide));
    Row<Arc>(1).With<Image>(image).With<SingleContourPart>(stretch).With<MultipleContourParts>(hint).Satisfies(
        sameArc(CImageArc::FromPartWithHint(image, *stretch, *hint)));
    // The hint cannot be left out by passing null: the rule ends. An arc without a hint has row 0.
    Row<Arc>(1).With<Image>(image).With<SingleContourPart>(stretch).With<MultipleContourParts>(nullptr).Fails();
    Row<Arc>(0).With<Image>(image).With<SingleContourPart>(nullptr).Fails();
    for (const int row : {2, 3})
        Row<Arc>(row).Satisfies([](const CImageArc& arc) { EXPECT_TRUE(arc.IsUndefined()); });

    // The short forms of a stick search, each the same as a search with its parameters spelt out.
    for (const int row : {0, 1})
        Row<Stick>(row).Gives(CImageStick());
    // The first point is the bar's top left pixel and the second a white pixel just left of the
    // bar. Searches with side switched off start from the first.
    const CImagePoint top = P(20, 20), side = P(19, 23);
    // Takes just the fields that a short form sets and leaves the others at their defaults, so a
    // changed default shows up on both sides of the comparison.
    const auto search = [&](CStickExtractionParams params) { return FindStick(image, params); };
    Row<Stick>(3).With<Image>(image).With<Point>(side).Gives(search({.direction = 90, .startPoint = side}));
    Row<Stick>(4).With<Image>(image).With<Point>(side).Gives(search({.direction = 0, .startPoint = side}));
    Row<Stick>(5).With<Image>(image).With<Point>(top).Gives(
        search({.direction = 90, .startPoint = top, .side = false, .end = true}));
    Row<Stick>(6).With<Image>(image).With<Point>(top).Gives(
        search({.direction = 0, .startPoint = top, .side = false, .end = true}));
    Row<Stick>(7).With<Image>(image).With<Point>(side).With<Direction>(80).With<Angle>(15).Gives(
        search({.direction = 80, .dif = 15, .startPoint = side}));
    Row<Stick>(8).With<Image>(image).With<Point>(side).With<Direction>(90).Gives(
        search({.direction = 90, .startPoint = side}));
    // The length 1536 becomes the width 1.5 in pixels, a plain floating number in the parameters.
    Row<Stick>(9).With<Image>(image).With<Point>(top).With<Direction>(90).With<Angle>(5).With<Length>(1536_fx).Gives(
        search({.direction = 90, .dif = 5, .startPoint = top, .side = false, .width = 1.5}));
    Row<Stick>(10).With<Image>(image).With<Point>(top).With<Direction>(90).With<Angle>(5).Gives(
        search({.direction = 90, .dif = 5, .startPoint = top, .side = false, .hf = true}));
    // Shows that the search with an end finds a stick; two undefined sticks would compare equal.
    EXPECT_TRUE(search({.direction = 90, .startPoint = top, .side = false, .end = true}));
    Row<Stick>(3).With<Image>(nullptr).With<Point>(side).Fails();
    // An image without ink gives the undefined stick, and as its source an empty image like the one searched, which
    // the image row hands back.
    const ImageRef blank = image->CreateEmptyLike();
    // Result keeps the stick, which the image row in the loop body then takes as its operand.
    for (const CImageStick& none : {Row<Stick>(3).With<Image>(blank).With<Point>(side).Result(),
                                    Row<Stick>(8).With<Image>(blank).With<Point>(side).With<Direction>(90).Result()}) {
        EXPECT_TRUE(none.IsUndefined());
        Row<Image>(8).With<Stick>(none).Satisfies([&](const ImageRef& source) {
            ASSERT_NE(source, nullptr);
            EXPECT_TRUE(source->IsEmpty());
            EXPECT_NE(source, blank);
            EXPECT_EQ(source->BaseRow(), blank->BaseRow());
        });
    }

    const auto parameters = Row<StickParameters>(0).With<Point>(P(10, 20)).With<Direction>(90).Result();
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->ToText(), u"(10, 20):90, SIDE");
    // A new set of parameters starts with this flag off, which the text form does not show.
    EXPECT_FALSE(parameters->spareFlag);
    Row<Stick>(11)
        .With<Image>(image)
        .With<StickParameters>(parameters)
        .Gives(search({.direction = 90, .startPoint = P(10, 20)}));
    // The parameters are held by a shared handle, so a change made here reaches the next run
    // through the same handle. The second search then starts beside the bar instead of at (10,
    // 20).
    parameters->startPoint = side;
    Row<Stick>(11)
        .With<Image>(image)
        .With<StickParameters>(parameters)
        .Gives(search({.direction = 90, .startPoint = side}));
    Row<Stick>(11).With<Image>(image).With<StickParameters>(nullptr).Fails();

    ExpectEveryRowRan(ArcRows);
    ExpectEveryRowRan(StickRows);
    ExpectEveryRowRan(StickParametersRows);
}

TEST_F(GeometryRowsTest, IntersectionsAndDifferencesAreCutToTheirInk) {
    const CRuleRunScope rule;
    // This name and the one for the bar below hide the fixture's contours; here they are images.
    const ImageRef ring = image->CreateCopy();
    // Clears the bar's pixels but keeps the frame, so this image still has the rectangle of the
    // whole.
    ring->ClearRectInFrame(R(20, 20, 21, 27));
    // The ring alone: 36 pixels less the 4 of its hole are 32.
    const int ringInk = ring->Descriptor().InkTotal();
    // Checks that an image has ink, and then its frame and its amount of ink. The frame is kept by
    // value, since callbacks often get it from a temporary.
    const auto holds = [](CImageRect frame, int ink) {
        return [=](const ImageRef& result) {
            ASSERT_FALSE(result->IsEmpty());
            EXPECT_EQ(result->Rect(), frame);
            EXPECT_EQ(result->Descriptor().InkTotal(), ink);
        };
    };
    const auto isEmpty = [](const ImageRef& nothing) {
        EXPECT_TRUE(nothing->IsEmpty());
        EXPECT_EQ(nothing->Rect(), CImageRect());
    };
    // Both start from a copy of the first image; what is left shrinks to its ink, and no ink left is no image.
    const ImageRef bar = image->CreateCopy();
    // Erasing, unlike clearing, shrinks the frame to the ink that is left, which is the bar, 2 by
    // 8 pixels or 16 in all.
    bar->EraseRect(R(10, 20, 15, 25));
    ASSERT_EQ(bar->Rect(), R(20, 20, 21, 27));
    Row<Image>(1).With<Image>(image).With<Image>(image).Satisfies(isEmpty);
    Row<Image>(1).With<Image>(image).With<Image>(ring).Satisfies(holds(bar->Rect(), 16));
    // Nothing to take away leaves the first image as it was, its frame too.
    Row<Image>(1).With<Image>(ring).With<Image>(image->CreateEmptyLike()).Satisfies(holds(image->Rect(), ringInk));
    Row<Image>(0).With<Image>(image).With<Image>(bar).Satisfies(holds(bar->Rect(), 16));
    // Bar and ring have no pixel in common although the ring's frame covers the bar, so the result
    // depends on ink and not on frames.
    Row<Image>(0).With<Image>(bar).With<Image>(ring).Satisfies(isEmpty);
    Row<Image>(0).With<Image>(ring).With<Image>(image->CreateEmptyLike()).Satisfies(isEmpty);

    // The kept intersection is given again until some image is edited: a difference taken between two requests for
    // it edits an image of its own, and forgets it as an edit of the intersection itself does.
    const ImageRef common = Row<Image>(0).With<Image>(image).With<Image>(ring).Result();
    // The operands are the other way round, and still the very same image comes back.
    Row<Image>(0).With<Image>(ring).With<Image>(image).Gives(common);
    Row<Image>(1).With<Image>(ring).With<Image>(image).Result();
    const ImageRef anew = Row<Image>(0).With<Image>(ring).With<Image>(image).Result();
    // The first intersection is still held here, so a new image cannot have taken over its address
    // and the comparison means what it says.
    EXPECT_NE(anew, common);
    EXPECT_EQ(anew->Descriptor().InkTotal(), ringInk);
    // Edits the kept intersection itself. The next request must not give this damaged image, so
    // its ink is counted again below.
    anew->EraseRect(R(10, 20, 15, 21));
    Row<Image>(0).With<Image>(image).With<Image>(ring).Satisfies([&](const ImageRef& again) {
        EXPECT_NE(again, anew);
        EXPECT_EQ(again->Descriptor().InkTotal(), ringInk);
    });
    Row<Image>(0).With<Image>(image).With<Image>(nullptr).Fails();
    Row<Image>(1).With<Image>(nullptr).With<Image>(image).Fails();
}

/// Runs one statement on an object with one further operand, both read from variables.
template <Qel::Type Object, Qel::Type Operand>
void RunStatement(int index, const Value<Object>& object, Value<Operand> value) {
    // The code is the statement's index and two variable reads, 0 for the object and 1 for the
    // operand, so the pushes below must come in that order. Statements run this way are not noted
    // in the set of rows.
    Qel::CQelCodeBuilder code;
    Qel::CQelProgramState state;
    state.library = &OperationLibrary(OperationLibraryId::First);
    code << static_cast<uint32_t>(index) << VariableRead(Object) << 0u << VariableRead(Operand) << 1u;
    PushVariable(state.variables, object);
    PushVariable(state.variables, std::move(value));
    state.words = code.Words();
    Evaluate<Statement>(state);
    EXPECT_EQ(state.codeOffset, code.Offset()) << "statement " << index;
}

template <Qel::Type Operand>
void RunParameterStatement(int index, const Value<StickParameters>& parameters, Value<Operand> value) {
    RunStatement<StickParameters, Operand>(index, parameters, std::move(value));
}

// The statements on a set hand it their second operand as it is, null or not, and the set fails on a null one only
// when it needs the part: there is nothing to cut or remove from an empty set, but merging or adding has to look.
TEST_F(GeometryRowsTest, SetStatementsLeaveANullOperandToTheSet) {
    // Rows 85 and 84 cut or remove and rows 81 and 82 merge or add. Each kind is tried with both
    // types of part.
    const Set empty = Cvx::MakeObject<CMultipleContourParts>();
    RunStatement<MultipleContourParts, SingleContourPart>(85, empty, nullptr);
    RunStatement<MultipleContourParts, ConnectedContour>(84, empty, nullptr);
    EXPECT_EQ(empty->Count(), 0);
    EXPECT_THROW((RunStatement<MultipleContourParts, SingleContourPart>(81, empty, nullptr)), Cvx::CAssertionFailure);
    EXPECT_THROW((RunStatement<MultipleContourParts, ConnectedContour>(82, empty, nullptr)), Cvx::CAssertionFailure);
    // With parts in the set, even a cut has to look at its operand, so the same null now ends the
    // rule.
    EXPECT_THROW((RunStatement<MultipleContourParts, SingleContourPart>(85, all, nullptr)), Cvx::CAssertionFailure);
    EXPECT_THROW((RunStatement<MultipleContourParts, ConnectedContour>(84, all, nullptr)), Cvx::CAssertionFailure);
    // The failed statements must have left the set as it was: its count still equals that of a new
    // set of the image's contours.
    EXPECT_EQ(all->Count(), CMultipleContourParts(image->AllContours()).Count());
}

// Each setter statement changes its own field: three flags are stated the other way round, and the two shares (along
// the stick at first 0.25, across it 0.66) sit in that order.
TEST_F(GeometryRowsTest, StickParameterStatementsSetTheirOwnField) {
    // Held by a shared handle, so the changes a statement makes to its operand can be seen here
    // afterwards. One object serves all the statements, and a setter that touched an earlier field
    // would go unseen unless that field is checked again.
    const auto k = std::make_shared<CStickExtractionParams>();
    RunParameterStatement<Angle>(135, k, 7);
    EXPECT_EQ(k->dif, 7);
    // The flag is stored negated, so false sets it. Rows 137 and 139 do the same, while row 138
    // stores its operand as it comes.
    RunParameterStatement<Boolean>(136, k, false);
    EXPECT_TRUE(k->end);
    RunParameterStatement<Boolean>(137, k, true);
    EXPECT_FALSE(k->side);
    RunParameterStatement<Boolean>(138, k, true);
    EXPECT_TRUE(k->widerThanHigh);
    RunParameterStatement<Boolean>(139, k, false);
    EXPECT_TRUE(k->hf);
    RunParameterStatement<Length>(140, k, 1536_fx);
    EXPECT_EQ(k->width, 1.5);
    RunParameterStatement<Length>(141, k, 2560_fx);
    EXPECT_EQ(k->height, 2.5);
    RunParameterStatement<Number>(142, k, 512_fx);
    EXPECT_EQ(k->alongThreshold, 0.5);
    // The second share must still have its first value after the first was set; this would catch
    // two setters that are swapped.
    EXPECT_EQ(k->acrossThreshold, 0.66);
    RunParameterStatement<Number>(143, k, 256_fx);
    EXPECT_EQ(k->acrossThreshold, 0.25);
    EXPECT_EQ(k->alongThreshold, 0.5);
    EXPECT_THROW(RunParameterStatement<Boolean>(136, nullptr, true), Cvx::CAssertionFailure);
}

// Rule programs can hand the primitives any number: the extremes must end the rule at worst.
TEST_F(GeometryRowsTest, ExtremeOperandsEndTheRuleAtWorst) {
    // Around the limits of 32 and 16 bits, zero, and one degree beyond a half turn on both sides.
    const int32_t numbers[] = {INT32_MIN, INT32_MIN + 1, -32769, -32768, -181, 0, 181, 32767, 32768, INT32_MAX};
    // The widest rectangle that 16 bits allow, one with its edges crossed, and a single pixel at
    // the ring's lower right corner.
    const CImageRect rects[] = {R(-32768, -32768, 32767, 32767), R(32767, 32767, -32768, -32768), R(15, 25, 15, 25)};
    // The first point stays one off x = -32768, so that it does not count as undefined and its
    // extreme values reach the geometry. The last two lie in the hole and in the bar.
    const CImagePoint points[] = {P(-32767, -32768), P(32767, 32767), P(12, 22), P(20, 23)};
    for (const int32_t n : numbers) {
        SCOPED_TRACE(n);
        const Fixed f = F(n);
        // A plain minus would overflow for INT32_MIN, which is undefined behaviour in the test
        // itself; this one wraps.
        const int32_t minusN = WrapNegate(n);
        Row<Length>(43).With<ContourPart>(all).With<Direction>(n).Ends();
        for (const int row : {45, 50, 51, 52, 55, 56})
            Row<Length>(row).With<SingleContourPart>(stretch).With<Direction>(n).Ends();
        for (const int row : {53, 54})
            Row<Length>(row).With<SingleContourPart>(stretch).With<Length>(f).Ends();
        Row<Length>(60).With<ConnectedContour>(ringWhole).With<Length>(f).Ends();
        // The divisor is the smallest positive length, 1/1024 pixel, which makes the quotient as
        // large as it can get.
        Row<Length>(31).With<Integer>(n).With<Length>(F(1)).Ends();
        Row<Length>(1).With<Vector>(V(n, n)).Ends();
        // Dividing by the raw number -1 includes INT32_MIN / -1, whose true result does not fit a
        // word and which many processors answer with a trap.
        Row<Length>(12).With<Length>(f).With<Number>(F(-1)).Ends();
        Row<Angle>(10).With<Angle>(n).With<Number>(f).Ends();
        Row<Angle>(12).With<Angle>(n).With<Number>(F(-1)).Ends();
        Row<Number>(12).With<Angle>(n).With<Angle>(-1).Ends();
        // The point keeps 16 bits of each number, so n = -32768 gives the undefined x and n =
        // 32768 wraps to it. The segment runs corner to corner, where differences reach 65535.
        Row<Number>(20).With<Point>(P(n, n)).With<Segment>(S(-32768, 32767, 32767, -32768)).Ends();
        Row<Length>(25).With<Point>(P(n, minusN)).With<Segment>(S(32767, 32767, -32767, -32767)).Ends();
        Row<Length>(27).With<Segment>(S(n, n, minusN, n)).With<Segment>(S(32767, -32768, -32768, 32767)).Ends();
        Row<Line>(9).With<SingleContourPart>(stretch).With<Number>(f).Ends();
        Row<Line>(10).With<SingleContourPart>(barSide).With<Number>(f).Ends();
        Row<Vector>(6).With<Vector>(V(n, n)).With<Number>(F(-1)).Ends();
        Row<Point>(24).With<Rectangle>(R(-32768, -32768, 32767, 32767)).With<Number>(f).With<Number>(f).Ends();
        // The four fractions are equal, so the edges fall together or far outside the 16-bit
        // range, from where they have to be cut back.
        Row<Rectangle>(16)
            .With<Rectangle>(rects[0])
            .With<Number>(f)
            .With<Number>(f)
            .With<Number>(f)
            .With<Number>(f)
            .Ends();
        // Searches that start at a point run for each pair of point and number, so that a far
        // start meets an extreme direction.
        for (const CImagePoint point : points) {
            Row<ContourPixel>(9).With<ContourPart>(all).With<Point>(point).With<Direction>(n).Ends();
            Row<ContourPixel>(10).With<ContourPart>(all).With<Point>(point).With<Direction>(n).Ends();
            Row<ContourPixel>(11)
                .With<ContourPart>(all)
                .With<Point>(point)
                .With<Direction>(n)
                .With<Direction>(minusN)
                .Ends();
            Row<ContourPixel>(18).With<Context>(&context).With<Point>(point).With<Direction>(n).Ends();
            Row<ContourPixel>(19)
                .With<Context>(&context)
                .With<Point>(point)
                .With<Direction>(n)
                .With<Direction>(0)
                .Ends();
            Row<ContourPixel>(20).With<Context>(&context).With<Line>({point, n}).Ends();
            Row<ContourPixel>(21).With<Context>(&context).With<Line>({point, n}).Ends();
            Row<ContourPixel>(25).With<Image>(image).With<Point>(point).With<Direction>(n).Ends();
            Row<ContourPixel>(26).With<Image>(image).With<Point>(point).With<Direction>(0).With<Direction>(n).Ends();
            Row<Point>(30).With<Image>(image).With<Point>(point).Ends();
            for (const int row : {3, 4, 5, 6})
                Row<Stick>(row).With<Image>(image).With<Point>(point).Ends();
            Row<Stick>(7).With<Image>(image).With<Point>(point).With<Direction>(n).With<Angle>(n).Ends();
            Row<Stick>(8).With<Image>(image).With<Point>(point).With<Direction>(n).Ends();
            Row<Stick>(9)
                .With<Image>(image)
                .With<Point>(point)
                .With<Direction>(n)
                .With<Angle>(minusN)
                .With<Length>(f)
                .Ends();
            Row<Stick>(10).With<Image>(image).With<Point>(point).With<Direction>(minusN).With<Angle>(n).Ends();
        }
        Row<ContourPixel>(12).With<ContourPart>(all).With<Direction>(n).Ends();
        Row<ContourPixel>(16).With<SingleContourPart>(stretch).With<Direction>(n).Ends();
        Row<ContourPixel>(17).With<SingleContourPart>(stretch).With<Direction>(n).Ends();
        Row<ContourPixel>(22).With<Context>(&context).With<Direction>(n).Ends();
        Row<ContourPixel>(4).With<ContourPixel>(pixel).With<Integer>(n).Ends();
        Row<ContourPixel>(5).With<ContourPixel>(pixel).With<Integer>(n).Ends();
        for (const CImageRect rect : rects) {
            Row<ContourPixel>(13).With<ContourPart>(all).With<Direction>(n).With<Rectangle>(rect).Ends();
            Row<ContourPixel>(23).With<Context>(&context).With<Rectangle>(rect).With<Direction>(n).Ends();
            Row<ContourPixel>(30).With<Image>(image).With<Rectangle>(rect).With<Direction>(n).Ends();
        }
    }
    // These rows take no number, so one run for each rectangle is enough, outside the loop above.
    for (const CImageRect rect : rects) {
        for (const int row : {65, 66, 67})
            Row<Length>(row).With<Context>(&context).With<Rectangle>(rect).Ends();
        Row<Point>(28).With<Context>(&context).With<Rectangle>(rect).Ends();
        Row<ConnectedContour>(12)
            .With<Context>(&context)
            .With<ConnectedContour>(ringWhole)
            .With<Rectangle>(rect)
            .Ends();
    }
}

}  // namespace
}  // namespace Draveth::Testing
