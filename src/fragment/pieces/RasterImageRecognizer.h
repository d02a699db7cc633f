#pragma once

#include "classify/character/RecognitionOptions.h"
#include "fragment/pieces/ImageRecognizer.h"
#include "line/GraphicBounds.h"

namespace Draveth {

class CAccentsRecognizer;
struct CAccentPiece;
struct CPartRecognition;
struct CTrainingItem;

/// The raster classifier penalises readings that do not suit the size and position of the piece.
extern const Cvx::CSetup<bool> UseRasterGeometry;

/// A piece of a raster line. It runs the classifiers lazily and in stages, so that a piece which the walk never
/// reaches costs only the fast ones.
class CRasterImageRecognizer : public CImageRecognizer {
public:
    /// `image` may be empty; `leftCut` is the cut at which it starts.
    CRasterImageRecognizer(CMetricImage image, CLineFragment& fragment, const CGraphicBounds& leftCut,
                           PieceLifetime lifetime = PieceLifetime::Kept);

    const CGraphicBounds& LeftCut() const { return leftCut; }
    /// The piece at the size of the raster patterns; made on first request.
    const CRLEImage& ComparisonImage();
    /// A copy of a finished piece for a later reading of the same fragment.
    std::unique_ptr<CRasterImageRecognizer> TakeOver(CLineFragment& later) const;
    /// Takes out the unknown reading, if the piece has one.
    void RemoveUnknownReading();
    /// Makes the user's answer the final reading and stores the piece as a user pattern.
    void TeachPiece(const CTrainingItem& item);

    std::unique_ptr<CGLDArc> Clone() const override;
    CutOrder CompareLeftCut(const CImageSplitter& splitter) const override;
    int CountInnerGaps() const override;
    CutLocation LeftBoundaryKind() const override;
    CutLocation RightBoundaryKind() const override;
    CExtentDifference CompareExtents(const CImageRecognizer& other) const override;
    bool IsBaselinePiece() const override;
    void Prerecognize(bool cleanCut) override;
    void Recognize(RivalPieces rivals) override;
    void QuickRecognize() override;
    void UpdateAfterMerge() override;
    void FinishResult() override;
    void UserPatternHook(Grapheme grapheme, WordReliability reliability, PositionMark mark, int percentage) override;

private:
    /// How much of the recognition is behind the piece.
    struct CProgress {
        bool recognized = false;
        bool structuralDone = false;
        bool contourDone = false;
    };

    CRLEImage comparisonImage;
    CGraphicBounds leftCut;
    CProgress progress;

    CRasterImageRecognizer(const CRasterImageRecognizer& other, CLineFragment& fragment);

    // Geometry
    CutLocation BoundaryKindAt(const CImageSplitter& splitter) const;
    bool HangsBelowBaseline() const;

    // Recognition
    CCharOptions FullOptions() const;
    CCutContext GetCutContext() const;
    CPartRecognition SettingsFor(CCharOptions options) const;
    template <class Phase>
    void RunClassifiers(CCharOptions options, Phase phase);
    void RecognizeFully(RivalPieces rivals);
    bool HasConfidentRival() const;
    void GiveClippingHints(CAccentsRecognizer& recognizer) const;
    void AddAlternative(CAccentPiece&& part, CCharOptions options);
    void RunStructuralStage();
    void SetConfirmations(bool one, bool comma);

    // Finishing
    void AddDashReading();
    bool IsStrongReading() const;
    bool IsConfirmedComma(const CRecVariant& reading) const;
    void LimitConfidenceInWords(CRecVariant& reading) const;
    void LimitConfidenceWithoutWords(CRecVariant& reading) const;
    void RescaleBestWeight();

    // Learning
    bool CanTrainAs(Grapheme grapheme, WordReliability reliability, bool& strong) const;
    void TrainFromPiece(const CTrainingItem& item, WordReliability reliability, bool strong, int percentage) const;
};

}  // namespace Draveth
