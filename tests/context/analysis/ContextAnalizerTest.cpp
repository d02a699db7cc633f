#include "context/analysis/ContextAnalizer.h"

#include <gtest/gtest.h>

#include "context/analysis/WordGraph.h"
#include "context/compare/HeightHistogram.h"
#include "context/models/Model.h"
#include "context/search/LanguageProcessor.h"
#include "fragment/LineFragment.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/Text.h"
#include "support/ExpressionClasses.h"
#include "support/HandBuiltWord.h"
#include "support/TestLanguage.h"

namespace Draveth::Testing {
namespace {

std::unique_ptr<CContextAnalizer> MakeAnalizer(const Cvx::CPtr<CTestLanguage>& language) {
    auto analizer = std::make_unique<CContextAnalizer>(language);
    analizer->CreateProcessors();
    return analizer;
}

std::unique_ptr<CContextAnalizer> MakeAnalizer(std::vector<LanguageId> languages = {"English"_language}) {
    return MakeAnalizer(Cvx::MakeObject<CTestLanguage>(std::move(languages)));
}

TEST(ContextAnalizerTest, TheLanguagesDecideWhatCanBeRead) {
    const auto english = MakeAnalizer(), french = MakeAnalizer({"French"_language});
    EXPECT_TRUE(english->HasModelOfClass(ModelClass::EnglishWord));
    EXPECT_FALSE(english->HasModelOfClass(ModelClass::RomanicWord));
    EXPECT_FALSE(english->HasProcessors(1));
    EXPECT_FALSE(english->HasDictionaryProcessor(0));
    EXPECT_TRUE(english->Alphabet(0).graphemes.Contains(CGridSet("a fi 7 | , UNKNOWN NewLine")));
    EXPECT_FALSE(english->Alphabet(0).graphemes.Intersects(CGridSet("Ж e/")));
    EXPECT_TRUE(english->Alphabet(0).neutralBottomGraphemes.Has("n"_grapheme));
    EXPECT_FALSE(english->Alphabet(0).neutralBottomGraphemes.Has("g"_grapheme));
    EXPECT_FALSE(english->TrailingSequences().Letters().Has(">>"_letter));

    EXPECT_TRUE(french->TrailingSequences().Letters().Has(">>"_letter));
    EXPECT_TRUE(french->Alphabet(0).basesWithMarkAbove.Contains(CGridSet("e |")));
    EXPECT_TRUE(french->Alphabet(0).basesWithMarkBelow.Has("c"_grapheme));
    EXPECT_FALSE(french->Alphabet(0).basesWithMarkBelow.Has("e"_grapheme));
}

TEST(ContextAnalizerTest, ALanguageKeepsItsOwnLettersBesideTheOthersOfItsPass) {
    const auto analizer = MakeAnalizer({"Russian"_language, "English"_language});
    const CLetterSet russian = analizer->GetLanguageLetters("Russian"_language);
    EXPECT_TRUE(russian.Contains(Tongara::GetLanguageAlphabet("Russian"_language)));
    EXPECT_FALSE(russian.Intersects("i l t"_letters));
    EXPECT_TRUE(analizer->GetPassLetters(0).Contains("i l t"_letters));
    EXPECT_EQ(analizer->GetLanguageLetters("German"_language), Tongara::GetLanguageAlphabet("German"_language));
}

TEST(ContextAnalizerTest, ANewUserGraphemeBecomesReadable) {
    const auto analizer = MakeAnalizer();
    const Grapheme ligature = AddUserGrapheme(CLetterString("q u a"), 0);
    EXPECT_TRUE(analizer->Alphabet(0).graphemes.Has(ligature));
    CollectUserGraphemes();
    EXPECT_FALSE(analizer->Alphabet(0).graphemes.Has(ligature));
}

TEST(ContextAnalizerTest, FlagsAreDerivedAfreshForEachBlock) {
    CContextAnalizer analizer(Cvx::MakeObject<CTestLanguage>());
    CFakeParams params;
    params.flags = ParamsFlag::Fastest;
    analizer.SetRecognitionFlags(params, BlockKind::Text);
    EXPECT_EQ(analizer.RecognitionFlags().Bits(), 0x36EEu);
    params.flags = {};
    analizer.SetRecognitionFlags(params, BlockKind::SingleWord);
    EXPECT_EQ(analizer.RecognitionFlags(), AnalizerFlag::NoWordSplitting);
}

TEST(ContextAnalizerTest, EachScriptFlagOfTheParametersSwitchesOffItsOwnIndexes) {
    const auto analizer = MakeAnalizer();
    CFakeParams params;
    const struct {
        uint32_t asked, derived;
        bool raised, lowered;
    } cases[] = {{0, 0, true, true}, {0x08, 0x80, false, true}, {0x10, 0x40, true, false}, {0x18, 0xC0, false, false}};
    for (const auto& [asked, derived, raised, lowered] : cases) {
        params.flags = Cvx::CFlags<ParamsFlag>::FromBits(asked);
        analizer->SetRecognitionFlags(params, BlockKind::Text);
        EXPECT_EQ(analizer->RecognitionFlags().Bits(), derived) << asked;
        EXPECT_EQ(analizer->AllowsSuperscripts(), raised) << asked;
        EXPECT_EQ(analizer->AllowsSubscripts(), lowered) << asked;
    }
}

TEST(ContextAnalizerTest, SlantsWorthTrying) {
    const auto language = Cvx::MakeObject<CTestLanguage>();
    const CContextAnalizer analizer(language);
    EXPECT_TRUE(analizer.AcceptsItalicProportion({2, 5}, 1));
    EXPECT_TRUE(analizer.AcceptsItalicProportion({1, 5}, {-1, 10}));
    EXPECT_FALSE(analizer.AcceptsItalicProportion({3, 10}, 0));
    EXPECT_FALSE(analizer.AcceptsItalicProportion({1, 2}, {1, 2}));
    EXPECT_FALSE(analizer.AcceptsItalicProportion({-2, 5}, -1));
    language->Item().flags.Set(LanguageItemFlag::RightToLeft);
    EXPECT_TRUE(analizer.AcceptsItalicProportion({-2, 5}, -1));
}

TEST(WordRecognitionTest, ASecondReadingWinsWhenItMakesAWord) {
    const auto analizer = MakeAnalizer();
    std::vector<CHandPiece> pieces = PiecesOf("gathered");
    pieces[3].readings = {{"#", 50}, {"h", 48}};
    CHandBuiltWord word(*analizer, "gathered", pieces);
    EXPECT_EQ(word.Recognize().Text(), u"gathered");
    EXPECT_GT(word.Word().Best().errorCount + word.Word().generatedPaths, 0);
    EXPECT_EQ(word.Word().statistics.minStepWeight, 48);
    EXPECT_FALSE(word.Word().flags.Has(WordArcFlag::AllConfidentOrStrong));
}

// On a line that is not sure of its letter height a word is given the line's estimate as its main height before its
// readings are weighed, so no reading carries a stored geometry penalty: one whose last two letters stand as capitals
// among small letters ends the search as one that fits its print does, and is left to the bonuses to judge.
TEST(WordRecognitionTest, AWordGivenTheLinesEstimateOfItsHeightStoresNoGeometryPenalty) {
    const auto analizer = MakeAnalizer();
    for (const char* reading : {"acoxn", "acoXN"}) {
        SCOPED_TRACE(reading);
        std::vector<CHandPiece> pieces = PiecesOf("acoxn");
        for (size_t i = 0; i < pieces.size(); i++)
            pieces[i].readings = {{std::string(1, reading[i])}};
        CHandBuiltWord word(*analizer, "acoxn", pieces);
        CContextFragment& fragment = word.Word();
        const_cast<CRecognitionState&>(fragment.InitialState()).lineHeights->AddHeight(fragment.height, 2000);
        fragment.height = 0;
        word.Recognize();
        ASSERT_GE(fragment.mainHeight, 1);
        EXPECT_EQ(fragment.variants.Count(), 1);
        for (const CContextVariant& variant : fragment.variants)
            EXPECT_EQ(variant.geometryPenalty, 0) << Describe(variant);
    }
}

TEST(WordRecognitionTest, AMergedPieceIsTooWideByTheLimitOfTheCutItStartsAt) {
    const auto analizer = MakeAnalizer();
    const std::vector<CHandPiece> pieces = {{0, 2, {{.grapheme = "m", .merged = true}}}};
    for (const auto& [limit, isOverwide] : {std::pair{Cvx::rational(10), false}, {Cvx::rational(1, 2), true}}) {
        CHandBuiltWord word(*analizer, "mm", pieces);
        word.SetAspectLimit(limit);
        word.Recognize();
        EXPECT_EQ(word.Word().flags.Has(WordArcFlag::HasOverwidePiece), isOverwide) << limit.ToDouble();
    }
}

TEST(WordRecognitionTest, AShapeOutsideTheLanguageIsUnknown) {
    const auto analizer = MakeAnalizer();
    CHandBuiltWord word(*analizer, "baЖ");
    EXPECT_TRUE(word.Recognize().HasCandidate(2, "UNKNOWN"_letter));
    EXPECT_EQ(word.Word().statistics.minStepWeight, 10);
    EXPECT_TRUE(word.Word().IsWeakWord());
    EXPECT_TRUE(word.Word().IsDoubtfulWord());
    EXPECT_FALSE(word.Word().flags.Has(WordArcFlag::Reliable));
}

// A long word is past help when its truncated mean step weight is at most 35 and few of its steps are confident:
// 213 over six steps with one confident step is, 216 is not, and neither is 213 with two confident steps.
TEST(WordRecognitionTest, APoorLongWordIsPastHelpByItsTruncatedMeanWeight) {
    const auto analizer = MakeAnalizer();
    CHandBuiltWord word(*analizer, "abcdef");
    word.Recognize();
    CContextFragment& fragment = word.Word();
    ASSERT_EQ(fragment.Best().unknownCount, 0);
    fragment.flags.Set(WordArcFlag::HasWeakStep);
    fragment.statistics.steps = 6;
    fragment.statistics.confidentSteps = 1;
    fragment.statistics.weightSum = 213;
    EXPECT_FALSE(fragment.IsDoubtfulWord());
    fragment.statistics.weightSum = 216;
    EXPECT_TRUE(fragment.IsDoubtfulWord());
    fragment.statistics.weightSum = 213;
    fragment.statistics.confidentSteps = 2;
    EXPECT_TRUE(fragment.IsDoubtfulWord());
}

TEST(WordRecognitionTest, ThereIsAlwaysAReading) {
    const auto language = Cvx::MakeObject<CTestLanguage>(std::vector<LanguageId>{});
    language->Letters(LetterSetKind::All) = {};
    const auto analizer = MakeAnalizer(language);
    CHandBuiltWord word(*analizer, "ab");
    EXPECT_TRUE(word.Recognize().model->IsOfModelClass(ModelClass::Emergency));
    EXPECT_EQ(word.Word().Best().LetterCount(), 2);
}

// The user's prohibited words do not judge the emergency readings: each is handed over as read, unmarked, and raises
// the bound as any other reading does.
TEST(WordRecognitionTest, TheEmergencyReadingsAreNotSpelled) {
    const CExpressionClasses expressionClasses;
    const auto language = Cvx::MakeObject<CTestLanguage>();
    language->prohibitingExpression = u"ab";
    const auto analizer = MakeAnalizer(language);
    CHandBuiltWord line(*analizer, "ab ad");
    const auto& processors = analizer->GetProcessors(0);
    const auto emergency = std::ranges::find_if(
        processors, [](const auto& processor) { return processor->Priority() == ProcessorPriority::Emergency; });
    ASSERT_NE(emergency, processors.end());
    CLanguageProcessor& processor = **emergency;
    ASSERT_EQ(line.Words().size(), 2u);
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        CVariantList found;
        int bound = UndefinedWeight / 2;
        processor.BeginFragment(*line.Words()[i]);
        processor.Run(found, bound);
        processor.EndFragment();
        ASSERT_EQ(found.Count(), 1);
        EXPECT_EQ(Cvx::ToUtf8(found.First()->Text()), i == 0 ? "ab" : "ad");
        EXPECT_FALSE(found.First()->flags.Has(VariantFlag::MayBeProhibited));
        EXPECT_GT(bound, UndefinedWeight / 2);
    }
}

TEST(WordRecognitionTest, ANumberIsReliableAndEndsItsSentence) {
    const auto analizer = MakeAnalizer();
    CHandBuiltWord word(*analizer, "2548.");
    EXPECT_EQ(Describe(word.Recognize()), "|2548|.");
    EXPECT_TRUE(word.Word().flags.HasAll({WordArcFlag::Reliable, WordArcFlag::StartsAlone}));
    EXPECT_TRUE(word.Word().HasSpecialLetters());
    EXPECT_FALSE(word.Word().IsDoubtfulWord());
    EXPECT_EQ(word.Word().statistics.steps, 4);
}

// A word starts alone only where no other cut stands in for its start cut, and only at the line's first cut.
TEST(WordRecognitionTest, AWordStartsAloneWhereNoOtherCutStandsInForItsStart) {
    const auto analizer = MakeAnalizer();
    CHandBuiltWord line(*analizer, "ab cd");
    const std::vector<CContextFragment*>& words = line.Words();
    ASSERT_EQ(words.size(), 2U);
    CContextFragment &first = *words[0], &next = *words[1];
    CImageSplitter &cut = first.Start().Cut(), &other = next.Start().Cut();
    const struct {
        CVertexGroup group;
        bool startsAlone;
    } cases[] = {
        {{.first = &cut, .count = 1}, true},
        {{.first = &cut, .count = 2}, false},
        {{.first = &other, .count = 2}, false},
    };
    for (const auto& [group, startsAlone] : cases) {
        cut.group = group;
        first.Recognize();
        EXPECT_EQ(first.flags.Has(WordArcFlag::StartsAlone), startsAlone) << group.count;
    }
    next.Recognize();
    EXPECT_TRUE(other.IsAloneInGroup());
    EXPECT_FALSE(next.flags.Has(WordArcFlag::StartsAlone));
}

// Figures among letters make the shapes doubtful, but only a word is asked whose line's reading lost much of its ink
// to clipping in the piece at the word's start cut. The hand-built line has no chosen path, so no piece stands there
// however its word's letters are cropped.
TEST(WordRecognitionTest, TheShapesOfAWordAreAskedAfterOnlyWhenThePieceOfTheLineAtItsStartWasCropped) {
    const auto analizer = MakeAnalizer();
    CHandBuiltWord word(*analizer, "a2b");
    ASSERT_EQ(Describe(word.Recognize()), "|a2b|");
    const CContextFragment& fragment = word.Word();
    EXPECT_FALSE(fragment.IsDoubtfulShape());
    fragment.Best()[1].arc->flags.Set(PieceFlag::MuchInkCropped);
    EXPECT_FALSE(fragment.IsDoubtfulShape());
    fragment.Best()[0].arc->flags.Set(PieceFlag::MuchInkCropped);
    EXPECT_FALSE(fragment.IsDoubtfulShape());
}

TEST(WordRecognitionTest, TheItalicDistancesOfTheStepsAddUp) {
    const auto analizer = MakeAnalizer();
    std::vector<CHandPiece> pieces = PiecesOf("gathered");
    for (int i = 0; i < std::ssize(pieces); i++)
        pieces[i].readings[0] = {.grapheme = pieces[i].readings[0].grapheme, .weight = 47 + i, .distance = 20 + i};
    CHandBuiltWord word(*analizer, "gathered", pieces);
    EXPECT_EQ(word.Recognize().Text(), u"gathered");
    EXPECT_EQ(word.Word().statistics.italicDistanceCount, 8);
    EXPECT_EQ(word.Word().statistics.italicDistanceSum, 8 * 20 + 28);
}

/// The words from the first vertex of "ab^cd ef", by their ends, in the order in which they are tried.
std::vector<int> OrderOfWords(CWordVertex& vertex) {
    vertex.SortArcs();
    std::vector<int> ends;
    for (int i = 0; i < vertex.ArcCount(); i++)
        ends.push_back(static_cast<const CContextFragment&>(vertex.Arc(i)).endPosition);
    return ends;
}

/// "ab^cd ef", with words from its first vertex to each later one.
struct CWordsFromTheStart {
    CHandBuiltWord line;
    CWordVertex &start, &atJoin, &atSpace, &end;
    const CLeftContext context;

    explicit CWordsFromTheStart(CContextAnalizer& analizer)
        : line(analizer, "ab^cd ef"),
          start(line.Words().at(0)->Start()),
          atJoin(line.Words().at(1)->Start()),
          atSpace(line.Words().at(2)->Start()),
          end(line.Words().at(2)->End()),
          context{.height = line.Words()[0]->height} {
        const CContextFragment& first = *line.Words()[0];
        for (CWordVertex* target : {&atSpace, &end})
            start.AddArc(std::make_unique<CContextFragment>(first.InitialState(), first.LiveState(), &context, 0,
                                                            target->position),
                         *target);
    }
};

TEST(WordRecognitionTest, WordsBetweenSpacesAreTriedFirstAndWordsThatEndAtALaterPartLast) {
    const auto analizer = MakeAnalizer();
    CWordsFromTheStart words(*analizer);
    auto& [line, start, atJoin, atSpace, end, context] = words;

    // Every vertex may start a word: one class, the shortest word first.
    EXPECT_EQ(OrderOfWords(start), (std::vector{2, 4, 6}));
    // Without a space threshold the words that do not end where a word may start come after the rest.
    atJoin.wordFlags.Clear(WordVertexFlag::AtSpace);
    atSpace.wordFlags.Clear(WordVertexFlag::AtSpace);
    EXPECT_EQ(OrderOfWords(start), (std::vector{6, 2, 4}));
    // A space threshold changes nothing; a piece limit puts the words from a group's first piece to a piece beyond it
    // before the rest of their class.
    CWordGraph& graph = start.WordGraph();
    graph.spaceThreshold = graph.cuts[4]->gapWidth - 1;
    EXPECT_EQ(OrderOfWords(start), (std::vector{6, 2, 4}));
    graph.pieceLimit = 3;
    EXPECT_EQ(OrderOfWords(start), (std::vector{6, 4, 2}));
    // A word that reaches the start of a later part comes after all of them.
    end.wordFlags.Set(WordVertexFlag::StartsLaterPart);
    EXPECT_EQ(OrderOfWords(start), (std::vector{4, 2, 6}));
}

TEST(WordRecognitionTest, EitherBitOfAVertexPairMarksIt) {
    const auto analizer = MakeAnalizer();
    const struct {
        WordVertexFlag wordStart;
        WordVertexFlag laterPart;
    } pairs[] = {
        {WordVertexFlag::AtSpace, WordVertexFlag::StartsLaterPart},
        {WordVertexFlag::AtSpaceAlso, WordVertexFlag::StartsLaterPartAlso},
    };
    for (const auto [wordStart, laterPart] : pairs) {
        CWordsFromTheStart words(*analizer);
        auto& [line, start, atJoin, atSpace, end, context] = words;
        for (CWordVertex* vertex : {&start, &atJoin, &end})
            vertex->wordFlags = wordStart;
        atSpace.wordFlags = {};
        // The words between two places where a word may start come first, the word to a later part last.
        EXPECT_EQ(OrderOfWords(start), (std::vector{2, 6, 4})) << static_cast<int>(wordStart);
        end.wordFlags.Set(laterPart);
        EXPECT_EQ(OrderOfWords(start), (std::vector{2, 4, 6})) << static_cast<int>(laterPart);

        // A word inside the line may be the end of one broken over from the part before it.
        CContextFragment& between = *line.Words()[1];
        between.Recognize();
        EXPECT_FALSE(between.flags.Has(WordArcFlag::MayBeWordPart));
        CHandBuiltWord broken(*analizer, "ab^cd ef");
        CContextFragment& inner = *broken.Words()[1];
        inner.Start().wordFlags.Set(laterPart);
        inner.Recognize();
        EXPECT_TRUE(inner.flags.Has(WordArcFlag::MayBeWordPart)) << static_cast<int>(laterPart);
    }
}

TEST(WordRecognitionTest, AWordRunsOnOrIsInDoubtByTheMarksOfTheWordAfterIt) {
    const auto analizer = MakeAnalizer();
    CHandBuiltWord line(*analizer, "ab cd");
    const std::vector<CContextFragment*>& words = line.Words();
    ASSERT_EQ(words.size(), 2U);
    CContextFragment &first = *words[0], &next = *words[1];
    // Before the walk has reached the vertex after the word, no word follows it yet.
    next.flags.Set(WordArcFlag::MayBeWordPart);
    EXPECT_FALSE(first.TestGlueFlags());
    EXPECT_FALSE(first.TestSeparationFlags());

    first.End().SetState(VertexState::Completed);
    const struct {
        Cvx::CFlags<WordArcFlag> nextFlags;
        bool isGlued;
        bool isInDoubt;
    } cases[] = {
        {{}, false, false},
        {WordArcFlag::MayBeWordPart, true, true},
        {WordArcFlag::HasOverwidePiece, true, true},
        {WordArcFlag::HasWeakCutPiece, false, true},
        {WordArcFlag::DoubtfulSpace, false, true},
        {WordArcFlag::Glued, false, false},
    };
    for (const auto& [nextFlags, isGlued, isInDoubt] : cases) {
        next.flags = nextFlags;
        EXPECT_EQ(first.TestGlueFlags(), isGlued) << nextFlags.Bits();
        EXPECT_EQ(first.TestSeparationFlags(), isInDoubt) << nextFlags.Bits();
    }
    // The word's own marks come first.
    next.flags = WordArcFlag::MayBeWordPart;
    first.SetGlued(false);
    EXPECT_FALSE(first.TestGlueFlags());
    first.flags.Clear(WordArcFlag::Separated);
    first.flags.Set(WordArcFlag::DoubtfulSpace);
    next.flags = {};
    EXPECT_TRUE(first.TestSeparationFlags());
}

// The last word of a part runs on where the line's interval goes on, but no space is in doubt there: no word follows.
TEST(WordRecognitionTest, TheLastWordOfAPartRunsOnWithTheIntervalButLeavesNoSpaceInDoubt) {
    const auto analizer = MakeAnalizer();
    for (const bool goesOn : {false, true}) {
        CHandBuiltWord line(*analizer, "ab", PiecesOf("ab"), {}, {.tracking = 2}, {},
                            goesOn ? CLineFlags{LineFlag::WordContinues} : CLineFlags{});
        CContextFragment& word = line.Word();
        ASSERT_TRUE(word.End().IsEnd());
        ASSERT_EQ(word.LastFragment().StateFlags().Has(FragmentStateFlag::WordGoesOn), goesOn);
        EXPECT_EQ(word.TestGlueFlags(), goesOn) << goesOn;
        EXPECT_FALSE(word.TestSeparationFlags()) << goesOn;
    }
}

// Only a strictly larger value after the index rises; the last index has nothing after it.
TEST(WordRecognitionTest, APairRisesOnlyWhenTheNextValueIsLarger) {
    const std::vector values{3, 5, 5, 2, 7};
    const bool rises[] = {true, false, false, true, false};
    for (int index = 0; index < std::ssize(values); ++index)
        EXPECT_EQ(IsRisingPair(values, index), rises[index]) << index;
    EXPECT_FALSE(IsRisingPair({}, 0));
}

}  // namespace
}  // namespace Draveth::Testing
