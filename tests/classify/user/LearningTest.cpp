/*
 * Checks how a single pattern absorbs samples and how a cache of patterns learns, evicts, edits
 * and undoes. The first tests drive a CCachePattern directly through AddSample and SetItem; the
 * later ones go through CCache and compare its patterns from front to back. That order is part of
 * the expected results, because a new pattern goes to the front and a match can move an old one
 * there. Settings and the pattern editor outlive a single test, so the tests that change them put
 * them back through a scope guard.
 */
#include <gtest/gtest.h>

#include "classify/user/PatternEditor.h"
#include "classify/user/TaughtPatterns.h"
#include "platform/corvix/ScopeExit.h"
#include "platform/corvix/Settings.h"
#include "support/RaisedError.h"

namespace Draveth::Testing {
namespace {

// Copies the entries, so that a result taken earlier can still be compared after the raster has
// changed.
std::vector<int16_t> EntriesOf(const CCachePattern& pattern) {
    return {pattern.Raster().Entries().begin(), pattern.Raster().Entries().end()};
}

/// All that an undo must bring back.
auto StateOf(const CCache& cache) {
    // The patterns are listed in cache order, each with its raster entries, so an undo that brings
    // back the right letters in the wrong places, or with an altered raster, is noticed.
    std::vector<std::tuple<uint32_t, Grapheme, int, bool, std::vector<int16_t>>> patterns;
    for (const CCachePattern& pattern : cache.Patterns())
        patterns.emplace_back(pattern.Serial(), pattern.Item().grapheme, pattern.Score(), pattern.IsTrained(),
                              EntriesOf(pattern));
    return std::tuple(patterns, std::vector(cache.Resolutions().begin(), cache.Resolutions().end()),
                      cache.MaxUnscaledWidth(), cache.IsModified());
}

TEST(UserPattern, ShrinksLargeImagesAndTakesSamplesUntilItIsSaturated) {
    // Each axis shrinks by its own factor, 90 to 80 and 50 to 40, and the base line follows the
    // height: 45 * 40 / 50 = 36. The entries form 56 rows of 113, one more than the 112 cells of a
    // row, because a row holds running sums with a leading entry.
    const CCachePattern large(1, PieceOf(Block(90, 50).image, 45), {}, 0);
    EXPECT_EQ(large.Geometry().scaled, (CSampleSize{80, 40, 36}));
    EXPECT_EQ(large.Raster().Entries().size(), 56u * 113);
    EXPECT_FALSE(large.IsUnscaled());

    const CMetricImage block = Block(10, 10);
    CCachePattern pattern(1, block, {}, 0);
    // Even a forced sample is refused at these offsets, so the count stays at the one sample that
    // the constructor took.
    for (const Cvx::CPoint outside : {Cvx::CPoint{-1, 0}, {7, 0}, {3, -4}, {3, 4}})
        pattern.AddSample(block, outside, true, {}, 0);
    EXPECT_EQ(pattern.Raster().SampleCount(), 1);
    // Both rounds work on the same pattern, so their order matters: unforced samples stop counting
    // at 15, and forced ones then carry the count on to 127. With 200 offers, each round has
    // enough to reach its limit.
    for (const auto& [forced, samples] : {std::pair{false, 15}, {true, 127}}) {
        for (int i = 0; i < 200; ++i)
            pattern.AddSample(block, {3, 0}, forced, {}, 0);
        EXPECT_EQ(pattern.Raster().SampleCount(), samples);
    }
}

TEST(UserPattern, RightBoundFollowsTheInkSmoothly) {
    const CTextArt art = {"######", "#", "#", "#", "#", "#", "#", "#", "#", "#", "######", "######"};
    const CCachePattern pattern(1, PieceOf(ImageFromArt(art), 12), {}, 0);
    // There is one value for each raster row, the 12 rows of the art and 6 of margin. Neighbouring
    // values differ by at most one, although the ink jumps by five columns between the bars and
    // the stem.
    EXPECT_EQ(std::vector(pattern.RightBound().begin(), pattern.RightBound().end()),
              (std::vector{7, 8, 9, 9, 9, 8, 7, 6, 6, 6, 7, 8, 9, 10, 10, 9, 8, 7}));
}

// The bound and the inner steps are worked out when first asked for; a later sample or a mirroring must not leave
// them as they were.
TEST(UserPattern, ItsOpenBoundViewsFollowEachChangeOfTheRaster) {
    const CMetricImage piece = PieceOf(ImageFromArt({"####", "#...", "#...", "###.", "#...", "#..."}), 6);
    const auto views = [](const CCachePattern& pattern) {
        return std::pair(std::vector(pattern.RightBound().begin(), pattern.RightBound().end()),
                         pattern.InnerSteps().Correlate(pattern.InnerSteps(), 0));
    };
    const auto change = [&](CCachePattern& pattern, bool mirrors) {
        if (mirrors)
            pattern.SetItem({.translationTable = 1});
        else
            for (int i = 0; i < 3; ++i)
                pattern.AddSample(piece, {pattern.MarginX() + 2, 0}, false, {}, 0);
    };
    for (const bool mirrors : {false, true}) {
        // Twins that go through the same change; only `asked` has had its views read beforehand. A
        // view left over from before the change would therefore show up as a difference between
        // the two.
        CCachePattern asked(1, piece, {}, 0), untouched(1, piece, {}, 0);
        ASSERT_TRUE(asked.IsUnscaled());
        const auto before = views(asked);
        change(asked, mirrors);
        change(untouched, mirrors);
        // Makes sure that the change really alters the views. Without this, the comparison below
        // would also hold for views that are never refreshed.
        ASSERT_NE(views(untouched), before) << mirrors;
        EXPECT_EQ(views(asked), views(untouched)) << mirrors;
    }
}

TEST(UserPattern, AnotherTableMirrorsTheRasterButNotThePicture) {
    CCachePattern pattern(1, PieceOf(ImageFromArt({"##", "#.", "#.", "#."}), 4), {}, 0);
    const std::vector<int16_t> upright = EntriesOf(pattern);
    const std::vector<uint8_t> picture = pattern.DrawImage({12, 10});
    // The picture has three bytes per pixel and rows of 12 pixels. The foot of the stem is black
    // at x = 5 with white to its right, so a mirrored picture would swap the two shades checked
    // here.
    const auto shadeAt = [&](int x, int y) { return picture[(y * 12 + x) * 3]; };
    EXPECT_EQ(shadeAt(5, 6), 0);
    EXPECT_EQ(shadeAt(6, 6), 255);

    pattern.SetItem({.translationTable = 1, .letters = CLetterString("A B")});
    EXPECT_EQ(pattern.CaseClass(), VariantCase::Capital);
    EXPECT_NE(EntriesOf(pattern), upright);
    EXPECT_EQ(pattern.DrawImage({12, 10}), picture);
    // Going back to the default table mirrors a second time, which must give the first raster
    // entry for entry.
    pattern.SetItem({});
    EXPECT_EQ(EntriesOf(pattern), upright);
}

TEST(UserPatternLearning, ConfirmationRaisesAPatternAndContradictionRemovesOnlyAnAutomaticOne) {
    const CMetricImage piece = RenderPiece("a");
    const auto readAs = [&](CCache& cache, Grapheme grapheme, SampleKind kind) {
        // The reading is taken anew for each call, so AddPattern gets a reference that fits the
        // patterns as the previous call left them.
        const CRecVariant reference = BestReading(cache, piece);
        cache.AddPattern(piece, {grapheme}, &reference, kind, CRecVariant::NoPercentage);
    };
    CCache cache;
    readAs(cache, "a"_grapheme, SampleKind::Weak);
    readAs(cache, "a"_grapheme, SampleKind::Strong);
    ASSERT_EQ(NamesOf(cache), "a");
    EXPECT_EQ(cache.Patterns().front().Score(), 75);
    // The second sighting went into the existing pattern as another sample; it did not make a
    // second "a".
    EXPECT_EQ(cache.Patterns().front().Raster().SampleCount(), 2);
    readAs(cache, 0, SampleKind::Strong);
    readAs(cache, "e"_grapheme, SampleKind::Strong);
    EXPECT_EQ(NamesOf(cache), "e");
    EXPECT_FALSE(cache.HasTrainedPatterns());

    // Teaching turns the automatic "e" into a trained pattern. The five contradictions that follow
    // lower its score to 25 but cannot remove it, whereas the automatic "a" above was gone after
    // two.
    readAs(cache, "e"_grapheme, SampleKind::Taught);
    for (int i = 0; i < 5; ++i)
        readAs(cache, 0, SampleKind::Strong);
    ASSERT_TRUE(cache.HasTrainedPatterns());
    EXPECT_EQ(cache.Patterns().front().Score(), 25);
}

TEST(UserPatternLearning, EvictionTakesWeakOldPatternsFirstAndSparesTrainedOnes) {
    const Cvx::CScopeExit reset(&Cvx::ResetSettings);
    Cvx::OverrideSetting("Draveth\\Cache\\MaxCachePatternsCount=10");
    CCache cache;
    Teach(cache, "R");
    Teach(cache, "aaa", SampleKind::Strong);
    Teach(cache, "bdefghmnrt", SampleKind::Weak);
    Teach(cache, "1", SampleKind::Weak);
    // Names run from the newest to the oldest. "b" was evicted although "a" is older, because "a"
    // had been seen three times and "b" once; the taught "R" stays at the back.
    EXPECT_EQ(NamesOf(cache), "1trnmhgfedaR");
    Teach(cache, "dd", SampleKind::Strong);
    Teach(cache, "2", SampleKind::Weak);
    // This time "a" goes, while "d", next to it and just confirmed twice, is kept.
    EXPECT_EQ(NamesOf(cache), "21trnmhgfedR");

    Cvx::OverrideSetting("Draveth\\Cache\\MaxCachePatternsCount=200");
    // Either limit is enough to make the cache full: 12 patterns are well below 200, but their
    // rasters take more than 1000 bytes.
    EXPECT_FALSE(cache.IsFull());
    Cvx::OverrideSetting("Draveth\\Cache\\MaxCacheMemorySize=1000");
    EXPECT_TRUE(cache.IsFull());
}

TEST(UserPatternLearning, ResolutionsMatchWithinATwentieth) {
    CCache cache;
    EXPECT_FALSE(cache.HasResolutionNear(300));
    // A twentieth of 300 is 15, so 315 is the last value that still matches and 316 is just
    // outside.
    cache.AddResolution(316);
    EXPECT_FALSE(cache.HasResolutionNear(300));
    cache.AddResolution(315);
    cache.AddResolution(315);
    EXPECT_TRUE(cache.HasResolutionNear(300));
    cache.AddResolution(CCache::AllResolutions);
    cache.AddResolution(600);
    EXPECT_TRUE(cache.HasResolutionNear(72));
    // Five calls leave three entries: the repeated 315 adds nothing, nor does 600, which
    // AllResolutions already covers.
    EXPECT_EQ(cache.Resolutions().size(), 3u);
}

TEST(UserPatternEditing, ACancelledEditIsUndoneExactly) {
    CCache cache;
    EXPECT_EQ(RaisedError([&] { cache.Edit({}, "", 0); }), "ERR_DV_NO_TRAINING_DIALOG");
    const Grapheme ligature = AddUserGrapheme(CLetterString("a m"), 0);
    cache.AddPattern(RenderPiece("am"), {ligature}, nullptr, SampleKind::Taught, 0);
    Teach(cache, "aem");
    Teach(cache, "n", SampleKind::Weak);
    cache.AddResolution(300);
    // Cleared so that the snapshot holds a false flag, and the undo has to bring that back as
    // well.
    cache.SetModified(false);
    const auto before = StateOf(cache);

    bool accepts = false;
    Grapheme madeMeanwhile = 0;
    SetPatternEditor([&](CCache& patterns, WindowHandle, std::string_view, int) {
        // The ligature's only pattern goes; another set that ends collects the user graphemes that nobody needs, and
        // then a ligature of other letters is made.
        patterns.DeletePattern(patterns.Patterns().back());
        { const CCache other; }
        madeMeanwhile = AddUserGrapheme(CLetterString("e n"), 0);
        // Reading "a" moves its pattern to the front, so the order is now a, n, m, e and index 2
        // below is "m".
        BestReading(patterns, RenderPiece("a"));
        patterns.ChangePattern(patterns.Patterns()[2], {.grapheme = "r"_grapheme, .translationTable = 1});
        Teach(patterns, "nR");
        patterns.RemoveResolution(300);
        patterns.AddResolution(600);
        return accepts;
    });
    // Declared after the locals that the editor captures by reference, so the editor is removed
    // before they go out of scope.
    const Cvx::CScopeExit removeEditor([] { SetPatternEditor({}); });
    EXPECT_FALSE(cache.Edit({}, "", 0));
    EXPECT_EQ(StateOf(cache), before);
    // The undo brings back a pattern of the ligature, so its grapheme has to survive the
    // collection and its value must not be given to the new one.
    EXPECT_TRUE(IsValidGrapheme(ligature));
    EXPECT_NE(madeMeanwhile, ligature);

    accepts = true;
    const int64_t step = cache.ChangeStep();
    EXPECT_TRUE(cache.Edit({}, "", 0));
    // From a, n, r, e the taught "n" confirms the pattern already there, and "R" is new and goes
    // to the front.
    EXPECT_EQ(NamesOf(cache), "Ranre");
    EXPECT_TRUE(cache.IsModified());
    // Accepting the edit gives up its record, so even the step just before it is out of reach.
    EXPECT_FALSE(cache.CanRollback(step));
}

// Only the changes made while recording can be undone, and a step still to come is no place to go back to.
TEST(UserPatternEditing, RollsBackToRecordedStepsOnly) {
    CCache cache;
    const int64_t start = cache.ChangeStep();
    // Taught before recording starts, so this pattern remains after each rollback below and
    // `start` can never be reached.
    Teach(cache, "a");
    const int64_t bytesOfOne = cache.MemorySize();
    EXPECT_EQ(bytesOfOne, std::ssize(cache.Patterns().front().Raster().Entries()) * 2);
    cache.SetTrainingMode(true);
    const int64_t recorded = cache.ChangeStep();
    Teach(cache, "en");
    BestReading(cache, RenderPiece("a"));
    EXPECT_EQ(NamesOf(cache), "ane");
    EXPECT_FALSE(cache.CanRollback(start));
    EXPECT_FALSE(cache.CanRollback(cache.ChangeStep() + 1));
    EXPECT_TRUE(cache.CanRollback(cache.ChangeStep()));
    EXPECT_TRUE(cache.CanRollback(recorded + 1));
    // Each taught letter is one step. Going back to the first one undoes the move of "a" to the
    // front and the teaching of "n", which leaves "e" in front of "a".
    cache.Rollback(recorded + 1);
    EXPECT_EQ(cache.ChangeStep(), recorded + 1);
    EXPECT_EQ(NamesOf(cache), "ea");
    cache.Rollback(recorded);
    EXPECT_EQ(NamesOf(cache), "a");
    // The memory count has to shrink with the patterns, since IsFull depends on it.
    EXPECT_EQ(cache.MemorySize(), bytesOfOne);
    EXPECT_FALSE(cache.CanRollback(start));
}

// The set of graphemes that have patterns follows every change: a new pattern, a renamed one, a deleted one and the
// undoing of each.
TEST(UserPatternEditing, KnowsWhichGraphemesHavePatterns) {
    CCache cache;
    cache.SetTrainingMode(true);
    const int64_t start = cache.ChangeStep();
    Teach(cache, "an");
    EXPECT_EQ(cache.Graphemes(), CGridSet({"a"_grapheme, "n"_grapheme}));
    const int64_t taught = cache.ChangeStep();
    cache.ChangePattern(cache.Patterns().back(), {.grapheme = "b"_grapheme});
    EXPECT_EQ(NamesOf(cache), "nb");
    EXPECT_EQ(cache.Graphemes(), CGridSet({"b"_grapheme, "n"_grapheme}));
    EXPECT_FALSE(cache.HasPatternOf("a"_grapheme));
    cache.DeletePattern(cache.Patterns().front());
    EXPECT_EQ(cache.Graphemes(), CGridSet({"b"_grapheme}));
    // One rollback undoes both the deletion of "n" and the renaming of "a" to "b".
    cache.Rollback(taught);
    EXPECT_EQ(cache.Graphemes(), CGridSet({"a"_grapheme, "n"_grapheme}));
    cache.Rollback(start);
    EXPECT_TRUE(cache.Graphemes().IsEmpty());
}

}  // namespace
}  // namespace Draveth::Testing
