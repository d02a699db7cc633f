/*
 * Checks the building blocks that rules are written with, mostly on drawings small enough to count
 * by hand. A drawing becomes a sample, the sample gives a context, and a run built on that context
 * answers measurements. Rules about a pair of readings instead push features into a vector made
 * from both readings and a context. Further tests build modules from static tables and look at
 * their slots and unit starts, or try the geometry of lines and contours. Registering a module
 * changes a list shared by the whole process, so the tests that register also unregister.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "RuleSamples.h"
#include "classify/contour/ContourPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "platform/corvix/Errors.h"
#include "rules/b/ModuleB.h"
#include "rules/kit/DiffRun.h"
#include "rules/kit/FirstLevelRun.h"
#include "rules/kit/Identity.h"
#include "rules/kit/ResultFlag.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;
using testing::ElementsAre;

// Eight columns by six rows, with a bay four columns wide and four rows deep between two uprights.
// Many expected numbers below are counted from this drawing.
const CTextArt Cup = {
    "##....##",  //
    "##....##",  //
    "##....##",  //
    "##....##",  //
    "########",  //
    "########",
};

// A dot two rows high, one white row and a stem six rows high, so the heights stand as 1 to 3.
const CTextArt DottedStem = {"##", "##", "..", "##", "##", "##", "##", "##", "##"};

TEST(RuleKit, AViewMeasuresFromTheWhiteBorderRoundTheInk) {
    // The offset moves the ink to columns 10 to 17 and rows 20 to 25, so a measure that forgot the
    // origin of the image would show.
    auto context = SampleFromArt(Cup).Context(10, 20);
    const CRuleRun run(context);
    EXPECT_EQ(run.Width(), 9_px);
    EXPECT_EQ(run.RasterWidth(), 8_px);
    EXPECT_EQ(run.Ascent(), 7_px);
    EXPECT_EQ(run.Descent(), -1_px);

    // 512 of 1024 is the middle. The ray comes down through the open bay and meets the floor at
    // column 4, row 4 of the drawing, which is (14, 24) here: four rows below the top of the ink
    // and one above its last row.
    const auto floor = run.HitFromTop(512_fx);
    EXPECT_EQ(floor.Point(), CImagePoint::Make(14, 24));
    EXPECT_EQ(run.FromInkTop(floor), 4_px);
    EXPECT_EQ(run.FromInkBottom(floor), 1_px);
    EXPECT_EQ(run.FromInkLeft(run.ExitFromLeft(307_fx)), 1_px);
    EXPECT_EQ(run.FromInkRight(run.ExitFromRight(307_fx)), 1_px);
    // Angles are in degrees with rows growing downwards, so -90 is up and 90 is down. These two
    // are the top corners, at columns 7 and 0.
    EXPECT_EQ(DeltaX(run.Extreme(-45), run.Extreme(-135)), 7_px);
    EXPECT_EQ(run.Outline(-135, -45).ConcavityDepth(90, Bend::Left), 4_px);
    // The upper three rows hold four black pixels each, 12 in all; the lower three hold 4, 8 and
    // 8, which is 20.
    EXPECT_EQ(run.InkRatio(run.TopHalf(), run.BottomHalf()), IntDivideToFixed(12, 20));
    // The cup is one piece, so its highest and lowest points lie on the same contour and there is
    // nothing detached to return.
    EXPECT_FALSE(DetachedContour(run.Extreme(-90), run.Extreme(90)));
}

TEST(RuleKit, TwinMarksAreTwoLowPiecesOverATallOne) {
    for (const auto& [text, expected] : {std::pair{"ü", true}, {"ö", true}, {"ú", false}, {"u", false}, {"%", false}}) {
        auto context = RenderSample(text).Context();
        const CRuleRun run(context);
        // -100 and -80 both look up, each tilted ten degrees towards its own outer side.
        const auto left = run.Extreme(run.LeftHalf(), -100);
        const auto right = run.Extreme(run.RightHalf(), -80);
        EXPECT_EQ(AreTwinMarks(left, right, run.Extreme(90), run.Height()), expected) << text;
    }
}

TEST(RuleKit, EachKindOfFeatureHasItsScale) {
    // Six pushes, to match the 6 in the rows below. Detached, the dot is a contour of its own;
    // without one, as in the cup, the first measurement already fails.
    const auto rule = [](CDiffRun& run) {
        const auto dot = DetachedContour(run.Extreme(-90), run.Extreme(90));
        run.PushRatio(ContourHeight(dot), ContourHeight(run.ContourAt(90)));
        run.PushNumber(-BoxHeight(dot));
        run.PushNumber(Unmeasured);
        run.PushCount(OtherOuterContours(dot).Count() + 2);
        run.PushFlag(true);
        run.PushAngle(-45);
    };
    auto context = SampleFromArt(DottedStem).Context();
    // The plus turns the lambda, which captures nothing, into a function pointer, and the star
    // gives the function the row refers to. Worked values: the ratio 2 to 6 is 341 in 1024ths,
    // stored times 256; the count is one other contour plus 2, so 3 times 1024; the angle is
    // -45/360 times 1024 times 1024, or -131072.
    EXPECT_THAT(Ask({0, *+rule, 6}, context).features, ElementsAre(341 * 256, -262144, INT32_MIN, 3072, 1024, -131072));

    auto onePiece = SampleFromArt(Cup).Context();
    // The failed check ends the rule but does not escape from it: the answer holds no verdict and
    // no features.
    EXPECT_EQ(Ask({0, *+rule, 6}, onePiece), (CDiffAnswer{RuleEnd::FailedCheck, DiffVerdict::None, {}}));
}

TEST(RuleKit, ADirectionNeedsTwoPlaces) {
    const auto rule = [](CDiffRun& run) {
        run.PushDirection(run.Extreme(-135), run.Extreme(-135));
        run.PushDirection(run.Extreme(-135), run.Extreme(135));
        run.PushDirection(run.Extreme(135), run.Extreme(45));
    };
    auto context = SampleFromArt(Cup).Context(10, 20);
    // A pixel paired with itself has no direction and gives the undefined value. Top left to
    // bottom left points straight down, 90 degrees times 1024; bottom left to bottom right is 0.
    EXPECT_THAT(Ask({0, *+rule, 3}, context).features, ElementsAre(INT32_MIN, 90 * 1024, 0));
}

TEST(RuleKit, StemsAndHolesAreRecognisedByTheirSize) {
    const CTextArt bar(20, "###");
    // The hole is four by four. Both limits are strict: it is taller than 3 but not taller than 4.
    const CTextArt ring = {"######", "#....#", "#....#", "#....#", "#....#", "######"};
    const struct {
        const CTextArt& art;
        bool isStem;
        bool hasHoleTallerThan3;
    } cases[] = {{bar, true, false}, {ring, false, true}, {Cup, false, false}, {DottedStem, true, false}};
    for (const auto& [art, isStem, hasHole] : cases) {
        auto context = SampleFromArt(art).Context();
        const CRuleRun run(context);
        // The contour at the bottom: for the dotted drawing this is the stem without its dot,
        // which is why it passes as a plain stem.
        const auto piece = run.ContourAt(90);
        EXPECT_EQ(run.IsPlainStem(piece), isStem) << art.size() << " rows";
        EXPECT_EQ(HasHoleTallerThan(piece, run.ImageRect(), 3_px), hasHole) << art.size() << " rows";
    }
    auto context = SampleFromArt(ring).Context();
    const CRuleRun run(context);
    EXPECT_FALSE(HasHoleTallerThan(run.ContourAt(90), run.ImageRect(), 4_px));
    EXPECT_TRUE(HasHoleWiderThan(run.ContourAt(90), run.ImageRect(), 3_px));
    // The hole covers rows 1 to 4 and so runs out of the top half; the rectangle limits which
    // holes count, even with a bound of 0.
    EXPECT_FALSE(HasHoleWiderThan(run.ContourAt(90), run.TopHalf(), 0_px));

    // The cup's bay is four columns wide; a dot too small to count as a piece still breaks the outline.
    auto cup = SampleFromArt(Cup).Context();
    EXPECT_EQ(OpeningRatio(CRuleRun(cup).Outline(-135, -45), 90, 1_px), 4_px);
    auto dotted = SampleFromArt(DottedStem).Context();
    EXPECT_FALSE(OpeningRatio(CRuleRun(dotted).Outline(-90, 90), 0, 1_px).IsMeasured());
}

TEST(RuleKit, AMissingStretchIsPushedAsUndefinedButFailsAComparison) {
    auto context = SampleFromArt(Cup).Context();
    const CRuleRun run(context);
    // A default contour pixel is no place, so the stretch that begins there is missing. The same
    // measure over the cup's bay gives 4, since dividing by one pixel leaves the length as it is.
    const CRatio missing = BayRatio(Between(CContourPixel{}, run.Extreme(90)), 90, 1_px);
    const CRatio floor = BayRatio(run.Outline(-135, -45), 90, 1_px);
    EXPECT_EQ(floor, 4_px);
    EXPECT_FALSE(missing.IsMeasured());
    // An explicit conversion to a plain number is allowed and yields the marker for "unmeasured".
    // Comparing and calculating are not, because that marker would act as a real, very small
    // number.
    EXPECT_EQ(static_cast<CFixedNumber>(missing), Unmeasured);
    // Unmeasured would pass the first and fail the second.
    EXPECT_THROW((void)(missing < 1_px), Cvx::CAssertionFailure);
    EXPECT_THROW((void)(2_px > missing), Cvx::CAssertionFailure);
    EXPECT_THROW((void)(floor <= missing), Cvx::CAssertionFailure);
    EXPECT_THROW((void)(missing + 1_px), Cvx::CAssertionFailure);
    EXPECT_THROW((void)(3 * missing), Cvx::CAssertionFailure);
    // Nor may it stand for a number that it is not equal to, or hide in a bound.
    EXPECT_THROW((void)(missing == 0_fx), Cvx::CAssertionFailure);
    EXPECT_THROW((void)(0_fx != missing), Cvx::CAssertionFailure);
    EXPECT_THROW((void)Max(missing, 0_fx), Cvx::CAssertionFailure);
    EXPECT_THROW((void)Min(1_px, missing), Cvx::CAssertionFailure);
    EXPECT_THROW((void)Abs(missing), Cvx::CAssertionFailure);
    CFixedNumber sum = 1_px;
    EXPECT_THROW(sum += missing, Cvx::CAssertionFailure);
    EXPECT_TRUE(floor > 3_px && floor - 1_px == 3_px);

    // The star makes the lambda a plain function, which the row refers to. The stretch begins and
    // ends at the same angle and is therefore missing, yet pushing it lets the rule complete with
    // an undefined feature.
    static constexpr DiffRule& PushMissing =
        *[](CDiffRun& pair) { pair.PushNumber(BayRatio(pair.Outline(90, 90), 90, 1_px)); };
    CRecVariant first, second;
    CDiffFeaturesVector record(first, second, context);
    ASSERT_EQ(TryRule({0, PushMissing, 1}, record), RuleEnd::Completed);
    EXPECT_THAT(record.Features(), ElementsAre(UndefinedFeature));
}

TEST(RuleKit, AnImageWithoutInkIsMeasuredFromTheEmptyRectangle) {
    // No pixel is black, so the offset has nothing to move and the rectangle keeps its inverted
    // start values.
    auto context = SampleFromArt({"...", "..."}).Context(3, 4);
    const CRuleRun run(context);
    ASSERT_TRUE(run.IsEmpty());
    EXPECT_EQ(run.ImageRect(), CImageRect{});
    // The right edge -32768 less the left edge 32767 gives -65535. The middle of the two, -1
    // halved towards zero, is 0, which is also the right edge of the left half.
    EXPECT_EQ(run.Width(), Pixels(-65535));
    EXPECT_EQ(run.Height(), Pixels(-65535));
    EXPECT_EQ(run.Center(), CImagePoint::Make(0, 0));
    EXPECT_EQ(run.LeftHalf(), (CImageRect{32767, 32767, 0, -32768}));
    EXPECT_FALSE(run.Extreme(90));
    EXPECT_FALSE(run.HitFromTop(512_fx));
    EXPECT_EQ(run.PenWidth(), 0_fx);
    // Unlike the width above, this measure insists on ink and fails its check without it.
    EXPECT_THROW(run.RasterWidth(), Cvx::CAssertionFailure);

    // The aspect ratio scales -65535 in 32 bits, as every rule does.
    static constexpr DiffRule& Aspect = *[](CDiffRun& pair) { pair.PushRatio(pair.Height(), pair.Width()); };
    CRecVariant first, second;
    CDiffFeaturesVector record(first, second, context);
    ASSERT_EQ(TryRule({0, Aspect, 1}, record), RuleEnd::Completed);
    // Without overflow, equal height and width would give 1. But -65535 times 1024 times 1024
    // wraps in 32 bits to 1048576, and that divided by -65535 times 1024 comes to 0.
    EXPECT_THAT(record.Features(), ElementsAre(0_fx));
}

TEST(RuleKit, PairMeasuresCompareTheFirstReadingWithTheSecond) {
    const CRasterPatterns raster(u"Normal");
    const COmnifontPatterns omnifont(u"Normal");
    const CContourPatterns contour(u"Normal");
    // The patterns are passed by address, so they are declared before the context and outlive it.
    CCalligraphAnalyzerContext context(SampleFromArt(Cup).Context().TouchImage(), u"Normal",
                                       {.raster = &raster, .omnifont = &omnifont, .contour = &contour});
    // In each pair the weight comes first and the distance second.
    CRecVariant first{.omnifont = {40, 10}, .raster = {30, 10}, .contour = {20, 30}};
    CRecVariant second{.omnifont = {33, 20}, .raster = {35, 20}, .contour = {19, 20}};
    for (const RecVariantFlag block : {RVF_Omnifont, RVF_Raster, RVF_Contour}) {
        first.flags.Set(block);
        second.flags.Set(block);
    }

    const CPairBlock block = Distances + CPairBlock{OmnifontWeight, RasterWeight, ContourWeight, SecondRasterWeight};
    CDiffFeaturesVector record(first, second, context);
    ASSERT_EQ(TryRule({0, block}, record), RuleEnd::Completed);
    // The distances come out as the difference over the smaller one, times 256: (10 - 20) / 10
    // gives -256 and (30 - 20) / 20 gives 128. Weights are plain differences, 40 - 33, 30 - 35 and
    // 20 - 19. The last value is the second reading's own raster weight, 35, with nothing taken
    // from it.
    EXPECT_THAT(record.Features(), ElementsAre(-256_px, -256_px, 128_px, 7_px, -5_px, 1_px, 35_px));
}

// All three distances must point the same way, the first reading's being smaller, for a side to win.
TEST(RuleKit, ThePairIsSettledWhenEveryClassifierFindsTheSameReadingNearer) {
    const CRasterPatterns raster(u"Normal");
    const COmnifontPatterns omnifont(u"Normal");
    const CContourPatterns contour(u"Normal");
    CCalligraphAnalyzerContext context(SampleFromArt(Cup).Context().TouchImage(), u"Normal",
                                       {.raster = &raster, .omnifont = &omnifont, .contour = &contour});
    // The count is pushed only when the distances settle nothing, so the number of features below
    // tells which way the rule went.
    static constexpr DiffRule& Decide = *[](CDiffRun& pair) {
        if (!pair.DecideByDistances())
            pair.PushCount(1);
    };
    static constexpr DiffRule& Agree = *[](CDiffRun& pair) { pair.PushAgreement(); };
    // The weights disagree on purpose: against the farther reading, this one has more omnifont
    // weight (40 to 33) but less raster weight (30 to 35), and it still wins on distances alone.
    const CRecVariant nearer{.omnifont = {40, 10}, .raster = {30, 10}, .contour = {20, 10}};
    const CRecVariant farther{.omnifont = {33, 20}, .raster = {35, 20}, .contour = {19, 20}};
    // Only the contour distance is smaller here, 5 against 10, while the other two are 20 against
    // 10. One dissenting classifier is enough to leave the pair open.
    const CRecVariant contourNearer{.omnifont = {33, 20}, .raster = {35, 20}, .contour = {19, 5}};
    const struct {
        CRecVariant first, second;
        DiffVerdict verdict;
    } cases[] = {
        {nearer, farther, DiffVerdict::FirstWins},  {farther, nearer, DiffVerdict::SecondWins},
        {nearer, contourNearer, DiffVerdict::None}, {contourNearer, nearer, DiffVerdict::None},
        {nearer, nearer, DiffVerdict::None},
    };
    // Copied out of the constant table, because the flags are set on each pair.
    for (auto [first, second, verdict] : cases) {
        for (const RecVariantFlag block : {RVF_Omnifont, RVF_Raster, RVF_Contour}) {
            first.flags.Set(block);
            second.flags.Set(block);
        }
        CDiffFeaturesVector record(first, second, context);
        ASSERT_EQ(TryRule({0, Decide, 1}, record), RuleEnd::Completed);
        EXPECT_EQ(record.Verdict(), verdict);
        EXPECT_EQ(record.Features().size(), verdict == DiffVerdict::None ? 1u : 0u);

        // The same agreement pushed as a feature: set for the first reading, clear for the second, else unmeasured.
        CDiffFeaturesVector flagged(first, second, context);
        ASSERT_EQ(TryRule({0, Agree, 1}, flagged), RuleEnd::Completed);
        const CFixedNumber agreement = verdict == DiffVerdict::FirstWins    ? 1_px
                                       : verdict == DiffVerdict::SecondWins ? 0_px
                                                                            : Unmeasured;
        EXPECT_THAT(flagged.Features(), ElementsAre(agreement));
    }
}

// The blocks as rule descriptions write them: a letter or digit for each measure, and O, R, C for both readings'
// weights of one classifier.
CPairBlock BlockFromLetters(std::string_view letters) {
    // Measures are appended in the order of the letters, and that order is what the test compares.
    // O, R and C add two each, so "436LORC" stands for ten.
    CPairBlock block;
    for (const char letter : letters) {
        switch (letter) {
            case 'L':
                block.Append(OmnifontPairScore);
                break;
            case '9':
                block.Append(OmnifontWeight);
                break;
            case '7':
                block.Append(RasterWeight);
                break;
            case '2':
                block.Append(ContourWeight);
                break;
            case '4':
                block.Append(OmnifontDistance);
                break;
            case '3':
                block.Append(RasterDistance);
                break;
            case '6':
                block.Append(ContourDistance);
                break;
            case '5':
                block.Append(RasterPairDistance);
                break;
            case 'r':
                block.Append(FirstRasterWeight);
                break;
            case 's':
                block.Append(SecondRasterWeight);
                break;
            case 'O':
                block = block + CPairBlock{FirstOmnifontWeight, SecondOmnifontWeight};
                break;
            case 'R':
                block = block + CPairBlock{FirstRasterWeight, SecondRasterWeight};
                break;
            case 'C':
                block = block + CPairBlock{FirstContourWeight, SecondContourWeight};
                break;
            default:
                // This marks the test as failed without leaving the loop, so the remaining letters
                // are still added.
                ADD_FAILURE() << letter;
        }
    }
    return block;
}

TEST(RuleKit, NamedBlocksFollowTheirLetters) {
    const std::pair<CPairBlock, std::string_view> named[] = {
        {Weights, "L972"},
        {Distances, "436"},
        {DistancesThenWeights, "436L972"},
        {WeightsThenDistances, "L972436"},
        {OwnRasterWeights, "L9r2"},
        {DistancesThenOwnRaster, "46L9r2"},
        {OwnRasterThenDistances, "L9r246"},
        {DistancesThenSecondRaster, "46L9s2"},
        {DistancesThenWeightsWithoutContour, "43L97"},
        {RasterAndPairScore, "3L7"},
        {DistancesThenEachWeightWithoutContour, "43LOR"},
        {DistancesThenEachWeight, "436LORC"},
    };
    for (const auto& [block, letters] : named)
        EXPECT_TRUE(std::ranges::equal(block, BlockFromLetters(letters))) << letters;
}

TEST(RuleKit, AModuleOffersEachRowAtItsSlotAndRefusesOneTwice) {
    // A row may hold no function, as slot 3 does. The pair rows are listed as 5 before 4, to show
    // that the slot and not the order in the table decides where a row goes.
    static constexpr CFirstLevelSlot FirstLevel[] = {
        {0, [](CFirstLevelRun&) { return Rejected(); }}, {1, [](CFirstLevelRun&) { return DontKnow(); }}, {3, nullptr}};
    static constexpr CDiffSlot Rows[] = {{5, Weights}, {4, Distances}};
    static constexpr CDiffTable Table = Rows;
    static constexpr const CDiffTable* Tables[] = {&Table};
    // The same table given twice claims slots 4 and 5 a second time, which the constructor
    // refuses.
    EXPECT_THROW(CRuleModule(7, 8, {}, {Tables, Tables}), Cvx::CAssertionFailure);

    CRuleModule module(7, 8, {FirstLevel}, {Tables});
    module.Register();
    const Qel::CQelCompiledNativeCode& code = *Qel::CompiledModules();
    // Taken off the shared list before the local module goes out of scope; its code can still be
    // read here because the module itself is alive.
    module.Unregister();
    // Slots 0, 1, 4 and 5 begin units. Slot 3 has no function and begins none, and the closing
    // entry 8 is the number of slots.
    EXPECT_THAT(code.unitStarts, ElementsAre(0, 1, 4, 5, 8));
    EXPECT_EQ(code.functions[3], nullptr);
    EXPECT_EQ(code.functions[4]->Shape(), Qel::FunctionShape::Differential);

    auto context = SampleFromArt(Cup).Context();
    CStructFirstLevelDecision record;
    static_cast<const IRuleBody*>(code.functions[0])->Decide(context, record);
    EXPECT_EQ(record.State(), StructDecision::Rejected);
    // "Don't know" is written like any decision: a record decided before is the host's fault, and is said.
    EXPECT_THROW(static_cast<const IRuleBody*>(code.functions[1])->Decide(context, record), Cvx::CAssertionFailure);
    CStructFirstLevelDecision fresh;
    static_cast<const IRuleBody*>(code.functions[1])->Decide(context, fresh);
    EXPECT_EQ(fresh.State(), StructDecision::DontKnow);
}

TEST(RuleKit, RowsOfEveryKindStandInOrBeginTheirUnits) {
    static constexpr CDiffSlot Rows[] = {{1, Weights}};
    static constexpr CDiffTable Table = Rows;
    static constexpr const CDiffTable* Tables[] = {&Table};
    // The check fails before the return is reached; the return is there to give the lambda the
    // result type that a score needs.
    static constexpr PairScoreRule& FailingScore =
        *[](CCalligraphAnalyzerContext&, const Cvx::CPtr<CRecognizerImage>&, const Cvx::CPtr<CRecognizerImage>&) {
            Check(false);
            return 5_fx;
        };
    static constexpr PredicateRule& Wide =
        *[](CCalligraphAnalyzerContext& context) { return CRuleRun(context).Width() > 6_px; };
    static constexpr SelectionRule& Select =
        *[](CCalligraphAnalyzerContext& context) { CRuleRun(context).MarkSelected(); };
    static constexpr CUnitSlot Units[] = {{2, EmptyUnitEntry},          {3, FailingScore}, {4, EmptyUnitEntry},
                                          {5, Wide, UnitPlace::Inside}, {6, Select},       {7, CalledDirectly}};
    static constexpr CUnitSlot Clash[] = {{1, EmptyUnitEntry}};
    // Slot 1 already belongs to the pair row, so rows of different kinds may not share a slot
    // either.
    EXPECT_THROW(CRuleModule(7, 8, {}, {Tables}, {Units, Clash}), Cvx::CAssertionFailure);

    const CRuleModule module(7, 9, {}, {Tables}, {Units});
    // Slots 1, 2, 4 and 6 begin units, and 9 closes the index. The score at 3 and the directly
    // called row at 7 stand within the units before them, and so does the predicate at 5, which
    // says so itself.
    EXPECT_THAT(module.UnitStarts(), ElementsAre(1, 2, 4, 6, 9));
    // A row counts as filled even without a function: slots 1 to 7 make seven, though 2, 4 and 7
    // return null below. Slots 0 and 8 have no row at all.
    EXPECT_EQ(module.FilledSlotCount(), 7);
    for (const int slot : {0, 2, 4, 7, 8})
        EXPECT_EQ(module.Function(slot), nullptr) << slot;
    EXPECT_EQ(module.Function(6)->Shape(), Qel::FunctionShape::Helper);

    auto context = SampleFromArt(Cup).Context();
    const auto& predicate = static_cast<const IRuleBody&>(*module.Function(5));
    EXPECT_EQ(predicate.Shape(), Qel::FunctionShape::Predicate);
    // The cup measures 9 in width, which is over the 6 that the rule asks for.
    EXPECT_TRUE(predicate.Test(context));
    const auto& score = static_cast<const IRuleBody&>(*module.Function(3));
    EXPECT_EQ(score.Shape(), Qel::FunctionShape::PairScore);
    // A failed check passes on to whoever asked for the score, as it does from the interpreted score.
    EXPECT_THROW(score.ScorePair(context, context.TouchImage(), context.TouchImage()), Cvx::CAssertionFailure);
}

TEST(RuleKit, AResultFlagStaysSetOnlyWhileEveryStepGoesOn) {
    struct CCase {
        bool answer;
        uint8_t flag;
        bool ends;
        uint8_t flagAfter;
    };
    // A decision answers false, so it always ends the rule.
    for (const CCase c : {CCase{true, 1, false, 1}, CCase{false, 1, true, 0}, CCase{true, 0, true, 0},
                          CCase{false, 0, true, 0}, CCase{true, 7, false, 1}}) {
        uint8_t flag = c.flag;
        // The result says whether the rule ends, while the flag is changed in place. It survives
        // only if it was set and the answer is true, and then becomes exactly 1, as the case
        // starting from 7 shows; a cleared flag is not set again.
        EXPECT_EQ(LatchFlag(c.answer, flag), c.ends) << c.answer << " " << int{c.flag};
        EXPECT_EQ(flag, c.flagAfter);
    }
    // The value has its top bit set, so a detour through a narrower or signed type would risk
    // changing it.
    static_assert(Identity(0x80000001) == 0x80000001);
}

TEST(RuleKit, BothModulesAreOfferedToRuleFiles) {
    ModuleA().Register();
    ModuleB().Register();
    std::vector<std::tuple<uint32_t, size_t, size_t>> listed;
    // The list is linked through next and is read while both modules are on it. The exact match
    // below also fails if some other module was left registered.
    for (const Qel::CQelCompiledNativeCode* module = Qel::CompiledModules(); module != nullptr; module = module->next)
        listed.emplace_back(module->moduleId, module->functions.size(), module->unitStarts.size());
    // Unregistered before the expectation, so that both modules are off the list whatever it
    // finds.
    ModuleB().Unregister();
    ModuleA().Unregister();
    // Rule files address the units by these counts, the closing entry of each index included.
    EXPECT_THAT(listed, testing::UnorderedElementsAre(std::tuple(RuleModuleAId, size_t{4146}, size_t{3698}),
                                                      std::tuple(RuleModuleBId, size_t{1744}, size_t{1736})));
}

TEST(RuleLibrary, LinesGiveOffsetsAndCrossings) {
    const auto at = CImagePoint::Make;
    // A line is a point and an angle. The first runs level through row 20 and holds the point; the
    // second is upright at column 0, ten columns away.
    EXPECT_EQ(PerpendicularOffset(at(10, 20), {at(0, 20), 0}), 0_fx);
    EXPECT_EQ(PerpendicularOffset(at(10, 20), {at(0, 20), -90}), 10_px);

    auto context = SampleFromArt(Cup).Context();
    const CRuleRun run(context);
    // Equal lines give their common point. Angles 30 and -150 are parallel, and as the second line
    // does not pass through the first one's point, there is no crossing.
    EXPECT_EQ(LineIntersection(run, {at(3, 4), 30}, {at(3, 4), 30}), at(3, 4));
    EXPECT_FALSE(LineIntersection(run, {at(0, 0), 30}, {at(3, 4), -150}).IsDefined());
    EXPECT_EQ(LineIntersection(run, {at(0, 5), 0}, {at(7, 0), 90}), at(7, 5));
    EXPECT_EQ(LineIntersection(run, {at(7, 0), 45}, {at(0, 5), 180}), at(12, 5));
    // From (0, 0) down to the right and from (20, 4) down to the left: 20 - t equals 4 + t at t =
    // 8, so they meet at (12, 12).
    EXPECT_EQ(LineIntersection(run, {at(0, 0), 45}, {at(20, 4), 135}), at(12, 12));

    // At row 1 the ray leaves the left upright at column 1 and goes on through the bay; the last
    // exit is that of the right upright, at column 7.
    EXPECT_EQ(LastInkExitAlongRay(run, run.RayFromLeft(307_fx)).Point(), at(7, 1));
    EXPECT_EQ(LastInkExitAlongRay(run, {at(0, 5), 0}).Point(), at(7, 5));
    EXPECT_FALSE(LastInkExitAlongRay(run, run.RayFromLeft(0_fx)));
}

TEST(RuleLibrary, PeaksAndHollowsAreMeasuredAgainstTheirFlanks) {
    auto context = SampleFromArt({
                                     "..#####....#####..",
                                     "..#####....#####..",
                                     "..#####....#####..",
                                     "##################",
                                     "##################",
                                 })
                       .Context();
    const CRuleRun run(context);
    // The stretch runs from the bottom left over both humps to the bottom right.
    const auto top = Between(run.Extreme(135), run.Extreme(45));
    // The first top covers columns 2 to 6, and its middle, 4, is returned. The second hump is just
    // as high, but the first one met is kept.
    EXPECT_EQ(ContourPartExtremePixel(run, top, -90).Point(), CImagePoint::Make(4, 0));
    // This stretch only climbs the left side of the first hump, so its highest point is its end
    // and has no flank beyond it.
    EXPECT_FALSE(ContourPartExtremePixel(run, Between(run.HitFromLeft(512_fx), run.Extreme(-100)), -90));
    EXPECT_NEAR(FixedToDouble(MeasureAroundExtremePixel(top, -90)), 4, 0.2);
    EXPECT_EQ(MeasureAroundExtremePixel(top, 135), 0_fx);
    EXPECT_EQ(MeasureAroundConcavityPixel(top, 0), 0_fx);
    EXPECT_GE(MeasureAroundConcavityPixel(top, 90), 5_px);

    // A top one step wide is a peak at its start.
    auto narrow = SampleFromArt({"..##.........", "..##...###...", "#############"}).Context();
    const CRuleRun narrowRun(narrow);
    const auto narrowTop = Between(narrowRun.Extreme(135), narrowRun.Extreme(45));
    EXPECT_EQ(ContourPartExtremePixel(narrowRun, narrowTop, -90).Point(), CImagePoint::Make(2, 0));
}

TEST(RuleLibrary, ACutIsAsWideAsAskedAndAHoleIsMeasuredAsAShape) {
    auto context = SampleFromArt(CTextArt(8, "####")).Context();
    const CRuleRun run(context);
    const auto inkAfterCut = [&](CImageSegment cut) {
        return DeriveImageAlongSegment(run, run, cut, 2_px).BlackPixelCount(run.Frame());
    };
    // The block has 32 black pixels. A cut two pixels wide right across it takes two rows of four,
    // leaving 24.
    EXPECT_EQ(inkAfterCut({{-1, 4}, {4, 4}}), 24);
    // A segment without length cuts nothing. The full 32 also shows that the earlier cut went into
    // a derived image and left the source whole.
    EXPECT_EQ(inkAfterCut({{2, 4}, {2, 4}}), 32);

    auto ring = SampleFromArt({"#####", "#.#.#", "#...#", "#####"}, 4).Context();
    const CRuleRun ringRun(ring);
    EXPECT_EQ(RegionHullDeviation(ringRun, ringRun.ContourAt(0)), 0_fx);
    // The outside is a full rectangle and matches its hull. The hole has a tooth one cell deep
    // hanging from its top edge, which measures 4 pixels at the 4 passed above.
    EXPECT_EQ(RegionHullDeviation(ringRun, ringRun.ContourAt(0).HolesAsSet().LargestContour()), 4_px);
}

}  // namespace
}  // namespace Draveth::Testing
