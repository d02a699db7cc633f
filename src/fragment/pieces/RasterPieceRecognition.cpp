// The stages in which a piece meets the classifiers.

#include "fragment/LineFragment.h"
#include "fragment/accents/AccentsRecognizer.h"
#include "fragment/pieces/RasterImageRecognizer.h"
#include "grapheme/StandardGraphemeSets.h"

namespace Draveth {

constinit const Cvx::CSetup<bool> UseRasterGeometry{"Draveth\\Omnifont", "UseRasterGeometry", true};

namespace {

using enum CharOption;

constinit const Cvx::CSetup<bool> OmnifontUseGeometry{"Draveth\\Omnifont", "OmnifontUseGeometry", true};
constinit const Cvx::CSetup<bool> UseRaster{"Draveth\\Omnifont", "UseRaster", true};
constinit const Cvx::CSetup<bool> UseRasterSubstitutions{"Draveth\\Omnifont", "UseRasterSubstitutions", true};
constinit const Cvx::CSetup<bool> UseContour{"Draveth\\Omnifont", "UseContour", true};
constinit const Cvx::CSetup<bool> UseStructRegularDiffPatterns{"Draveth\\Structural", "UseStructRegularDiffPatterns",
                                                               true};
constinit const Cvx::CSetup<bool> UseStructCheckMerge{"Draveth\\Structural", "UseStructCheckMerge", true};
constinit const Cvx::CSetup<bool> UseStructCertainComma{"Draveth\\Structural", "UseStructCertainComma", true};
constinit const Cvx::CSetup<bool> UseStructHelveticOne{"Draveth\\Structural", "UseStructHelveticOne", true};
constinit const Cvx::CSetup<bool> UseStructOcrBZeroO{"Draveth\\Structural", "UseStructOcrBZeroO", true};

/// What is worth running again on readings that the classifiers have already ranked.
constexpr CCharOptions StructuralStageOptions{
    DiffPatterns,        Contour,    OmnifontGeometry, StructPatterns, StructDiffSort,
    PositionSubstitutes, MergeCheck, CommaRule,        OneRule,        LetterOrDigitRule};

CCharOptions StructuralOptions(FragmentFlags flags) {
    CCharOptions options = StructPatterns;
    options.Set(StructDiffSort, UseStructRegularDiffPatterns);
    options.Set(StructOnlyIfDoubtful, !flags.Has(FragmentFlag::FullStructural));
    options.Set(MergeCheck, UseStructCheckMerge);
    options.Set(CommaRule, UseStructCertainComma);
    options.Set(OneRule, UseStructHelveticOne);
    options.Set(LetterOrDigitRule, UseStructOcrBZeroO);
    return options;
}

}  // namespace

/// All but the user patterns.
CCharOptions CRasterImageRecognizer::FullOptions() const {
    const FragmentFlags mode = Fragment().Flags();
    const IAnalyserView& analyser = Fragment().Analyser();
    CCharOptions options{Omnifont, Punctuation, DiffPatterns, PositionSubstitutes};
    options.Set(Raised, analyser.AllowsSuperscripts());
    options.Set(Lowered, analyser.AllowsSubscripts());
    options.Set(Contour, !progress.contourDone && UseContour && mode.Has(FragmentFlag::Contour));
    options.Set(Raster, UseRaster);
    options.Set(RasterGeometry, UseRasterGeometry);
    options.Set(OmnifontGeometry, OmnifontUseGeometry);
    options.Set(Alternatives, UseRasterSubstitutions);
    options.Set(RaiseFirstWeight, !flags.Has(PieceFlag::Clipped) || flags.Has(PieceFlag::Marked));
    options.Set(TargetAnyAspect, mode.Has(FragmentFlag::TrustConfidentPieces));
    options.Set(TrustFastPhase, mode.Has(FragmentFlag::Hasty));
    return mode.Has(FragmentFlag::Structural) ? options | StructuralOptions(mode) : options;
}

CCutContext CRasterImageRecognizer::GetCutContext() const {
    const int wide = Line().Height() / 4;
    CCutContext context;
    context.Set(CutContext::LeftCrossesInk, From().CrossesInk());
    context.Set(CutContext::RightCrossesInk, To().CrossesInk());
    context.Set(CutContext::SpansGaps, CountInnerGaps() >= 1);
    context.Set(CutContext::LeftCutWide, VertexAtLeft().WhiteWidth() > wide);
    context.Set(CutContext::RightCutWide, To().WhiteWidth() > wide);
    return context;
}

CPartRecognition CRasterImageRecognizer::SettingsFor(CCharOptions options) const {
    const CLineFragment& owner = Fragment();
    return {.options = options,
            .slant = Line().GetSlant(),
            .cutContext = GetCutContext(),
            .lineType = LineKinds(),
            .graphemes = owner.Graphemes(),
            .patternSetIndex = owner.Direction(),
            .patterns = owner.Analyser().UsesOnlyUserPatterns() ? CCharPatternSets{} : owner.PatternSets(),
            .userPatterns = options.Has(UserPatterns) ? owner.UserPatterns() : nullptr};
}

template <class Phase>
void CRasterImageRecognizer::RunClassifiers(CCharOptions options, Phase phase) {
    CRecVariantList list;
    list.AssignFrom(result);
    CPartRecognizer recognizer(SettingsFor(options), comparisonImage, ClassifierImage(), list, second);
    phase(recognizer, list);
    result.AssignFrom(list);
}

// A raster piece reads its image alone, wherever its cut lies.
void CRasterImageRecognizer::Prerecognize([[maybe_unused]] bool cleanCut) {
    CCharOptions options;
    options.Set(UserPatterns, Fragment().UserPatterns() != nullptr);
    options.Set(RasterGeometry, UseRasterGeometry);
    if (!Fragment().Analyser().UsesOnlyUserPatterns()) {
        options.Set(Raster);
        ComparisonImage();
    }
    RunClassifiers(options, [](COmnifontCharRecognizer& recognizer, CRecVariantList&) { recognizer.Recognize(); });
}

void CRasterImageRecognizer::QuickRecognize() {
    if (!Fragment().UserPatterns())
        return;
    CCharOptions options = UserPatterns;
    options.Set(Alternatives, UseRasterSubstitutions);
    RunClassifiers(options, [](COmnifontCharRecognizer& recognizer, CRecVariantList& list) {
        recognizer.Recognize();
        list.Normalize(COmnifontCharRecognizer::LowestWeight);
    });
}

void CRasterImageRecognizer::Recognize(RivalPieces rivals) {
    if (HasReadings() && result[0].Has(RVF_Taught))
        return;
    if (!progress.recognized)
        RecognizeFully(rivals);
    else if (!progress.structuralDone && Fragment().Flags().Has(FragmentFlag::FullStructural))
        RunStructuralStage();
}

void CRasterImageRecognizer::UpdateAfterMerge() {
    if (!progress.recognized) {
        RecognizeFully(RivalPieces::Forbidden);
    } else if (Fragment().Flags().Has(FragmentFlag::FullStructural)) {
        progress.structuralDone = false;
        RunStructuralStage();
    }
}

bool CRasterImageRecognizer::HasConfidentRival() const {
    // A piece is no rival of itself: counted, it would leave every sure piece of such a fragment without readings,
    // the only candidate at its cut too, and the sure pieces are the ones the rule trusts.
    return From().Pieces().Find([this](const CImageRecognizer& rival) {
        return &rival != this && rival.IsConfident() && !StickGraphemes.Has(rival.SecondGrapheme());
    });
}

void CRasterImageRecognizer::RecognizeFully(RivalPieces rivals) {
    const CLineFragment& owner = Fragment();
    progress.recognized = true;
    // Beside a sure sibling the piece is not read at all, and stays without readings: what its first look found is
    // dropped as well, so that the sibling's reading is the only one at this cut. The second grapheme and its
    // confidence stay as the first look left them.
    if (owner.Flags().Has(FragmentFlag::TrustConfidentPieces) && HasConfidentRival()) {
        result.Reset();
        return;
    }

    const bool onlyUserPatterns = owner.Analyser().UsesOnlyUserPatterns();
    CCharOptions options = onlyUserPatterns ? CCharOptions{} : FullOptions();
    options.Set(UserPatterns, owner.UserPatterns() != nullptr);
    CPartRecognition settings = SettingsFor(options);
    if (onlyUserPatterns) {
        static constexpr CGridSet NoAccents;
        settings.graphemes.accentsAbove = settings.graphemes.accentsBelow = &NoAccents;
        // The accents recogniser has the omnifont, contour and structural sets whichever patterns read the piece; only
        // the raster set stays out, as no comparison image is made for it.
        settings.patterns = owner.PatternSets();
        settings.patterns.raster = nullptr;
    } else {
        ComparisonImage();
    }
    CVX_ASSERT(settings.patterns.structural != nullptr);
    // Only checks that were spared here leave something for a later reading to do.
    progress.structuralDone = !options.Has(StructOnlyIfDoubtful);
    // The contour mark is left as it is: only the alternatives below and the structural stage set it, so that stage
    // runs the contour classifier on this piece once more.

    CAccentsRecognizer recognizer(settings, comparisonImage, ClassifierImage(), result, second);
    recognizer.lineBottom = Line().Image().Height();
    GiveClippingHints(recognizer);
    if (recognizer.TryCutPairs(false))
        flags.Set(PieceFlag::MergeRejected);
    SetConfirmations(recognizer.IsOneConfirmed(), recognizer.IsCommaConfirmed());
    // The piece takes the classified image with its views where the accents recogniser kept one. It is shared rather
    // than copied: nothing changes it once classified, and its views are built once.
    classifiedImage = recognizer.WholeImage();
    judgedGeometry = recognizer.JudgedGeometry();

    // In a table such a stick is as likely a ruled line; its parts are no better.
    const bool isSureStick =
        LineKinds().Has(LineType::BlockKind3) && BestGrapheme() == GraphemeStick && BestWeight() > 52;
    if (rivals == RivalPieces::Allowed && !isSureStick && !RotatedVerticalText)
        for (CAccentPiece& part : recognizer.Alternatives())
            AddAlternative(std::move(part), options);
}

// Where a user pattern has clipped this very piece with success, an accent may end.
void CRasterImageRecognizer::GiveClippingHints(CAccentsRecognizer& recognizer) const {
    if (flags.Has(PieceFlag::Clipped))
        return;
    const Cvx::CRect& own = Rect();
    for (const CImageRecognizer& other : From().Pieces()) {
        if (other.Target() != Target() || !other.flags.HasAll({PieceFlag::Clipped, PieceFlag::Marked}) ||
            other.BestWeight() < 40)
            continue;
        const Cvx::CRect& clipped = other.Rect();
        if (own.top == clipped.top && own.bottom > clipped.bottom)
            recognizer.bottomHints.push_back(clipped.bottom - own.top);
        else if (own.top < clipped.top && own.bottom == clipped.bottom)
            recognizer.topHints.push_back(clipped.top - own.top);
    }
}

void CRasterImageRecognizer::AddAlternative(CAccentPiece&& part, CCharOptions options) {
    auto rival = std::make_unique<CRasterImageRecognizer>(std::move(part.image), Fragment(), leftCut);
    if (From().HasEquivalentArc(*rival, To()))
        return;
    // Both readings are the alternative's own: its result, and the second one as its recognition left it.
    rival->result = part.result;
    rival->second = part.second;
    rival->progress = {
        .recognized = true, .structuralDone = options.Has(StructDiffSort), .contourDone = options.Has(Contour)};
    rival->flags = {PieceFlag::Clipped, PieceFlag::Added};
    rival->flags.Set(PieceFlag::MergeRejected, part.mergeRejected);
    rival->flags |= flags & PieceFlag::GraphicsJoined;
    if (flags.Has(PieceFlag::Marked))
        rival->flags |= flags & Cvx::CFlags{PieceFlag::Marked, PieceFlag::MuchInkCropped};

    CImageRecognizer& added = From().AddArc(std::move(rival), To());
    From().EvaluateArc(added);
    To().OnIncomingArc(added);
}

void CRasterImageRecognizer::RunStructuralStage() {
    CVX_ASSERT(progress.recognized && !progress.structuralDone);
    progress.structuralDone = true;
    if (Fragment().Analyser().UsesOnlyUserPatterns())
        return;
    const CCharOptions options = (FullOptions() & StructuralStageOptions) | DiffOnlyAfterContour;
    progress.contourDone |= options.Has(Contour);
    const Grapheme checked = BestGrapheme();
    ComparisonImage();
    RunClassifiers(options, [&](COmnifontCharRecognizer& recognizer, CRecVariantList& list) {
        const bool mergeRejected = recognizer.Refine();
        const bool hasChanged = (list.empty() ? 0 : list[0].grapheme) != checked;
        if (mergeRejected || (hasChanged && !list.empty()))
            flags.Set(PieceFlag::MergeRejected, mergeRejected);
        if (hasChanged) {
            flags.Clear(PieceFlag::TakenOver);
            SetConfirmations(recognizer.IsOneConfirmed(), recognizer.IsCommaConfirmed());
        }
    });
}

void CRasterImageRecognizer::SetConfirmations(bool one, bool comma) {
    summary.flags.Set(LetterPieceFlag::OneConfirmed, one);
    summary.flags.Set(LetterPieceFlag::CommaConfirmed, comma);
}

}  // namespace Draveth
