/*
 * Checks how a comparator orders, prunes and marks the readings of one word, on variants whose
 * weights are set by hand. A test prints a word, adds variants to it and then either sorts the
 * word's own list or passes an array of records, which also carry a left context and a link to the
 * record they continue. Tests that need rules put small tables into the shared rule map before
 * they compare. The verdicts in those tables are simple numbers, so the expected order can be
 * worked out by adding them to the weights.
 */
#include "ComparatorFixture.h"

namespace Draveth::Testing {
namespace {

class DiffComparatorTest : public CComparatorFixture {
protected:
    // Must stay declared ahead of `comparator`, which is constructed from it, since members are
    // built in the order of their declaration. Tests fill it after the comparator exists and
    // expect the new tables to take effect.
    CDiffComparatorRuleMap rules;
    CDiffComparator comparator{analizer, rules};

    // The defaults give a variant no flags and an error count of 1, so a test names these only
    // where they decide something. The reference returned lets a test go on to check or link the
    // same variant.
    CContextVariant& Add(std::string_view text, int weight, Cvx::CFlags<VariantFlag> flags = {}, int rank = 1) {
        CContextVariant& variant = Read(words, text);
        variant.recognitionWeight = weight;
        variant.flags = flags;
        variant.errorCount = rank;
        return variant;
    }
    // Joins the texts that are left, best first, so a variant that was dropped shows up as a
    // missing letter and not only as a change of order.
    std::string Sorted() {
        CComparatorBinding(comparator, Word())->SortVariants(variants);
        std::string order;
        for (const CContextVariant& variant : variants)
            order += Cvx::ToUtf8(variant.Text());
        return order;
    }
};

// Of the eight variants added, `f` at -5 falls outside the four places after the best and the
// confirmed one. `Z` stays in spite of its -40 and stands directly behind the best.
TEST_F(DiffComparatorTest, KeepsTheBestTheConfirmedAndFourMore) {
    Print("x");
    Add("f", -5);
    Add("c", -2, {}, 7);
    Add("Z", -40, VariantFlag::Confirmed);
    Add("a", 0);
    Add("c", -2, {}, 3);
    Add("e", -4);
    Add("b", -1);
    Add("d", -3);
    EXPECT_EQ(Sorted(), "aZbcde");
    // The fourth place belongs to `c`, which was added twice with the same weight. One copy is
    // left, and it is the one with 3 errors, not the one with 7, although that came first.
    EXPECT_EQ(variants.First()->Next()->Next()->Next()->errorCount, 3);

    // Here distance decides and not number: `b` lags by 11 and goes, while `c` at -30 is held by
    // its first-choice flag and `d` at -31 by its error count of 0. Being confirmed does not hold
    // `e`, which is in small capitals as well.
    Print("x");
    Add("a", 0);
    Add("b", -11);
    Add("c", -30, VariantFlag::FirstChoice);
    Add("d", -31, {}, 0);
    Add("e", -32, {VariantFlag::Confirmed, VariantFlag::SmallCapitals});
    EXPECT_EQ(Sorted(), "acd");
}

TEST_F(DiffComparatorTest, RulesOverruleWeightsAndTheFirstVerdictBreaksATie) {
    static constexpr CNamedRule<CompareRule> Comparisons[] = {
        {"", [](const CBoundWord&, const CComparedVariant& a, const CComparedVariant& b) {
             // A positive verdict favours the first argument. The difference of the two tests
             // gives 5, -5 or 0, so swapping the arguments only turns the sign. For `c` that makes
             // -4 + 5 = 1, which beats the 0 of `a` and `b`.
             return 5 * ((a.variant->Text() == u"c") - (b.variant->Text() == u"c"));
         }}};
    static constexpr CPairRule Decisive[] = {
        {"", [](const CBoundWord&, const CComparedVariant&, const CComparedVariant&) { return 0; }},
        {"", [](const CBoundWord&, const CComparedVariant& a,
                const CComparedVariant& b) { return a.variant->FirstCandidate(0) - b.variant->FirstCandidate(0); }},
        {"", [](const CBoundWord&, const CComparedVariant&, const CComparedVariant&) { return 100; }}};
    rules.comparisons = Comparisons;
    rules.decisive = Decisive;
    Print("x");
    Add("a", 0);
    Add("b", 0);
    Add("c", -4);
    // `a` and `b` tie at 0. The first decisive rule returns 0 and so passes the pair on, the
    // second prefers the higher letter code and puts `b` ahead, and the constant 100 of the third
    // has no say.
    EXPECT_EQ(Sorted(), "cba");
}

// Of the tie-breaking entries only the pair rules run, in order, up to the end mark; the first verdict stands.
TEST_F(DiffComparatorTest, TiesAreBrokenByThePairRulesUpToTheEnd) {
    // Static because a lambda without captures can still reach it. It outlives the test body, so
    // it is cleared before use in case the test runs more than once in a process.
    static std::vector<std::pair<const CContextVariant*, const CContextVariant*>> previous;
    static constexpr CPairRule Decisive[] = {
        {RuleKind::Bonus, "a bonus"},
        {"",
         [](const CBoundWord&, const CContextVariant& a, const CContextVariant* aPrevious, const CLeftContext&,
            const CContextVariant& b, const CContextVariant* bPrevious, const CLeftContext&) {
             previous.emplace_back(aPrevious, bPrevious);
             return (a.Text() == u"b") - (b.Text() == u"b");
         }},
        {RuleKind::Stretch, "a stretch"},
        {"", [](const CBoundWord&, const CComparedVariant& a,
                const CComparedVariant& b) { return (a.variant->Text() == u"c") - (b.variant->Text() == u"c"); }},
        {RuleKind::End, ""},
        {"", [](const CBoundWord&, const CComparedVariant&, const CComparedVariant&) { return -100; }}};
    rules.decisive = Decisive;
    previous.clear();
    Print("x");
    for (const std::string_view text : {"a", "d", "c", "b"})
        Add(text, 0);
    // The first pair rule lifts `b` and the second lifts `c`. Neither separates `a` from `d`,
    // which keep the order they were added in; the -100 behind the end mark plays no part.
    EXPECT_EQ(Sorted(), "bcad");
    ASSERT_FALSE(previous.empty());
    // Variants sorted from the word's own list continue nothing, so the rule gets null for both
    // predecessors and has to allow for that.
    EXPECT_TRUE(std::ranges::all_of(previous, [](const auto& pair) { return !pair.first && !pair.second; }));
}

// Chained records show a rule that asks for them the words that they continue, and those words' contexts.
TEST_F(DiffComparatorTest, APairRuleWithPredecessorsSeesTheWordsContinued) {
    static std::vector<std::array<int, 2>> heights;
    static constexpr CPairRule Decisive[] = {
        {"",
         [](const CBoundWord&, const CContextVariant&, const CContextVariant* aPrevious, const CLeftContext& aContext,
            const CContextVariant&, const CContextVariant* bPrevious, const CLeftContext& bContext) {
             EXPECT_TRUE(aPrevious && bPrevious && aPrevious->Text() != bPrevious->Text());
             heights.push_back({aContext.height, bContext.height});
             return (aContext.height == 50) - (bContext.height == 50);
         }}};
    rules.decisive = Decisive;
    heights.clear();
    Print("xxx");
    CContextVariant &one = Add("cat", 0), &other = Add("cot", 0);
    const auto at = [](int height) { return CLeftContext{0, height, LeftContextFlag::IsSet}; };
    // The records below point into this array, so it has to stay alive and unchanged while they
    // are compared.
    const CComparedVariantArray before{{.variant = &one, .context = at(40)}, {.variant = &other, .context = at(50)}};
    CContextVariant &first = Add("cut", 0), &second = Add("cup", 0);
    // Left to the order of the words continued, `second` would go ahead.
    CComparedVariantArray records{{.predecessor = &before[1], .variant = &first, .context = at(20)},
                                  {.predecessor = &before[0], .variant = &second, .context = at(20)}};
    CComparatorBinding(comparator, Word())->CompareVariantArray(records);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].variant, &first);
    // One call is expected, with `second` as the first argument. The heights are 40 and 50, those
    // of the words continued, and not the 20 that both records carry themselves. The verdict is 0
    // - 1 = -1, which puts `first` ahead.
    EXPECT_EQ(heights, (std::vector<std::array<int, 2>>{{40, 50}}));
}

TEST_F(DiffComparatorTest, StretchRulesSeeOnlyWhereTheDivisionsDiffer) {
    static std::vector<std::array<int, 4>> seen;
    static constexpr CNamedRule<StretchRule> Stretches[] = {
        {"", [](const CBoundWord&, const CStretch& a, const CStretch& b) {
             seen.push_back({a.first, a.last, b.first, b.last});
             return 0;
         }}};
    static constexpr CNamedRule<SplitRule> Splits[] = {
        {"", [](const CBoundWord&, const CStretch&, const CStretch&) { return 9; }}};
    rules.stretches = Stretches;
    rules.splits = Splits;
    seen.clear();
    std::vector<CHandPiece> pieces = PiecesOf("arne");
    // Adds a piece over the ink of both `r` and `n`, so that the same print can also be divided as
    // `a`, `m`, `e`.
    pieces.push_back({1, 3, {{"m", 50}}});
    Print("arne", pieces);
    Read(words, "arne", {{0, 1}, {1, 2}, {2, 3}, {3, 4}}).recognitionWeight = 0;
    CContextVariant& ame = Read(words, "ame", {{0, 1}, {1, 3}, {3, 4}});
    ame.recognitionWeight = -8;
    // The pieces are matched by where their ink starts and ends, not by the cuts they run between: a piece that
    // starts at another cut in the same white gap starts with the same ink.
    PieceOf(ame[1]).startPosition = 7;
    // The split verdict counts for `ame` here: -8 + 9 = 1, against 0 for `arne`.
    EXPECT_EQ(Sorted(), "amearne");
    // Both ends of a stretch are inclusive letter indices: letters 1 to 2 of `arne` stand against
    // letter 1 of `ame`. The shared `a` and `e` are left out, and the rule is asked once.
    EXPECT_EQ(seen, (std::vector<std::array<int, 4>>{{1, 2, 1, 1}}));
}

TEST_F(DiffComparatorTest, BonusesStopBelowTheBoundAndAreNeverGains) {
    static constexpr auto Cost = [](const CBoundWord&, const CContextVariant& variant, const CLeftContext&) {
        return variant.Text() == u"+" ? 1 : -4;
    };
    static constexpr CBonusRule Bonuses[] = {{"", Cost}, {"", Cost}, {"", Cost}};
    rules.bonuses = Bonuses;
    Print("x");
    const CComparatorBinding bound(comparator, Word());
    CContextVariant &full = Add("a", -10), &cut = Add("b", -10);
    bound->ApplyBonusesOnce(full);
    // The bound applies to weight and bonuses together. After two rules the total is -10 - 8 =
    // -18, below -15, so the third is not applied; after one it was -14, still within the bound.
    bound->ApplyBonusesOnce(cut, -15);
    // A second call without a bound must not resume or repeat the bonuses, so -8 stands.
    bound->ApplyBonusesOnce(cut);
    EXPECT_EQ(full.bonusWeight, -12);
    EXPECT_EQ(cut.bonusWeight, -8);
    // The rule gives `+` a gain of 1, which is refused with an exception and not added.
    EXPECT_THROW(bound->ApplyBonusesOnce(Add("+", 0)), Cvx::CException);
}

// A bonus after the word before sees the variant that a record continues and that word's context; a record that
// continues none gives nothing and its own context.
TEST_F(DiffComparatorTest, ABonusAfterTheWordBeforeSeesTheVariantItContinues) {
    static constexpr auto AfterCat = [](const CBoundWord&, const CContextVariant&, const CContextVariant* previous,
                                        const CLeftContext& context) {
        return (previous && previous->Text() == u"cat" ? -100 : 0) - context.height;
    };
    static constexpr CBonusRule Bonuses[] = {{"", AfterCat}};
    rules.bonuses = Bonuses;
    Print("xxx");
    CContextVariant &cat = Add("cat", 0), &cot = Add("cot", 0);
    const auto at = [](int height) { return CLeftContext{0, height, LeftContextFlag::IsSet}; };
    CComparedVariantArray first{{.variant = &cat, .context = at(20)}, {.variant = &cot, .context = at(30)}};
    CComparatorBinding(comparator, Word(), &Word())->CompareVariantArray(first);
    EXPECT_EQ(cat.bonusWeight, -20);
    EXPECT_EQ(cot.bonusWeight, -30);
    ASSERT_EQ(first.size(), 2);
    // Comparing may reorder or drop records, so their places are checked before the next word
    // links to them by index.
    ASSERT_EQ(first[0].variant, &cat);

    CContextVariant &dog = Add("dog", 0), &dig = Add("dig", 0);
    CComparedVariantArray next{{.predecessor = &first[0], .variant = &dog, .context = at(5)},
                               {.predecessor = &first[1], .variant = &dig, .context = at(5)}};
    CComparatorBinding(comparator, Word())->CompareVariantArray(next);
    // -100 for following `cat`, less the 20 of the context that `cat` was read in. The record's
    // own height of 5 does not enter.
    EXPECT_EQ(dog.bonusWeight, -120);
    EXPECT_EQ(dig.bonusWeight, -30);
}

TEST_F(DiffComparatorTest, AgreementKeepsOneRecordForEachHeightAndMarksWhereTheyPart) {
    Print("xxx");
    CContextVariant &best = Add("cat", 0), &close = Add("cot", -1), &taller = Add("caT", -15);
    const auto at = [](int height) { return CLeftContext{0, height, LeftContextFlag::IsSet}; };
    CComparedVariantArray records{{.variant = &taller, .context = at(30)},
                                  {.variant = &close, .context = at(20)},
                                  {.variant = &best, .context = at(20)}};
    CComparatorBinding(comparator, Word())->CompareVariantArray(records);
    // `close` shares height 20 with `best` and weighs less, so it goes. `taller` stays in spite of
    // its -15, as the only record at height 30.
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].variant, &best);
    EXPECT_EQ(records[1].variant, &taller);
    EXPECT_EQ(records[1].distance, -15);
    EXPECT_TRUE(best[2].flags.Has(ContextLetterFlag::Disagreement));
    // Only records that are kept count as disagreeing: `cot` differs from `cat` at letter 1 but
    // was dropped, while `caT` differs at letter 2.
    EXPECT_FALSE(best[1].flags.Has(ContextLetterFlag::Disagreement));

    // Half of what the neighbour's record lags is carried into this word.
    CContextVariant &light = Add("cut", -7), &heavy = Add("cup", 0);
    CComparedVariantArray next{{.predecessor = &records[1], .variant = &heavy, .context = at(30)},
                               {.predecessor = &records[0], .variant = &light, .context = at(20)}};
    CComparatorBinding(comparator, Word(), &Word())->CompareVariantArray(next);
    // `heavy` has the better weight of its own, 0 against -7, but continues the record that lags
    // by 15. Half of that, 7.5, is just enough to put it behind `light`; a third, 5, would not be.
    EXPECT_EQ(next[0].variant, &light);
}

}  // namespace
}  // namespace Draveth::Testing
