#pragma once

#include <memory>
#include <span>
#include <vector>

#include "fragment/splitters/SecondPassSplitter.h"

namespace Draveth {

struct CTrainingResult;

/// The splitter of a fragment that the user teaches. Where the next character is in doubt it shows the candidates,
/// keeps only the piece that the user chooses, and stores that as a user pattern.
class CTeachImageSplitter : public CSecondPassSplitter {
public:
    using CSecondPassSplitter::CSecondPassSplitter;

    std::unique_ptr<CRasterImageSplitter> CreateSuccessor(const CGraphicBounds& cut) const override;
    void SortArcs() override;
    /// Reads a piece that the user framed, so that the dialog can name it. The piece is let go once read, and the
    /// graph is left as it was however often the user frames anew; if the user teaches the piece, it is cut again.
    CRecResult ReadFramedPiece(const CMetricImage& image, const CGraphicBounds& rightCut);

protected:
    bool AcceptArc(CGLDArc& arc) override;
    bool ResetToGenerated(const CGLDRollbackException& rollback) override;

private:
    static constexpr int64_t NotTaught = 0;

    bool asked = false;
    /// The user patterns' change step just before this splitter taught them.
    int64_t teachingStep = NotTaught;
    /// The serials of the pieces that the walk has gone on behind since it last passed back over this splitter.
    std::vector<uint32_t> acceptedPieces;

    bool IsAcceptable(CGLDArc& arc);
    bool HasAccepted(const CImageRecognizer& piece) const;
    std::vector<CImageRecognizer*> CollectCandidates();
    bool NeedsTraining(std::span<CImageRecognizer* const> candidates) const;
    bool DiffersInSlantFromEarlierPieces(const CImageRecognizer& candidate) const;
    bool CanGoBack() const;
    void AskUser(std::span<CImageRecognizer* const> candidates);
    void ApplyTraining(const CTrainingResult& result);
};

/// The first of a chain of splitters that ask the user about doubtful pieces.
std::unique_ptr<CRasterImageSplitter> CreateTeachImageSplitter(const CGraphicBounds& bound, int baseline,
                                                               CLineFragment& fragment);

}  // namespace Draveth
