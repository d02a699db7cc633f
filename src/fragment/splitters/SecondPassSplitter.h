#pragma once

#include "fragment/splitters/ProportionalSplitter.h"

namespace Draveth {

/// The splitter of the careful reading of plain text. It tries every cut within reach, and narrows the window only
/// as far as the shapes of well-read pieces allow.
class CSecondPassSplitter : public CProportionalSplitter {
public:
    CSecondPassSplitter(const CGraphicBounds& bound, int baseline, CLineFragment& fragment);

    std::unique_ptr<CRasterImageSplitter> CreateSuccessor(const CGraphicBounds& cut) const override;
    void OnIncomingArc(const CImageRecognizer& piece) override;

protected:
    /// The cut that ends a piece.
    struct CPieceEnd {
        int left;
        int right;
        bool crossesInk;
        /// How far a rival cut may lie beyond `left` because the letters overlap here.
        int slack;

        bool Overlaps() const { return right < left; }
        bool CutsOverlap() const { return crossesInk && Overlaps(); }
        int Nearest() const { return std::min(left, right); }
    };

    CGLDArc* MakeFallbackArc() override;
    void PrepareCut() override;
    /// No piece is proposed wider than 2.75 line heights.
    virtual void ComputeMaxPieceWidth();
    void GenerateMoreCuts1() override;
    bool IsUnwantedPiece(const CImageRecognizer& piece) const override;
    void OnConfidentPiece(const CImageRecognizer& piece) override;
    void OnUsablePiece(const CImageRecognizer& piece) override;
    void OnAcceptedPair(const CImageRecognizer& piece, const CImageRecognizer& next) override;
    void OnAcceptedBeforeGood(const CImageRecognizer& piece) override;
    void OnAcceptedAtEnd(const CImageRecognizer& piece) override;

    CPieceEnd EndOf(const CImageRecognizer& piece) const;
    /// How far from a good cut through ink a better one may still lie.
    int InkCutTolerance() const;
    /// Ends the window at x behind a closed shape; a gap close behind it stays in reach.
    void CloseBehindRoundLetter(const CImageRecognizer& piece, int x);
    /// Whether the reading may really be two letters. With `strict`, a good omnifont weight clears m, n and d.
    static bool IsDoubtfulReading(const CImageRecognizer& piece, bool strict);
    /// Marks, narrow letters and tails that are cut through say nothing about where a character ends.
    static bool TellsNothingOfItsEnd(const CImageRecognizer& piece);

private:
    bool tailJoined = false;

    void RuleOutShorterPieces(Grapheme confirmed, const CPieceEnd& end);
    bool IsNarrowCutBeforeGap(const CImageRecognizer& piece) const;
    bool CutsTailOf(const CImageRecognizer& piece) const;
    void JoinTail();
};

}  // namespace Draveth
