/*
 * Ranks the readings of one piece in two phases that share `list` and `best`. `Recognize` tries
 * the user patterns, then the raster classifier if they gave nothing sure. `Refine` works on the
 * list this leaves: `RunOmnifont` adds and reweighs readings, and the structural steps then
 * reorder, lower or confirm them. Classifiers append and reweigh freely, so filtering by `allowed`
 * and normalising follow them before a later step relies on the first places. `options` is state
 * too: running the contour classifier changes what `MayReorder` answers.
 */
#include "classify/character/OmnifontCharRecognizer.h"

#include <algorithm>

#include "classify/contour/ContourPatterns.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/raster/RasterPatterns.h"
#include "classify/user/Cache.h"
#include "shape/RecognizerImage.h"

// The two phases and the classifier steps. Readings derived from others, and the structural checks, have their own
// files.

namespace Draveth {

namespace {

constexpr int MaxReadingsToReorder = 12;

/// Whether the first two readings are near enough for the differential patterns to be worth asking.
bool AreClose(const CRecVariant& first, const CRecVariant& second, bool isItalic) {
    // The list comes in falling order, so the lead is not negative. In italic type 40 against 33
    // is close, 40 against 32 is not; in other type 50 against 36 still passes and 50 against 35
    // fails.
    const int lead = first.weight - second.weight;
    if (isItalic)
        return lead < 8 && second.weight >= 31;
    if (lead > 14 || second.weight < 14)
        return false;
    if (!first.Has(RVF_Omnifont) || !second.Has(RVF_Omnifont))
        return true;
    // The omnifont weights must leave something to decide: 2 and 6 pass, while 5 and 5 are both
    // too weak and 1 and 40 are too one-sided.
    const auto [weaker, stronger] = std::minmax(first.omnifont.weight, second.omnifont.weight);
    return weaker >= 2 && stronger > 5;
}

bool LeavesRoomForPunctuation(const CRecVariantList& list) {
    // A shifted first reading leaves room whatever its weight. From 20 to 29 an omnifont match
    // within the distance limit closes the question, and from 30 up the weight alone does.
    if (list.empty() || list[0].weight < 20 || list[0].IsShifted())
        return true;
    return list[0].weight < 30 && !(list[0].Has(RVF_Omnifont) && list[0].omnifont.distance < MaxOmnifontDistance);
}

template <class Set>
const Set& Required(const Set* set) {
    CVX_ASSERT(set != nullptr);
    return *set;
}

}  // namespace

COmnifontCharRecognizer::COmnifontCharRecognizer(const CRLEImage& comparisonImage, const CMetricImage& metricImage,
                                                 Cvx::rational slant, CRecVariantList& list, CCharOptions options,
                                                 CCutContext cutContext, CLineTypeFlags lineType, CRecVariant& best,
                                                 const CGridSet& allowed, int patternSetIndex, CCache* userPatterns)
    : image(Cvx::MakeObject<CRecognizerImage>(metricImage, comparisonImage)),
      slant(slant),
      list(list),
      options(options),
      cutContext(cutContext),
      lineType(lineType),
      best(best),
      allowed(allowed),
      patternSetIndex(patternSetIndex),
      userPatterns(userPatterns) {}

// Defined here because the header only declares `CRecognizerImage`, which `image` owns a reference
// to.
COmnifontCharRecognizer::~COmnifontCharRecognizer() = default;

const CMetricImage& COmnifontCharRecognizer::Metric() const {
    return image->Descriptor();
}

bool COmnifontCharRecognizer::IsSmallOrLow() const {
    return 2 * Metric().Rows() <= Metric().height || 2 * Metric().baseLine <= Metric().height;
}

bool COmnifontCharRecognizer::HasExtremeAspect() const {
    return 3 * Metric().Width() <= Metric().Rows() || 3 * Metric().Rows() <= Metric().Width();
}

void COmnifontCharRecognizer::Recognize() {
    LookUpUserPatterns(allowed);
    // Only a user-pattern reading of 50 or more spares the raster step, and only with the option
    // on; otherwise a strong `best` handed in by the caller spares nothing.
    if (best.weight < SureWeight || !Has(CharOption::UserPatterns))
        RunRaster(list, PositionMark::None);
    // Filtering comes before the cut, so that readings that are not allowed take no places from
    // those that are.
    list.KeepOnly(allowed);
    list.Normalize(LowestWeight);
    list.KeepFirst(CRecResult::MaxCount);
}

bool COmnifontCharRecognizer::Refine() {
    RunOmnifont();
    SortByStructDiff();
    // Runs once the sorting has settled which reading is first, and before the structural
    // patterns, whose penalty it could otherwise undo.
    RaiseFirstWeight();
    ApplyStructPatterns();
    const bool isMerged = CheckMerge();
    CheckComma();
    TryShiftedReadings();
    CheckOne();
    // `RunOmnifont` may have returned before its own insertion, and the first weight, which caps
    // this reading, may have changed since.
    if (Has(CharOption::UserPatterns))
        InsertBestVariant();
    AddPositionSubstitutes();
    CheckLetterOrDigit();
    return isMerged;
}

void COmnifontCharRecognizer::LookUpUserPatterns(const CGridSet& graphemes) {
    if (!Has(CharOption::UserPatterns))
        return;
    CVX_ASSERT(userPatterns != nullptr);
    if (graphemes.IsEmpty())
        return;
    // A negative index means no match. On equal weights the earlier `best` stays.
    const int found = userPatterns->Recognize(MakeCacheMetricImage(Metric(), slant), list, graphemes, patternSetIndex);
    if (found >= 0 && list[found].weight > best.weight)
        best = list[found];
}

void COmnifontCharRecognizer::RunRaster(CRecVariantList& readings, PositionMark mark) const {
    if (Has(CharOption::Raster))
        Required(patterns.raster)
            .Classify(Metric(), image->Companion(), readings, mark, Has(CharOption::RasterGeometry));
}

void COmnifontCharRecognizer::SearchOmnifont(CRecVariantList& readings, PositionMark mark) const {
    Required(patterns.omnifont)
        .Classify(image->OmnifontFeatures(), image->NormalisedImage(), readings, mark,
                  Has(CharOption::OmnifontGeometry));
}

/// Keeps the best user-pattern reading in the list without letting it take the lead.
void COmnifontCharRecognizer::InsertBestVariant() {
    if (best.grapheme == 0)
        return;
    CRecVariant copy = best;
    // With 60 for the user pattern and 55 for the first reading, the copy enters at 54; one of 40
    // keeps its 40. In an empty list it keeps its weight and does come first. `best` itself is
    // untouched, as later checks compare its full weight.
    if (!list.empty())
        copy.weight = static_cast<int16_t>(std::min<int>(copy.weight, list[0].weight - 1));
    list.Insert(copy);
}

void COmnifontCharRecognizer::RaiseFirstWeight() {
    if (!Has(CharOption::RaiseFirstWeight) || list.empty())
        return;
    CRecVariant& first = list[0];
    // Weights are only lifted, so the first reading stays first: 42 with a raster weight of 48 and
    // an omnifont weight of 45 becomes 48.
    if (Has(CharOption::Raster) && first.Has(RVF_Raster))
        first.weight = std::max(first.weight, first.raster.weight);
    if (Has(CharOption::Omnifont) && first.Has(RVF_Omnifont))
        first.weight = std::max(first.weight, first.omnifont.weight);
}

bool COmnifontCharRecognizer::MayReorder() const {
    return Has(CharOption::DiffPatterns) && !Has(CharOption::DiffOnlyAfterContour);
}

void COmnifontCharRecognizer::RunOmnifont() {
    CGridSet alternatives;
    bool fullSearch = false;
    if (Has(CharOption::Alternatives)) {
        fullSearch = CollectAlternatives(alternatives);
        LookUpUserPatterns(alternatives);
        AddConfusionReadings();
    }
    constexpr CCharOptions SlowSteps{CharOption::Omnifont, CharOption::Raised, CharOption::Lowered,
                                     CharOption::Punctuation, CharOption::Contour};
    // Returns with the list as the look-alike steps left it. `MayReorder` may still be false here
    // and turn true after `RunContour`, but the contour option is among the slow steps, so that
    // case goes on.
    if (!options.HasAny(SlowSteps) && !MayReorder())
        return;

    CVX_ASSERT(image->HasCompanion());
    ClassifyOmnifont(alternatives, fullSearch);
    list.Normalize(minWeight);
    RunContour();
    list.KeepOnly(allowed);
    list.Normalize(LowestWeight);
    list.KeepFirst(MaxReadingsToReorder);

    // The fast phase is taken at its word when the user patterns and the ranked list agree on the
    // grapheme.
    const bool isSettled = Has(CharOption::TrustFastPhase) && !list.empty() && list[0].grapheme == best.grapheme;
    if (MayReorder() && !isSettled)
        ReorderIfClose(list);
    AddPunctuation();
    // Cuts from the first weak reading to the end, which relies on falling weights: with a minimum
    // of 20, 40, 25, 18, 12 becomes 40, 25. Weaker readings were kept until now so that the
    // reordering could see them.
    list.erase(std::ranges::find_if(list, [&](const CRecVariant& entry) { return entry.weight < minWeight; }),
               list.end());
    // Comes after the cut, so the user-pattern reading stays even when its capped weight is below
    // `minWeight`.
    InsertBestVariant();
}

bool COmnifontCharRecognizer::NeedsFullSearch() const {
    if (IsSmallOrLow())
        return true;
    if (Has(CharOption::TrustFastPhase))
        return 5 * (Metric().baseLine - Metric().Rows()) > Metric().height;
    return list.empty() || list[0].weight < SureWeight || (!Has(CharOption::TargetAnyAspect) && HasExtremeAspect());
}

void COmnifontCharRecognizer::ClassifyOmnifont(const CGridSet& alternatives, bool fullSearch) {
    if (!Has(CharOption::Omnifont))
        return;
    if (fullSearch || NeedsFullSearch()) {
        SearchOmnifont(list, PositionMark::None);
        return list.KeepOnly(allowed);
    }
    if (Has(CharOption::TrustFastPhase))
        return;

    // At this weight `Recognize` may have skipped the raster classifier, so the readings can lack
    // the raster weights that the estimates below compete with.
    if (Has(CharOption::Raster) && best.weight >= SureWeight && best.weight < MaxVariantWeight)
        CompleteRasterEstimates();
    for (const Grapheme grapheme : alternatives) {
        CRecVariant reading{.grapheme = grapheme};
        Required(patterns.omnifont).EstimateVariant(reading, image->OmnifontFeatures(), image->NormalisedImage());
        reading.weight = reading.omnifont.weight;
        // Look-alikes without an omnifont estimate are dropped. The others go to the end whatever
        // their weight; `RunOmnifont` normalises and filters the list afterwards.
        if (reading.Has(RVF_Omnifont))
            list.push_back(reading);
    }
}

/// A good user-pattern reading spared the piece the raster classifier; its readings get their raster weights now.
void COmnifontCharRecognizer::CompleteRasterEstimates() {
    const CRasterPatterns& raster = Required(patterns.raster);
    // Built once from the comparison image and shared by all the readings.
    const CRasterCompareCode code(image->Companion(), raster.Geometry(), false);
    for (CRecVariant& entry : list) {
        raster.EstimateVariant(entry, Metric(), code);
        if (entry.Has(RVF_Raster))
            entry.weight = std::max(entry.weight, entry.raster.weight);
    }
}

void COmnifontCharRecognizer::RunContour() {
    if (!Has(CharOption::Contour) || !CContourPatterns::IsNeeded(list, Metric()))
        return;
    // Lasts for the rest of this recogniser's life and lifts the bar in `MayReorder`, so it must
    // stay behind the check that the classifier is needed.
    options.Clear(CharOption::DiffOnlyAfterContour);
    Required(patterns.contour)
        .Classify(image->ContourFeatures(), image->NormalisedImage(), list, Has(CharOption::OmnifontGeometry));
}

void COmnifontCharRecognizer::ReorderIfClose(CRecVariantList& readings) const {
    if (readings.Count() < 2)
        return;
    // Reordering needs the omnifont set even when the omnifont classifier is off. Italic is judged
    // by the font type of that set, not by `lineType`.
    const COmnifontPatterns& omnifont = Required(patterns.omnifont);
    if (AreClose(readings[0], readings[1], omnifont.FontType() == u"Italic"))
        omnifont.ApplyDiffPatterns({image->OmnifontFeatures(), Metric(), image->NormalisedImage(), image->Companion()},
                                   readings);
}

void COmnifontCharRecognizer::AddPunctuation() {
    if (!Has(CharOption::Punctuation) || !LeavesRoomForPunctuation(list))
        return;
    const CMetricImage& metric = Metric();
    // With height 50, a dash 30 wide and 5 rows high passes, and so does a stroke of 30 rows if it
    // is at most 20 wide; 31 rows is 62 percent and too tall.
    if (PercentOf(std::min(metric.Width(), metric.Rows()), metric.height) > 40 ||
        PercentOf(metric.Rows(), metric.height) > 60)
        return;
    Required(patterns.omnifont).EstimatePunctuation(image->OmnifontFeatures(), image->NormalisedImage(), list);
    // The list was filtered before this step, so whatever the estimate adds has to be filtered
    // again.
    list.KeepOnly(allowed);
    list.Normalize(minWeight);
}

}  // namespace Draveth
