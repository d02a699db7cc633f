#include "fragment/accents/CharRecognizer.h"

#include <algorithm>

#include "classify/raster/RasterPatterns.h"
#include "fragment/FragmentServices.h"
#include "fragment/accents/AccentsRecognizer.h"
#include "image/rle/RleBits.h"
#include "image/rle/RleBuilder.h"

namespace Draveth {
namespace {

// The image is the client's, so a kind, format, size or run that cannot be read is refused by name, not asserted.
void CheckImage(bool condition) {
    Cvx::CheckOrThrow(condition, ERR_DV_BAD_CHARACTER_IMAGE);
}

// The caller does not say how many runs there are, so each is checked before the next is read.
CRLEImage ImageFromRuns(const CCharacterImageInfo& info, const CRun* run) {
    CRLEBuilder builder(info.width);
    for (int y = 0; y < info.height; ++y, ++run) {
        for (int covered = 0; !run->IsRowEnd(); covered = run++->end) {
            CheckImage(run->start >= covered && run->start < run->end && run->end <= info.width);
            builder.AddRun(run->start, run->end);
        }
        builder.EndRow();
    }
    return builder.Build();
}

CRLEImage ImageFromBitmap(const CCharacterImageInfo& info, const uint8_t* bits) {
    CheckImage(info.bytesPerRow >= BitRowStride(info.width, 1));
    CRLEBuilder builder(info.width);
    std::vector<CRun> row(MaxRowWords(info.width));
    for (ptrdiff_t y = 0; y < info.height; ++y) {
        RleRowsFromBits(bits + y * info.bytesPerRow, info.width, row.data(), BitPolarity::BlackIsOne, 1, 1);
        builder.AddRows(row.data(), 1);
    }
    return builder.Build();
}

/// The character as the only piece of a line, which it does not touch at the top or bottom.
CMetricImage PrepareImage(const CCharacterImageInfo& info, const void* pixels, int baseLine, int letterHeight) {
    const auto isSize = [](int size) { return size >= 0 && size <= MaxRleSize; };
    CheckImage(isSize(info.width) && isSize(info.height) && letterHeight >= 1 && letterHeight <= MaxRleSize &&
               baseLine >= -MaxRleSize && baseLine <= MaxRleSize);
    CheckImage(info.kind == CharacterImageKind::Runs ||
               (info.kind == CharacterImageKind::Bitmap && info.planes == 1 && info.bitsPerPixel == 1));
    // An image without a column or a row holds no ink, and gets no reading, as a blank one does.
    if (info.width == 0 || info.height == 0)
        return {};
    CheckImage(pixels != nullptr);
    CRLEImage image = info.kind == CharacterImageKind::Runs
                          ? ImageFromRuns(info, static_cast<const CRun*>(pixels))
                          : ImageFromBitmap(info, static_cast<const uint8_t*>(pixels));
    // A client may hand in a blank character, which is read as nothing rather than built into a piece.
    if (!image.HasInk())
        return {};
    return {std::move(image), Cvx::CRect(1, 1, info.width + 1, info.height + 1), baseLine, letterHeight, 1};
}

bool HasInnerGap(const CRLEImage& image) {
    std::vector<bool> hasInk(image.Width());
    image.ForEachRun([&](int, CRun run) { std::fill(hasInk.begin() + run.start, hasInk.begin() + run.end, true); });
    return std::ranges::find(hasInk, false) != hasInk.end();
}

CPartRecognition SettingsFor(const CMetricImage& image, Cvx::CFlags<CharacterFlag> flags, CLineTypeFlags lineType) {
    IFragmentServices& services = IFragmentServices::Current();
    const int direction = flags.Has(CharacterFlag::RightToLeft) ? 1 : 0;
    CPartRecognition settings{.options = SingleCharacterOptions(flags),
                              .lineType = lineType,
                              .graphemes = services.Analyser().GetPassGraphemes(direction),
                              .patternSetIndex = direction,
                              .patterns = services.GetPatternSets(lineType),
                              .userPatterns = services.GetUserPatternCache(lineType.Has(LineType::Italic))};
    CVX_ASSERT(settings.patterns.raster != nullptr && settings.patterns.structural != nullptr);
    // A parameter set without user patterns reads the character with the other classifiers, not with a failed check.
    settings.options.Set(CharOption::UserPatterns, settings.userPatterns != nullptr);
    settings.cutContext.Set(CutContext::SpansGaps, HasInnerGap(image.image));
    return settings;
}

CharacterReadingKind KindOf(const CRecVariant& reading) {
    return reading.Has(RVF_Superscript) ? CharacterReadingKind::Superscript
           : reading.Has(RVF_Subscript) ? CharacterReadingKind::Subscript
                                        : CharacterReadingKind::Normal;
}

}  // namespace

CCharOptions SingleCharacterOptions(Cvx::CFlags<CharacterFlag> flags) {
    using enum CharOption;
    const bool isThorough = flags.Has(CharacterFlag::Thorough);
    const bool usesRules = isThorough || flags.Has(CharacterFlag::UseStructural);
    CCharOptions options{UserPatterns,   Omnifont,         Punctuation,  DiffPatterns,        Raster,
                         RasterGeometry, OmnifontGeometry, Alternatives, PositionSubstitutes, RaiseFirstWeight};
    options.Set(Lowered, flags.Has(CharacterFlag::AllowSubscript));
    options.Set(Raised, flags.Has(CharacterFlag::AllowSuperscript));
    options.Set(isThorough ? Contour : StructOnlyIfDoubtful);
    options.Set(MergeCheck, usesRules && flags.Has(CharacterFlag::CheckMerged));
    for (const CharOption rule : {StructPatterns, StructDiffSort, CommaRule, OneRule, LetterOrDigitRule})
        options.Set(rule, usesRules);
    return options;
}

CCharRecognizer::CCharRecognizer(const CCharacterImageInfo& info, const void* pixels, int baseLine, int letterHeight,
                                 Cvx::CFlags<CharacterFlag> flags, CLineTypeFlags lineType)
    : image(PrepareImage(info, pixels, baseLine, letterHeight)), flags(flags), lineType(lineType) {}

std::vector<CCharacterReading> CCharRecognizer::Recognize() const {
    if (image.IsEmpty())
        return {};
    const CPartRecognition settings = SettingsFor(image, flags, lineType);
    const CRLEImage comparisonImage = settings.patterns.raster->MakeComparisonImage(image);
    CRecResult result;
    CRecVariant best;
    CAccentsRecognizer recognizer(settings, comparisonImage, image, result, best);
    recognizer.lineBottom = image.Rows() + 2;
    const bool isMerged = recognizer.TryCutPairs(true);

    std::vector<CCharacterReading> readings;
    // No reading here weighs less than 10: a lone character's options always ask for the position substitutes, whose
    // step drops every reading below that weight, every merge of an accented reading does the same, and the only later
    // loss, for touching the top of the line, never falls on an image that starts on row 1. So the unsigned weight
    // holds each reading as it is.
    for (const CRecVariant& reading : result)
        readings.push_back({reading.grapheme, static_cast<uint16_t>(reading.weight),
                            isMerged ? CharacterReadingKind::Merged : KindOf(reading)});
    return readings;
}

}  // namespace Draveth
