// The pieces that the look-up reads over two of the graph's, where a letter fell apart in print, and the readings of a
// piece that may stand for a letter.

#include "context/spelling/Speller.h"

#include <algorithm>

#include "context/analysis/ContextAnalizer.h"
#include "context/models/Model.h"
#include "context/search/PathStep.h"
#include "context/spelling/SpellingPlaces.h"
#include "fragment/splitters/ImageSplitter.h"
#include "grapheme/translation/GridMap.h"

namespace Draveth {

/// Takes the pieces made for the look-up, which no variant took, out of the graph again, so that nothing after the
/// look-up meets them.
void CSpeller::DropUnusedPieces() {
    if (madePieces.empty())
        return;
    const auto isUsed = [&](const CImageRecognizer* piece) {
        return std::ranges::any_of(list, [&](const CContextVariant& variant) {
            for (int i = 0; i < variant.LetterCount(); i++)
                if (variant[i].arc == piece)
                    return true;
            return false;
        });
    };
    for (CImageRecognizer* piece : madePieces)
        if (!isUsed(piece))
            piece->From().DeleteArcsIf([&](const CGLDArc& arc) { return &arc == piece; });
    madePieces.clear();
}

/// The piece that the letters at `first` and after it make together, with its reading as the letter: their own piece
/// when they share one, else the line graph's piece from the start of the first to the end of the second.
std::optional<CPathStep> CSpeller::FindJoinedPiece(const CContextVariant& variant, int first, Letter meant) {
    const CContextLetter& left = variant[first];
    const CContextLetter& right = variant[first + 1];
    const auto takesWholePiece = [&](int index) {
        return (index == 0 || variant[index - 1].piece != variant[index].piece) &&
               (index + 1 == variant.LetterCount() || variant[index + 1].piece != variant[index].piece);
    };
    CImageRecognizer* whole = nullptr;
    if (left.piece == right.piece) {
        if ((first > 0 && variant[first - 1].piece == left.piece) ||
            (first + 2 < variant.LetterCount() && variant[first + 2].piece == left.piece))
            return std::nullopt;
        whole = left.arc;
    } else {
        if (!takesWholePiece(first) || !takesWholePiece(first + 1) || &left.arc->To() != &right.arc->From())
            return std::nullopt;
        whole = FindOrMakeWholePiece(*left.arc, *right.arc);
    }
    if (whole == nullptr)
        return std::nullopt;
    const int reading = FindReadingOf(whole->result, meant);
    if (reading < 0)
        return std::nullopt;
    return CPathStep{
        .arc = whole, .grapheme = whole->result[reading].grapheme, .variantIndex = static_cast<int8_t>(reading)};
}

/// The piece of the line from the start of one piece to the end of the next, which follows it: the graph's own where
/// it has one, else one cut and classified now, so that a letter which fell apart in print may be read whole.
CImageRecognizer* CSpeller::FindOrMakeWholePiece(CImageRecognizer& left, CImageRecognizer& right) {
    CVX_ASSERT(&left.To() == &right.From());
    CImageSplitter& from = left.From();
    CImageSplitter& end = right.To();
    if (CImageRecognizer* whole =
            from.Arcs<CImageRecognizer>().Find([&](const CImageRecognizer& arc) { return &arc.To() == &end; }))
        return whole->HasReadings() ? whole : nullptr;
    std::unique_ptr<CImageRecognizer> made = left.HasImage() && right.HasImage() ? from.GetArcTo(end, true) : nullptr;
    if (!made)
        return nullptr;
    CImageRecognizer& whole = from.AddArc(std::move(made), end);
    madePieces.push_back(&whole);
    whole.Prerecognize();
    whole.Recognize(RivalPieces::Forbidden);
    whole.FinishResult();
    // The walks of the graph are over: the piece is made for this look-up's copies, and stays only where one takes it.
    whole.Reject();
    whole.flags.Set(PieceFlag::ForLookUp);
    return whole.HasReadings() ? &whole : nullptr;
}

int CSpeller::FindReadingOf(const CContextLetter& letter, Letter wanted) const {
    return FindReadingOf(letter.arc->result, wanted);
}

/// The index of the best reading that may stand for the letter, or -1.
int CSpeller::FindReadingOf(const CRecResult& readings, Letter wanted) const {
    const CGridMap& letterMap = model->Analizer().GetLetterMap(model->Pass());
    int best = -1;
    for (int i = 0; i < readings.Count(); i++)
        if (letterMap.HasLetter(readings[i].grapheme, wanted, false) &&
            (best < 0 || readings[i].weight > readings[best].weight))
            best = i;
    return best;
}

}  // namespace Draveth
