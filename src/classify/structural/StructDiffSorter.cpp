/*
 * Reorders the first few readings of a variant list by differential rules and rewrites their
 * weights to suit the new order. Sort settles how many entries take part, sets each in turn
 * against the current leader, and touches the weights only if some pair had a rule pattern. The
 * comparing step hands its results to the weighing step through the entries' tags and hasCompared.
 * ShouldCompare decides which pairs are worth the rules, first by weight and then, when options
 * are given, by the signs and the shape of the piece.
 */
#include "classify/structural/StructDiffSorter.h"

#include <algorithm>
#include <optional>

#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/structural/patterns/StructPatternSet.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/RuleContext.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/accents/AccentTables.h"

namespace Draveth {

namespace {

constexpr CGridSet DiffSortQuotes = "ar_! ar_? ' \" ` \"1 << >> * + |"_graphemes;
constexpr CGridSet DiffSortDigits = "1 2 3 4 5 6 7 8 9 01 I l"_graphemes;
constexpr CGridSet DiffSortMirroredDigits = "1rev 2rev 3rev 4rev 5rev 6rev 7rev 8 9rev 01rev"_graphemes;
constexpr CGridSet DiffSortClosing = ") } ]"_graphemes;
constexpr CGridSet DiffSortOpening = "( { ["_graphemes;
constexpr CGridSet DiffSortSymbols =
    "black_triangle_up white_triangle_up black_triangle_down white_triangle_down black_diamond white_diamond "
    "black_circle white_circle bullseye black_square white_square black_star white_star black_triangle_right "
    "white_triangle_right black_triangle_left white_triangle_left black_diamond_x tick"_graphemes;

// Signs that may follow a word, and signs that may come before one.
constexpr CGridSet DiffSortPlainFirst =
    "@ (R) (c) TM , . : ; ! ?"_graphemes | DiffSortQuotes | DiffSortClosing | DiffSortDigits;
constexpr CGridSet DiffSortPlainSecond =
    "!1 ?1 $ Pnd # i I"_graphemes | DiffSortQuotes | DiffSortOpening | DiffSortDigits | DiffSortSymbols;
constexpr CGridSet DiffSortMirroredFirst =
    ". ,rev : ;rev ! ?rev"_graphemes | DiffSortQuotes | DiffSortOpening | DiffSortMirroredDigits;
constexpr CGridSet DiffSortMirroredSecond =
    "#"_graphemes | DiffSortQuotes | DiffSortClosing | DiffSortMirroredDigits | DiffSortSymbols;

constexpr CGridSet DiffSortL1 = "l1"_graphemes;
constexpr CGridSet DiffSortHGroup = "H П И Ц N n Н, U u1"_graphemes;
constexpr CGridSet DiffSortMGroup = "m Ш Щ"_graphemes;
constexpr CGridSet DiffSortFGroup = "f F"_graphemes;
constexpr CGridSet DiffSortJGroup = "j J"_graphemes;
constexpr CGridSet DiffSortUGroup = "U u1"_graphemes;
constexpr CGridSet DiffSortTPartners = "l l1 I i f"_graphemes;
constexpr CGridSet DiffSortItalicLetters = "b h P F Y V"_graphemes;

bool HasBoth(const CGridSet& set, Grapheme a, Grapheme b) {
    return set.Has(a) && set.Has(b);
}

/// The other one of a pair that includes "t", else 0.
Grapheme PartnerOfT(Grapheme a, Grapheme b) {
    if (a == "t"_grapheme)
        return b;
    return b == "t"_grapheme ? a : Grapheme{0};
}

void SetWeight(CRecVariant& variant, int weight) {
    variant.weight = static_cast<int16_t>(weight);
}

}  // namespace

CStructDiffSorter::CStructDiffSorter(CRecVariantList& variants, const CStructPatternSet& patterns,
                                     Cvx::CPtr<CRecognizerImage> image, const CClassifierSets& classifiers)
    : variants(variants),
      patterns(patterns),
      image(std::move(image)),
      classifiers(classifiers),
      isItalic(patterns.FontType() == u"Italic") {}

CStructDiffSorter::~CStructDiffSorter() = default;

// hasCompared is cleared first so that an earlier run cannot trigger the rewriting. If no pair had
// a pattern, the weights stay as they came and topWeight is not used.
void CStructDiffSorter::Sort(int topWeight) {
    hasCompared = false;
    const int considered = CountConsidered();
    CompareWithLeader(considered);
    if (hasCompared)
        RewriteWeights(considered, topWeight);
}

/// Small narrow or flat signs have more look-alikes than letters have.
int CStructDiffSorter::CountConsidered() const {
    const CMetricImage& metric = image->Descriptor();
    const int width = metric.Width();
    const int rows = metric.Rows();
    // A piece 8 wide and 20 rows high just counts as narrow, since 5 * 8 equals 2 * 20. With a
    // metric height of 20 its 100 is within 120, so five entries are considered; at 25 rows it
    // would be 125, and three. A shorter list sets the limit itself.
    const bool isNarrowOrFlat = 5 * width <= 2 * rows || 5 * rows <= 2 * width;
    return std::min(isNarrowOrFlat && 5 * rows <= 6 * metric.height ? 5 : 3, variants.Count());
}

/// Leaves in each entry's tag the score by which it lost, or NoScore.
void CStructDiffSorter::CompareWithLeader(int considered) {
    // The leader is cleared too, because it gets a tag only if it loses, and RewriteWeights reads
    // any other value as a score.
    for (int i = 0; i < considered; ++i)
        variants[i].tag = NoScore;

    CCalligraphAnalyzerContext context(image, patterns.FontType(), classifiers);
    for (int i = 1; i < considered; ++i) {
        // Fetched anew in each round, since the rotation below may have put another entry in
        // front.
        CRecVariantEntry& leader = variants[0];
        CRecVariantEntry& challenger = variants[i];
        if (!ShouldCompare(leader, challenger))
            continue;
        const int score = DiffScore(leader, challenger, context);
        // NoScore must not be negative: it then takes this branch and leaves the tag at NoScore.
        if (score >= 0) {
            challenger.tag = score;
        } else {
            leader.tag = -score;
            // The winner moves to the front and the others slip down one place in their old order:
            // with A, B, C and C winning, the list becomes C, A, B. The next challenger then meets
            // C, and A keeps the score it lost by.
            std::rotate(&leader, &challenger, &challenger + 1);
        }
    }
}

/// Positive in favour of `first`, whichever has the lower grapheme.
int CStructDiffSorter::DiffScore(CRecVariantEntry& first, CRecVariantEntry& second,
                                 CCalligraphAnalyzerContext& context) {
    // Patterns are looked up with the lower grapheme first, so a pair the other way round is
    // scored swapped and its sign turned. NoScore is passed on as it is, since its negative would
    // look like a real score.
    if (first.grapheme > second.grapheme) {
        const int score = DiffScore(second, first, context);
        return score == NoScore ? NoScore : -score;
    }
    const CStructDiffPattern* pattern = patterns.FindPattern({{first.grapheme}, {second.grapheme}});
    if (pattern == nullptr)
        return NoScore;
    // Set as soon as a pattern exists, whatever score it gives.
    hasCompared = true;
    CDiffFeaturesVector features(first, second, context);
    return pattern->Score(features);
}

void CStructDiffSorter::RewriteWeights(int considered, int topWeight) {
    constexpr int WidestGap = 4;
    constexpr int ScorePerWeight = 20;
    CVX_ASSERT(considered >= 1);
    // Runs from the top down, because each entry is placed under the rewritten weight of the one
    // above.
    for (int i = 1; i < considered; ++i) {
        const int above = variants[i - 1].weight;
        CRecVariantEntry& entry = variants[i];
        if (entry.tag != NoScore) {
            // Below a weight of 40, an entry of 45 with tag 50 gets gap 2 and falls to 38, and
            // with tag 200 the gap is held at 4, giving 36. An entry already at 30 stays there.
            const int gap = std::min(static_cast<int>(entry.tag) / ScorePerWeight, WidestGap);
            CVX_ASSERT(gap >= 0);
            SetWeight(entry, std::min<int>(entry.weight, above - gap));
        } else if (entry.weight > above) {
            // An entry without a score may not outweigh the one above it, so it drops to the
            // widest gap.
            SetWeight(entry, above - WidestGap);
        }
        // Separates equal weights, as after a tag under 20, whose gap is 0. The weights of the
        // considered entries thus fall strictly.
        if (entry.weight == above)
            SetWeight(entry, above - 1);
    }
    CVX_ASSERT(considered <= variants.Count());

    // One shift for all considered entries brings the leader to topWeight and keeps the gaps: from
    // 38 to 45, each gains 7.
    const int lift = topWeight - variants[0].weight;
    for (int i = 0; i < considered; ++i)
        SetWeight(variants[i], variants[i].weight + lift);
    // The remaining entries are not lifted, only held below their predecessor, so the strict
    // descent runs to the end of the list.
    for (int i = considered; i < variants.Count(); ++i)
        SetWeight(variants[i], std::min<int>(variants[i].weight, variants[i - 1].weight - 1));
}

bool CStructDiffSorter::IsWithinReach(const CRecVariant& leader, const CRecVariant& challenger, bool isItalic) {
    if (leader.IsShifted() || challenger.IsShifted())
        return false;
    // Comes before the weight tests, so an italic punctuation pair is compared however light its
    // readings are.
    if (isItalic && HasBoth(PunctuationPairGraphemes, leader.grapheme, challenger.grapheme))
        return true;
    if (challenger.weight <= 10 || leader.weight <= 12)
        return false;

    // Negative when the challenger is the heavier one, which then passes either limit. A cached
    // leader at 40 is open to an uncached challenger at 30 but not at 29.
    const int lead = leader.weight - challenger.weight;
    if (leader.Has(RVF_Cache) && !challenger.Has(RVF_Cache))
        return lead <= 10;
    // A leader farther from its omnifont pattern than the challenger lifts the limit of 30, but
    // not the stricter one for a cached leader, which has already returned.
    const bool omnifontDisagrees = leader.Has(RVF_Omnifont) && challenger.Has(RVF_Omnifont) &&
                                   leader.omnifont.distance > challenger.omnifont.distance;
    return omnifontDisagrees || lead <= 30;
}

bool CStructDiffSorter::ShouldCompare(const CRecVariant& leader, const CRecVariant& challenger) const {
    if (!IsWithinReach(leader, challenger, isItalic))
        return false;
    CVX_ASSERT(leader.grapheme != challenger.grapheme);
    // Without options, reach alone decides. The tests below may use options freely because this
    // line returns when there are none.
    if (!options || challenger.grapheme == options->preferred)
        return true;

    const bool isLeaderPreferred = leader.grapheme == options->preferred;
    if (isItalic && !isLeaderPreferred &&
        (leader.flags == RVF_Merge || HasBoth(DiffSortItalicLetters, leader.grapheme, challenger.grapheme)))
        return true;
    // Stands after the tests for a preferred challenger and for italics, so those pairs are
    // compared even on a cut-out piece.
    if (IsCutOutLetterBody())
        return false;
    if (IsConfusedShape(leader, challenger))
        return true;
    // Only a missing verdict goes on to the tests below; a verdict of false ends the matter here.
    if (const std::optional<bool> verdict = AccentVerdict(leader.grapheme, challenger.grapheme))
        return *verdict;
    // From here on, only a cached reading can challenge a preferred leader.
    if (isLeaderPreferred && !challenger.Has(RVF_Cache))
        return false;
    return IsConfusedNarrowSign(leader.grapheme, challenger.grapheme);
}

/// Rules are not to be trusted on a letter-sized piece that was cut out of ink.
bool CStructDiffSorter::IsCutOutLetterBody() const {
    const CMetricImage& metric = image->Descriptor();
    const int half = metric.height / 2;
    // With a height of 40 half is 20, so a base line of 30 and 25 rows pass all three tests: 25
    // and 30 reach 20, and 30 - 25 = 5 does not exceed it. A side that crosses ink is needed as
    // well.
    return metric.Rows() >= half && metric.baseLine >= half && metric.baseLine - metric.Rows() <= half &&
           options->cutContext.HasAny({CutContext::LeftCrossesInk, CutContext::RightCrossesInk});
}

bool CStructDiffSorter::IsConfusedShape(const CRecVariant& leader, const CRecVariant& challenger) const {
    const auto bothIn = [&](const CGridSet& set) { return HasBoth(set, leader.grapheme, challenger.grapheme); };
    // A pair without "t" yields 0, which is not among the partners.
    if (isItalic && DiffSortTPartners.Has(PartnerOfT(leader.grapheme, challenger.grapheme)))
        return true;
    if (bothIn(DiffSortQuotes))
        return true;
    // These letter groups count as confusable only for a piece that spans gaps.
    if (options->cutContext.Has(CutContext::SpansGaps) && (bothIn(DiffSortHGroup) || bothIn(DiffSortMGroup)))
        return true;
    return !leader.Has(RVF_Cache) && !challenger.Has(RVF_Cache) && (bothIn(DiffSortFGroup) || bothIn(DiffSortJGroup));
}

/// Two accents on one letter, or a free accent that a tall piece may or may not have; none when the accent test leaves
/// the pair to the tests after it.
std::optional<bool> CStructDiffSorter::AccentVerdict(Grapheme leader, Grapheme challenger) const {
    const CGridAccentTable& accents = GetGridAccentTable();
    const Grapheme leaderBase = accents.GetBase(leader);
    const Grapheme challengerBase = accents.GetBase(challenger);
    const bool isLeaderAccented = leaderBase != leader;
    const bool isChallengerAccented = challengerBase != challenger;
    // Goes on only if at least one sign is accented and both share a base, with "U" and "u1" taken
    // as one.
    if ((!isLeaderAccented && !isChallengerAccented) ||
        (leaderBase != challengerBase && !HasBoth(DiffSortUGroup, leaderBase, challengerBase)))
        return std::nullopt;
    if (isLeaderAccented && isChallengerAccented)
        return true;
    if (accents.GetKind(isLeaderAccented ? leader : challenger) == AccentKind::Joined)
        return std::nullopt;
    // A short piece leaves the pair to the tests after this one. A tall one is compared, for its mark may be there or
    // not, but not over a vertical stroke, whose tall piece may hold a mark as well: that pair is refused here rather
    // than passed on, since this test names each case that it passes on and this is not one of them.
    const CMetricImage& metric = image->Descriptor();
    // At a height of 30, a piece of 40 rows is still short, as 120 equals 120, and one of 41 rows
    // is tall.
    if (3 * metric.Rows() <= 4 * metric.height)
        return std::nullopt;
    return !NarrowGraphemes.Has(leaderBase);
}

bool CStructDiffSorter::IsConfusedNarrowSign(Grapheme leader, Grapheme challenger) const {
    // Upright type only: "t" against "f", or an "l1" in the lead against any challenger.
    if (!isItalic && (PartnerOfT(leader, challenger) == "f"_grapheme || DiffSortL1.Has(leader)))
        return true;
    CVX_ASSERT(options->patternSetIndex == 0 || options->patternSetIndex == 1);
    const bool isMirrored = options->patternSetIndex == 1;
    // Both signs must be in the same set. In plain text ")" and "1" share the first set and are
    // compared, while ")" and "(" share neither.
    return HasBoth(isMirrored ? DiffSortMirroredFirst : DiffSortPlainFirst, leader, challenger) ||
           HasBoth(isMirrored ? DiffSortMirroredSecond : DiffSortPlainSecond, leader, challenger);
}

}  // namespace Draveth
