/*
 * Widens the recogniser's readings by two routes. Substitution tables turn a reading into its
 * look-alikes, either as graphemes still to be searched or as new entries whose weight derives
 * from the source. Raised and lowered forms come instead from a new raster search under a position
 * mark, backed by an omnifont search where the raster result does not settle it. The member
 * methods share the list of readings and let through only graphemes in the allowed set. Table rows
 * are also filtered by line type and cuts, which are turned into one mask per call.
 */
#include <algorithm>

#include "classify/character/OmnifontCharRecognizer.h"
#include "classify/raster/RasterGraphemeSet.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/substitution/StandardSubstitutions.h"
#include "shape/MetricImage.h"

// The readings that the recogniser adds to those of its classifiers: look-alikes, and raised or lowered forms.

namespace Draveth {

namespace {

/// Cyrillic letters that differ only in one thin bar.
const CSubstitutionTable& ConfusionSubstitutions() {
    static constexpr CSubstitutionGroup Groups[] = {{"и н п", -9}};
    static const CSubstitutionTable table(Groups);
    return table;
}

/// The conditions of substitution rows that a piece does not meet.
SubstitutionFlags UnmetConditions(CLineTypeFlags line, CCutContext cuts) {
    // The mask is inverted: a bit is set when the piece fails that condition, so a single HasAny
    // rejects a row, and a row without conditions passes. A line that is not italic, for example,
    // sets InItalicLine. Of each clean-or-crossing pair exactly one bit is set.
    SubstitutionFlags unmet;
    unmet.Set(SubstitutionFlag::InItalicLine, !line.Has(LineType::Italic));
    unmet.Set(SubstitutionFlag::InBoldLine, !line.Has(LineType::Bold));
    unmet.Set(SubstitutionFlag::InUnderlinedLine, !line.Has(LineType::Underlined));
    unmet.Set(SubstitutionFlag::InStruckThroughLine, !line.Has(LineType::StruckThrough));
    unmet.Set(cuts.Has(CutContext::LeftCrossesInk) ? SubstitutionFlag::LeftCutIsClean
                                                   : SubstitutionFlag::LeftCutCrossesInk);
    unmet.Set(cuts.Has(CutContext::RightCrossesInk) ? SubstitutionFlag::RightCutIsClean
                                                    : SubstitutionFlag::RightCutCrossesInk);
    unmet.Set(SubstitutionFlag::LeftCutIsWide, !cuts.Has(CutContext::LeftCutWide));
    unmet.Set(SubstitutionFlag::RightCutIsWide, !cuts.Has(CutContext::RightCutWide));
    return unmet;
}

bool IsFastReading(const CRecVariant& variant, int minWeight) {
    return variant.flags.HasAny({RVF_Cache, RVF_Raster}) && variant.weight >= minWeight;
}

// A source of weight 50 and a row of -9 give 41. The source's flags and percentage are not carried
// over; a caller that wants them must set them itself.
CRecVariant Substitute(const CRecVariant& source, const CSubstitution& row) {
    return {.flags = RVF_Synthetic, .grapheme = row.to, .weight = static_cast<int16_t>(source.weight + row.weight)};
}

// With baseLine 20, height 30 and width 10, a piece of 6 rows passes (18 <= 40 and 18 < 30), while
// one of 10 rows fails the last test, as 30 < 30 is false.
bool CouldBeHyphen(const CMetricImage& metric) {
    const int rows = metric.Rows();
    return rows < metric.baseLine && metric.baseLine < metric.height && 3 * rows <= 4 * metric.Width() &&
           3 * rows < metric.height;
}

/// Merges two lists by weight; of equal entries the list's own come first, and then no two weights stay equal.
void MergeByWeight(CRecVariantList& list, const CRecVariantList& added) {
    bool hasTies = false;
    int place = 0;
    for (const CRecVariantEntry& entry : added) {
        // The place only moves forward, so both lists must already run from high to low weight.
        // Merging 50, 45 into 50, 40 gives 50, 50, 45, 40, and the tie is then resolved below.
        for (; place < list.Count() && list[place].weight >= entry.weight; place++)
            hasTies = hasTies || list[place].weight == entry.weight;
        list.InsertAt(entry, place++);
    }
    if (hasTies)
        list.MakeWeightsDecreasing();
}

}  // namespace

/// Fills the look-alikes of the first reading. True when they are not known, so that all graphemes must be searched.
bool COmnifontCharRecognizer::CollectAlternatives(CGridSet& alternatives) const {
    if (list.empty() || !IsFastReading(list[0], minWeight))
        return false;
    // The alternatives are left untouched here; the result tells the caller not to rely on them.
    if (!RasterGraphemeSet.Has(list[0].grapheme))
        return true;
    const SubstitutionFlags unmet = UnmetConditions(lineType, cutContext);
    for (const CSubstitution& row : StandardSubstitutionTables(patternSetIndex).Rows(list[0].grapheme)) {
        if (row.flags.HasAny(unmet))
            continue;
        // A bullet as the target stands for the whole set of figures, not for itself alone.
        if (row.to == GraphemeBullet)
            alternatives |= FigureGraphemes;
        else
            alternatives.Add(row.to);
    }
    alternatives &= allowed;
    return false;
}

void COmnifontCharRecognizer::AddConfusionReadings() {
    const SubstitutionFlags unmet = UnmetConditions(lineType, cutContext);
    // The count is taken before anything is appended, so added readings are not substituted in
    // their turn. It also marks where they begin.
    const int count = list.Count();
    for (int index = 0; index < count; index++) {
        if (!IsFastReading(list[index], minWeight))
            continue;
        for (const CSubstitution& row : ConfusionSubstitutions().Rows(list[index].grapheme)) {
            if (!row.flags.HasAny(unmet) && allowed.Has(row.to))
                list.push_back(Substitute(list[index], row));
        }
    }
    if (list.Count() == count)
        return;
    CGridSet added;
    for (const CRecVariant& entry : std::span(list).subspan(count))
        added.Add(entry.grapheme);
    LookUpUserPatterns(added);
}

void COmnifontCharRecognizer::TryShiftedReadings() {
    // With a height of 20, a piece may have up to 26 rows. Raised forms then need baseLine - rows
    // to be at least 7, and lowered ones a baseLine of at most 13, both by integer division. A
    // piece that fails the raised test may still be tried as lowered.
    const int rows = Metric().Rows(), baseLine = Metric().baseLine, height = Metric().height;
    if (lineType.HasAny(SpecialPrintTypes) || 10 * rows > 13 * height)
        return;
    if (Has(CharOption::Raised) && baseLine - rows > height / 3)
        AddShiftedReadings(PositionMark::Superscript);
    else if (Has(CharOption::Lowered) && baseLine <= 2 * height / 3)
        AddShiftedReadings(PositionMark::Subscript);
}

void COmnifontCharRecognizer::AddShiftedReadings(PositionMark mark) {
    CRecVariantList shifted;
    RunRaster(shifted, mark);
    // The test for an empty list must come before the look at its first entry.
    if (IsSmallOrLow() || shifted.empty() || shifted[0].weight < SureWeight || HasExtremeAspect())
        SearchOmnifont(shifted, mark);

    shifted.KeepOnly(allowed);
    if (mark == PositionMark::Subscript)
        shifted.RemoveAllOf(OmnifontMarkGraphemes3);
    else
        shifted.RemoveAllOf(lineType.Has(LineType::LanguageOption) ? OmnifontMarkGraphemes1 : OmnifontMarkGraphemes2);
    shifted.Normalize(minWeight);
    ReorderIfClose(shifted);
    MergeByWeight(list, shifted);
}

void COmnifontCharRecognizer::AddPositionSubstitutes() {
    if (!Has(CharOption::PositionSubstitutes))
        return;
    const SubstitutionFlags unmet = UnmetConditions(lineType, cutContext);
    const bool couldBeHyphen = CouldBeHyphen(Metric());
    // A row must agree with the source's position in both directions: a plain row does not apply
    // to a raised reading, nor a FromSuperscript row to a plain one. The shape test for a hyphen
    // is waived when the row itself raises or lowers the result.
    const auto applies = [&](const CSubstitution& row, const CRecVariant& source) {
        const bool shifts = row.flags.HasAny({SubstitutionFlag::ToSuperscript, SubstitutionFlag::ToSubscript});
        return !row.flags.HasAny(unmet) && allowed.Has(row.to) &&
               row.flags.Has(SubstitutionFlag::FromSubscript) == source.Has(RVF_Subscript) &&
               row.flags.Has(SubstitutionFlag::FromSuperscript) == source.Has(RVF_Superscript) &&
               (row.to != GraphemeHyphen || couldBeHyphen || shifts);
    };

    // Stops at the first reading of LowestWeight or less, which relies on the list running from
    // high to low weight.
    for (int index = 0, count = list.Count(); index < count && list[index].weight > LowestWeight; index++) {
        // A copy, because appending to the list may move its entries while the rows are still
        // being walked.
        const CRecVariant source = list[index];
        const Grapheme from = FigureGraphemes.Has(source.grapheme) ? GraphemeBullet : source.grapheme;
        for (const CSubstitution& row : SimilarShapeSubstitutions().Rows(from)) {
            if (!applies(row, source))
                continue;
            CRecVariant& added = list.emplace_back(Substitute(source, row));
            added.percentage = source.percentage;
            added.flags.Set(RVF_Superscript, row.flags.Has(SubstitutionFlag::ToSuperscript));
            added.flags.Set(RVF_Subscript, row.flags.Has(SubstitutionFlag::ToSubscript));
        }
    }
    // The substitutes were appended behind lighter readings, so the list must be put in order
    // again.
    list.Normalize(LowestWeight);
}

}  // namespace Draveth
