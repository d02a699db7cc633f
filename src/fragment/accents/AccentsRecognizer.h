#pragma once

#include <optional>
#include <span>
#include <vector>

#include "fragment/accents/CutRows.h"
#include "fragment/accents/PartRecognition.h"
#include "image/rle/RleBound.h"
#include "shape/RecognizerImage.h"

namespace Draveth {

/// Some rows of a piece that may be a character of their own.
struct CAccentPiece {
    /// Also the piece image that the caller builds its arc over: a metric image holds every field of one, the counted
    /// rows, base line, letter height, rectangle, shape marks, cut ink, scale and the four flags, so a second copy
    /// would hold the same words.
    CMetricImage image;
    CRecResult result{};
    /// The best reading by the user patterns as the part's own recognition left it, which shares it with the piece
    /// and the parts before; empty for a part that was never recognised on its own. The raster recogniser keeps such
    /// a second reading for every piece it adds, and an alternative is added as one of its pieces.
    CRecVariant second{};
    /// Probably more than one character.
    bool mergeRejected = false;
};

/// The accented form of a letter, or of its base when it is accented already, that a free-standing mark makes; 0 when
/// there is none.
Grapheme CombinedGrapheme(Grapheme letter, Grapheme mark);

/// Recognises one piece, then looks for marks above and below its body and puts accented readings together from the
/// two. It serves one call of `TryCutPairs`, and all that it is given must outlive it.
class CAccentsRecognizer {
public:
    /// `result` and `best`, the best reading by the user patterns, are updated; the piece and every body cut from it
    /// share `best`.
    CAccentsRecognizer(const CPartRecognition& settings, const CRLEImage& comparisonImage, const CMetricImage& image,
                       CRecResult& result, CRecVariant& best);
    virtual ~CAccentsRecognizer() = default;
    CAccentsRecognizer(const CAccentsRecognizer&) = delete;
    CAccentsRecognizer& operator=(const CAccentsRecognizer&) = delete;

    /// The height of the line's image.
    int lineBottom;
    /// Rows of the piece at which a mark above may end, or one below begin.
    Cvx::CFastArray<int, 8> topHints;
    Cvx::CFastArray<int, 8> bottomHints;

    /// Without `runFirstPhase`, the result already holds what the fast classifiers found. True when the piece is
    /// probably more than one character.
    bool TryCutPairs(bool runFirstPhase);

    /// The parts worth trying in place of the whole.
    std::span<CAccentPiece> Alternatives() { return alternatives; }
    /// The whole piece with the views that the classifiers took of it.
    const Cvx::CPtr<const CRecognizerImage>& WholeImage() const { return wholeImage; }
    /// The geometry of the image of the last part that the checks took for more than one character, the whole piece
    /// counted first; none when they took none so.
    const std::optional<CRecognizerGeometry>& JudgedGeometry() const { return judgedGeometry; }
    bool IsCommaConfirmed() const { return commaConfirmed; }
    bool IsOneConfirmed() const { return oneConfirmed; }

protected:
    /// A part, the whole piece included, for which this answers true is not recognised. Every part is recognised here.
    virtual bool SkipPart(const CMetricImage& /*part*/) const { return false; }

private:
    enum class Side { Above, Below };

    /// The readings of some rows as a mark.
    struct CAccentRecord {
        CRowRange rows;
        CRecResult result;
        int ink;
        Cvx::CRect rect;
    };

    const CPartRecognition& settings;
    const CRLEImage& comparisonImage;
    const CMetricImage& image;
    CRecResult& result;
    CRecVariant& best;
    std::vector<CAccentPiece> alternatives;
    Cvx::CPtr<const CRecognizerImage> wholeImage;
    std::optional<CRecognizerGeometry> judgedGeometry;
    bool commaConfirmed = false;
    bool oneConfirmed = false;
    bool mergeRejected = false;
    CCutRows top;
    CCutRows bottom;
    std::vector<CAccentRecord> marks;
    /// What the pair of cuts being tried loses because the rows cut off do not lie over the body.
    int pairPenalty = 0;

    CRLEImage ComparisonImageOf(const CMetricImage& part) const;
    CMetricImage CutOutRows(CRowRange rows, int baseLine, bool tryCut) const;
    CInkBounds InkOf(CRowRange rows) const;
    int AcceptanceThreshold() const;

    void RecognizeWhole(bool runFirstPhase);
    void RecognizePart(CAccentPiece& part);
    bool NeedsAccents() const;
    bool IsPoorlyRead() const;
    void FindCutRows();
    void TryCutPair(int topIndex, int bottomIndex, bool isRecut);
    bool CheckCut(CRowRange rows, bool atLineEdge);
    void AddRecut(CRowRange rows, CRowRange inked);
    void PenaliseForLostRows(CAccentPiece& body) const;
    /// A mark in the rows cut off above the body, or below it; the two mirror each other.
    void TryAccentAbove(CRowRange rows, CAccentPiece& body) { TryAccent(Side::Above, rows, body); }
    void TryAccentBelow(CRowRange rows, CAccentPiece& body) { TryAccent(Side::Below, rows, body); }
    void TryAccent(Side side, CRowRange rows, CAccentPiece& body);
    const CAccentRecord* RecognizeAccent(Side side, CRowRange rows, const CAccentPiece& body);
    void CombineAccent(Side side, const CAccentRecord& mark, CAccentPiece& body);
    std::optional<int> MergeIntoResult(const CRecVariantList& readings, CRowRange lineRows, bool bodyMergeRejected);
    CAccentPiece& FindOrAddPiece(CRowRange lineRows);
    void CheckTopAccent();
    const CGridSet& AccentsOf(Side side) const;
    const CGridSet& BasesOf(Side side) const;
};

}  // namespace Draveth
