// What the teach dialog proposes for a framed piece, and the grapheme that the letters typed for it stand for.

#include "training/TeachCacheDialog.h"

#include <utility>

#include "classify/character/OmnifontCharRecognizer.h"
#include "classify/omnifont/OmnifontPatterns.h"
#include "classify/user/Cache.h"
#include "fragment/AnalyserView.h"
#include "fragment/LineFragment.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "fragment/splitters/TeachImageSplitter.h"
#include "grapheme/Grapheme.h"
#include "grapheme/StandardGraphemeSets.h"
#include "grapheme/translation/GraphemeLettersChooser.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/UserGraphemes.h"
#include "platform/corvix/Errors.h"
#include "shape/RecognizerImage.h"

namespace Draveth {

CChooserContext HeightContext(int letterHeight, const CMetricImage& piece) {
    CVX_ASSERT(letterHeight > 0 && std::in_range<int16_t>(letterHeight));
    // Only the piece's box is known here: its top and bottom against the base line, nothing of its body.
    CVX_ASSERT(std::in_range<int16_t>(piece.baseLine) && std::in_range<int16_t>(piece.Rows() - piece.baseLine));
    CChooserContext context;
    context.measured.top = static_cast<int16_t>(piece.baseLine);
    context.measured.bottom = static_cast<int16_t>(piece.Rows() - piece.baseLine);
    context.measured.rect = Cvx::CShortRect(piece.rect);
    context.letterHeight = static_cast<int16_t>(letterHeight);
    return context;
}

void CTeachCacheDialog::ProposeItem() {
    CVX_ASSERT(IsShowingFragment());
    const CImageRecognizer& candidate = *pieces[framed];
    const uint32_t style = item.styleFlags;
    item = {};
    item.translationTable = candidate.Fragment().Direction();
    item.styleFlags = style;
    if (const CRecResult readings = ReadSelection(); !readings.IsEmpty()) {
        // What the piece was read as before comes first when the new reading agrees with it: it may hold the letters
        // of the pattern that read it.
        bool proposed = candidate.HasReadings() && candidate.BestGrapheme() == readings[0].grapheme &&
                        TryVariant(candidate.result[0]);
        for (int i = 0; !proposed && i < readings.Count(); ++i) {
            if (readings[i].weight < readings[0].weight - 15)
                break;
            proposed = TryVariant(readings[i]);
        }
    }
    UpdateDataExt(false);
    letters->selectAll();
    Changed();
}

// The splitter reads a framed piece only where it has ink and ends right of the cut it starts at, and asserts so; any
// other selection has nothing to read, as an empty one has.
CRecResult CTeachCacheDialog::ReadSelection() {
    auto* splitter = dynamic_cast<CTeachImageSplitter*>(&pieces.front()->From());
    if (!splitter || view->Piece().IsEmpty() || splitter->Cut().Compare(view->RightCut().Cut()) != CutOrder::Left)
        return {};
    return splitter->ReadFramedPiece(view->Piece(), view->RightCut());
}

bool CTeachCacheDialog::TryVariant(const CRecVariant& variant) {
    const bool isTaught = variant.Has(RVF_Taught);
    if ((item.styleFlags & RVS_Italic) && !isTaught && !(variant.Has(RVF_Cache) && (variant.style & RVS_Italic)))
        return false;
    CLetterString chosen = PatternLetters(variant);
    if (chosen.empty())
        chosen = GraphemeLetters(variant);
    if (chosen.empty())
        return false;
    item.letters = std::move(chosen);
    item.grapheme = variant.grapheme;
    item.scriptPosition = variant.Has(RVF_Subscript)     ? PositionMark::Subscript
                          : variant.Has(RVF_Superscript) ? PositionMark::Superscript
                                                         : PositionMark::None;
    if (isTaught)
        item.styleFlags = variant.style;
    return true;
}

CLetterString CTeachCacheDialog::PatternLetters(const CRecVariant& variant) const {
    const CCache* patterns = pieces.front()->Fragment().UserPatterns();
    if (!variant.Has(RVF_Cache) || !patterns)
        return {};
    const CCachePattern* pattern = patterns->FindPattern(variant.cache.pattern);
    if (!pattern || pattern->Item().grapheme != variant.grapheme || !LanguageLetters().HasAll(pattern->Item().letters))
        return {};
    return pattern->Item().letters;
}

CLetterString CTeachCacheDialog::GraphemeLetters(const CRecVariant& variant) const {
    CGraphemeLettersChooser chooser(0, item.translationTable);
    // The chooser takes the service letters out of what it is allowed, so that no piece is named UNKNOWN or SPACE.
    chooser.SetAllowedLetters(LanguageLetters());
    // Where the piece stands on its line weighs the letters, and with it the script position.
    if (const int height = pieces.front()->Line().Height(); height > 0 && !view->Piece().IsEmpty())
        chooser.SetContext(1, HeightContext(height, view->Piece()));
    if (variant.flags.HasAny({RVF_Cache, RVF_Taught}))
        chooser.SetWantedCase(static_cast<LetterCase>(variant.letterCase));
    const int position = variant.Has(RVF_Subscript) ? 1 : variant.Has(RVF_Superscript) ? 2 : 0;
    return chooser.Choose(variant.grapheme, position);
}

const CLetterSet& CTeachCacheDialog::LanguageLetters() const {
    return pieces.front()->Fragment().Analyser().GetPassLetters(item.translationTable);
}

Grapheme CTeachCacheDialog::GraphemeFromLetters(const CLetterString& typed, bool userOnly) const {
    const CLineFragment& fragment = pieces.front()->Fragment();
    CGridSet candidates =
        (PrimaryGridMaps(item.translationTable).FindGraphemes(typed, false) & *fragment.Graphemes().readable) -
        TrainingExcludedGraphemes;
    if (userOnly)
        candidates.ClearPages(0, FirstUserGrapheme / 256);
    if (candidates.IsEmpty()) {
        const Grapheme created = CreateUserGrapheme(typed, item.translationTable);
        // A new grapheme is announced to the analyser at once, which takes it into the languages' graphemes.
        CVX_ASSERT(created == 0 || fragment.Graphemes().readable->Has(created));
        return created;
    }
    if (candidates.Count() == 1)
        return candidates.First();
    return NearestByShape(candidates);
}

Grapheme CTeachCacheDialog::NearestByShape(const CGridSet& candidates) const {
    const COmnifontPatterns* omnifont = pieces.front()->Fragment().PatternSets().omnifont;
    if (!omnifont || view->Piece().IsEmpty())
        return candidates.First();
    const auto image = Cvx::MakeObject<CRecognizerImage>(view->Piece());
    Grapheme nearest = 0;
    int nearestDistance = 0;
    for (const Grapheme grapheme : candidates) {
        if (!omnifont->HasPatterns(grapheme))
            continue;
        int distance = 0;
        omnifont->FindNearestPattern(image->OmnifontFeatures(), image->NormalisedImage(), grapheme, distance, false);
        if (nearest == 0 || distance < nearestDistance) {
            nearest = grapheme;
            nearestDistance = distance;
        }
    }
    return nearest != 0 ? nearest : candidates.First();
}

}  // namespace Draveth
