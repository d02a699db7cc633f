// Reading the rows cut off a piece as a mark, and putting body and mark together.

#include "fragment/accents/AccentsRecognizer.h"
#include "grapheme/GridSet.h"
#include "grapheme/accents/AccentMarkTable.h"
#include "grapheme/accents/AccentTables.h"

namespace Draveth {
namespace {

constexpr CGridSet Points = ", ."_graphemes;

/// Every option that brings in a classifier or a check beyond the user patterns.
constexpr CCharOptions BeyondUserPatterns = CCharOptions::FromBits(0x7FFFFF).Without(
    {CharOption::UserPatterns, CharOption::StructOnlyIfDoubtful, CharOption::DiffOnlyAfterContour,
     CharOption::RaiseFirstWeight, CharOption::TargetAnyAspect, CharOption::TrustFastPhase});
static_assert(BeyondUserPatterns.Bits() == 0x70BFFE);

/// What an accented reading loses because the mark is off centre or, for one that should touch its letter, apart.
int PlacementPenalty(const CMetricImage& body, const Cvx::CRect& mark, bool shouldTouch) {
    const int offCentre = std::abs(mark.left + mark.right - body.rect.left - body.rect.right);
    const int penalty = std::min(4, 8 * offCentre / std::max(body.height / 2, body.Width()));
    const int gap = mark.top - body.rect.bottom;
    if (!shouldTouch || gap < 1)
        return penalty;
    return penalty + std::max(40 * std::max(0, gap - mark.Height()) / body.height, 5 * gap) / body.height;
}

CRecVariant MakeAccentedReading(Grapheme accented, const CRecVariant& body, const CRecVariant& mark, int penalty) {
    CRecVariant reading;
    reading.flags = RecVariantFlags(RVF_Accent) | (body.flags & RVF_Percentage);
    reading.grapheme = accented;
    reading.percentage = body.percentage;
    reading.weight =
        static_cast<int16_t>(MaxVariantWeight - (2 * MaxVariantWeight - mark.weight - body.weight) / 2 - penalty);
    return reading;
}

/// What the bare body loses so that it ends up behind an accented reading that is `lead` weaker.
int RivalryPenalty(int lead) {
    return lead < 10 ? std::max(5, lead + 2) : lead < 16 ? 30 - 2 * lead : 0;
}

}  // namespace

// A mark that serves several kinds stands for the first of them. The comma below so stands for a comma or a cedilla,
// which the accent table lets match each other, but never for the tail of a Cyrillic letter.
Grapheme CombinedGrapheme(Grapheme letter, Grapheme mark) {
    const AccentKind kind = CAccentMarkTable::FindByGrapheme(mark).front().kind;
    CVX_ASSERT(kind != AccentKind::None && kind != AccentKind::Joined);
    const CGridAccentTable& accents = GetGridAccentTable();
    return accents.FindAccented(accents.GetBase(letter), kind, false);
}

const CGridSet& CAccentsRecognizer::AccentsOf(Side side) const {
    return *(side == Side::Above ? settings.graphemes.accentsAbove : settings.graphemes.accentsBelow);
}

const CGridSet& CAccentsRecognizer::BasesOf(Side side) const {
    return *(side == Side::Above ? settings.graphemes.basesAbove : settings.graphemes.basesBelow);
}

void CAccentsRecognizer::TryAccent(Side side, CRowRange rows, CAccentPiece& body) {
    if (AccentsOf(side).IsEmpty())
        return;
    const auto isBase = [&](const CRecVariant& reading) {
        return !reading.IsShifted() && BasesOf(side).Has(reading.grapheme);
    };
    if (std::ranges::none_of(body.result, isBase) || body.result[0].weight <= AcceptanceThreshold())
        PenaliseForLostRows(body);
    else if (const CAccentRecord* mark = RecognizeAccent(side, rows, body))
        CombineAccent(side, *mark, body);
    else
        body.result.AddToWeights(-pairPenalty);
}

const CAccentsRecognizer::CAccentRecord* CAccentsRecognizer::RecognizeAccent(Side side, CRowRange rows,
                                                                             const CAccentPiece& body) {
    for (const CAccentRecord& known : marks)
        if (known.rows.first == rows.first && known.rows.end == rows.end)
            return &known;
    CPartRecognition asMark = settings;
    asMark.options &= {CharOption::Omnifont, CharOption::DiffPatterns, CharOption::Raster};
    asMark.graphemes.allowed = &AccentsOf(side);
    CVX_ASSERT(!asMark.options.IsEmpty());

    const CInkBounds ink = InkOf(rows);
    if (!ink.HasInk())
        return nullptr;
    const CRowRange inked{rows.first + ink.emptyTop, rows.end - ink.emptyBottom};
    // The mark is taken whole: a speck apart from it stays part of its ink and its rectangle.
    const CMetricImage mark = CutOutRows(inked, inked.end - inked.first, false);
    const Cvx::CRect& under = body.image.rect;
    // The mark's centre lies in the middle three fifths of the body, the fifths taken in whole columns.
    const int centre = (mark.rect.left + mark.rect.right) / 2;
    if (centre < (under.right + 4 * under.left) / 5 || centre > (under.left + 4 * under.right) / 5)
        return nullptr;

    CRecVariantList list;
    CRecVariant noUserReading;
    CPartRecognizer recognizer(asMark, ComparisonImageOf(mark), mark, list, noUserReading);
    recognizer.Recognize();
    recognizer.Refine();
    list.RemoveAllOf(Points);
    CAccentRecord& record = marks.emplace_back(CAccentRecord{rows, {}, mark.InkTotal(), mark.rect});
    record.result.AssignFrom(list);
    return &record;
}

void CAccentsRecognizer::CombineAccent(Side side, const CAccentRecord& mark, CAccentPiece& body) {
    const int threshold = AcceptanceThreshold();
    if (mark.result.IsEmpty() || mark.result[0].weight < threshold)
        return;
    const bool above = side == Side::Above;
    const CGridAccentTable& accents = GetGridAccentTable();
    CRecVariantList readings;
    bool outranksBody = false;
    const auto combine = [&](const CRecVariant& letter, const CRecVariant& accent) {
        const Grapheme accented = CombinedGrapheme(letter.grapheme, accent.grapheme);
        if (accented == 0 || !settings.graphemes.allowed->Has(accented))
            return;
        // Only the marks below that grow out of their letter (the cedilla of ç, the ogonek, the tail of Җ) have this
        // bit: a gap costs them.
        const bool shouldTouch =
            CAccentMarkTable::FindByKind(accents.GetKind(accented)).position.Has(AccentPosition::Attached);
        const int penalty = PlacementPenalty(body.image, mark.rect, shouldTouch);
        readings.push_back(MakeAccentedReading(accented, letter, accent, penalty));
        if (&letter == &body.result[0])
            outranksBody = above || penalty == 0 || !shouldTouch;
    };
    for (const CRecVariant& letter : body.result) {
        if (letter.weight < threshold || letter.IsShifted() || !BasesOf(side).Has(letter.grapheme))
            continue;
        for (const CRecVariant& accent : mark.result)
            if (accent.weight >= threshold)
                combine(letter, accent);
    }
    readings.Normalize(threshold);

    const Cvx::CRect& rect = body.image.rect;
    const CRowRange together = above ? CRowRange{mark.rect.top, rect.bottom} : CRowRange{rect.top, mark.rect.bottom};
    const std::optional<int> weight =
        readings.empty() ? std::nullopt : MergeIntoResult(readings, together, body.mergeRejected);
    // A mark at the edge of the line may belong to the next line, and then the bare body is right: it pays nothing for
    // the mark. The accented readings merged above stay where they are, a choice beside the body: the merge has
    // already cut the target back to its best entries, so taking them out again would lose the entries they pushed
    // out.
    if (above ? together.first == 0 : together.end >= lineBottom)
        return;
    const int gap = above ? rect.top - mark.rect.bottom : mark.rect.top - rect.bottom;
    const int forRivalry = outranksBody && weight ? RivalryPenalty(body.result[0].weight - *weight) : 0;
    const int forLostInk = 3 * mark.ink / (rect.Height() * rect.Width());
    const int forCloseness = std::max(0, (rect.Height() - 3 * gap) / rect.Height());
    body.result.AddToWeights(-(forRivalry + forLostInk + forCloseness));
}

/// Adds the readings to the piece that covers these rows; returns the weight which the first one has there.
std::optional<int> CAccentsRecognizer::MergeIntoResult(const CRecVariantList& readings, CRowRange lineRows,
                                                       bool bodyMergeRejected) {
    CVX_ASSERT(!readings.empty());
    const bool isWhole = lineRows.first == image.rect.top && lineRows.end == image.rect.bottom;
    CAccentPiece* const part = isWhole ? nullptr : &FindOrAddPiece(lineRows);
    CRecResult& target = part ? part->result : result;
    // With the user patterns alone the piece keeps what they read.
    if (settings.options.HasAny(BeyondUserPatterns)) {
        CRecVariantList all;
        all.AssignFrom(target);
        all.insert(all.end(), readings.begin(), readings.end());
        all.Normalize(COmnifontCharRecognizer::LowestWeight);
        target.AssignFrom(all);
    }

    const int index = target.FindGrapheme(readings.front().grapheme);
    if (index == 0 && bodyMergeRejected)
        (part ? part->mergeRejected : mergeRejected) = true;
    return index < 0 ? std::nullopt : std::optional<int>(target[index].weight);
}

CAccentPiece& CAccentsRecognizer::FindOrAddPiece(CRowRange lineRows) {
    for (CAccentPiece& part : alternatives)
        if (part.image.rect.top == lineRows.first && part.image.rect.bottom == lineRows.end)
            return part;
    const CRowRange rows{lineRows.first - image.rect.top, lineRows.end - image.rect.top};
    return alternatives.emplace_back(CAccentPiece{CutOutRows(rows, image.baseLine - rows.first, false)});
}

}  // namespace Draveth
