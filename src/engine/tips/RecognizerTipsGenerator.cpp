/*
 * Turns the settings of a page's blocks and the running statistics of its lines into tips for the
 * client's callback. CheckPage has to come first, as it notes the common text type and the
 * suppressed groups that the checks after each line depend on. CountRecognizedLine then adds a
 * line to the statistics and judges them anew. Every tip passes through SendTip, which lets a
 * group speak once, so the order of the checks decides which tip of a group is heard.
 */
#include "engine/tips/RecognizerTipsGenerator.h"

#include <algorithm>

#include "classify/user/Cache.h"
#include "engine/params/RecognizerParamsPool.h"
#include "line/LineDescription.h"
#include "platform/corvix/Settings.h"

namespace Draveth {
namespace {

using Cvx::CMessage;
using Cvx::rational;

/// Read once, so that a page is either advised on throughout or not at all.
constinit Cvx::CCachedSetup<bool> DisableRecognizerTips{"Draveth\\Control", "DisableRecognizerTips", false};

constexpr CMessage TinyTextTip{"MSG_DV_TIP_RESOLUTION_LOW_TINY_TEXT"};
constexpr CMessage ResolutionTooHighTip{"MSG_DV_TIP_RESOLUTION_TOO_HIGH"};
constexpr CMessage ResolutionTooLowTip{"MSG_DV_TIP_RESOLUTION_TOO_LOW"};
constexpr CMessage WrongLanguageTip{"MSG_DV_TIP_PROBABLY_WRONG_LANGUAGE"};
constexpr CMessage TooManyLanguagesTip{"MSG_DV_TIP_TOO_MANY_LANGUAGES"};
constexpr CMessage NotTypewriterTip{"MSG_DV_TIP_PROBABLY_NOT_TYPEWRITER"};
constexpr CMessage NotMatrixPrinterTip{"MSG_DV_TIP_PROBABLY_NOT_MATRIX_PRINTER"};
constexpr CMessage IncorrectTextTypeTip{"MSG_DV_TIP_PROBABLY_INCORRECT_TEXT_TYPE"};
constexpr CMessage BrightnessTooLowTip{"MSG_DV_TIP_BRIGHTNESS_TOO_LOW"};
constexpr CMessage BrightnessTooHighTip{"MSG_DV_TIP_BRIGHTNESS_TOO_HIGH"};
constexpr CMessage InvertedTextTip{"MSG_DV_TIP_PROBABLY_TEXT_IS_INVERTED"};
constexpr CMessage PatternsNotTrainedTip{"MSG_DV_TIP_USER_PATTERN_NOT_TRAINED"};
constexpr CMessage PatternsResolutionTip{"MSG_DV_TIP_USER_PATTERN_RESOLUTION_MISMATCH"};

constexpr int MinGoodResolution = 300;
constexpr int MaxGoodResolution = 600;
constexpr int MaxGoodLanguageCount = 5;
// In pixels, whatever the resolution, while the typewriter heights below are scaled by it.
constexpr int MaxTinyHeight = 14;
/// In inches.
constexpr rational MinTypewriterHeight{21, 300};
constexpr rational MaxTypewriterHeight{45, 300};
/// Fewer lines say too little about their size, or about how well they read.
constexpr int MinLinesForSize = 5;
constexpr int MinLinesForQuality = 20;
/// A line that scores this much needs no advice.
constexpr int GoodLineScore = 52;
// Not below GoodLineScore, so a line without scores sets off neither the text type nor the
// brightness check.
constexpr int EmptyLineScore = 55;

/// The advice on a text type that the page seems not to be of. Typeset, which also stands for a mixture, gets none.
const CMessage& TextTypeTip(TextType type) {
    // Holds because CheckTextType returns early for Typeset.
    CVX_ASSERT(type != TextType::Typeset);
    return type == TextType::Typewriter ? NotTypewriterTip
           : type == TextType::Matrix   ? NotMatrixPrinterTip
                                        : IncorrectTextTypeTip;
}

}  // namespace

void CRecognizerTipsGenerator::CheckPage(std::span<const CPageBlock> blocks, const CRecognizerParamsPool& pool) {
    // Every block is noted before any resolution is checked, since one block of fixed resolution
    // silences that group for the whole page.
    for (const CPageBlock& block : blocks) {
        NoteBlock(block);
        CheckUserPatterns(block, pool);
    }
    for (const CPageBlock& block : blocks)
        CheckLanguageCount(block);
    // Ahead of CheckResolution, which shares its group: on a page of tiny text at a low
    // resolution, the tip about tiny text is the one sent.
    CheckTinyText(blocks);
    CheckTypewriterHeights(blocks);
    for (const CPageBlock& block : blocks)
        CheckResolution(block.client->GetImage());
}

void CRecognizerTipsGenerator::CheckLine(const CLineDescription& line) {
    if (line.flags.Has(LineFlag::OnSolidBlack))
        SendTip(TipGroup::Inversion, InvertedTextTip);
}

void CRecognizerTipsGenerator::CountRecognizedLine(int scoreSum, int scoreCount,
                                                   std::span<const CLineFragment* const> fragments,
                                                   std::span<const CContextVariant* const> words) {
    statistics.linesSeen++;
    // The mean is rounded: a sum of 157 over 3 scores gives 52, which just reaches GoodLineScore.
    statistics.lastLineScore = scoreCount == 0 ? EmptyLineScore : Cvx::RoundDiv(scoreSum, scoreCount);
    for (const CLineFragment* fragment : fragments)
        statistics.CountFragment(*fragment);
    for (const CContextVariant* word : words)
        statistics.CountWord(*word);
    // Runs after each line on the sums so far, so a tip goes out as soon as the counts suffice.
    // Only the score is that of the latest line alone.
    CheckReading(statistics);
}

// Strong evidence is heard first for both text type and brightness, and both may send a tip.
// Weaker signs are tried only while none of the three groups has been marked, which is asked again
// before each step, because one cause, such as a wrong text type, also spoils the figures that the
// other checks look at.
void CRecognizerTipsGenerator::CheckReading(const CReadingStatistics& reading) {
    const auto isExplained = [&] {
        return sentTips.HasAny({TipGroup::Language, TipGroup::TextType, TipGroup::Brightness});
    };
    CheckTextType(reading, Evidence::Strong);
    CheckBrightness(reading, Evidence::Strong);
    if (!isExplained())
        CheckTextType(reading, Evidence::Weak);
    if (!isExplained())
        CheckWrongLanguage(reading);
    if (!isExplained())
        CheckBrightness(reading, Evidence::Weak);
}

bool CRecognizerTipsGenerator::IsEnabled() const {
    return callback != nullptr && !DisableRecognizerTips;
}

void CRecognizerTipsGenerator::SendTip(TipGroup group, const CMessage& message, std::string_view parameter) {
    if (!IsEnabled() || sentTips.Has(group))
        return;
    // Marked even if the group is suppressed, so that CheckReading takes the cause as found and
    // does not blame another. Marked before the call, so a callback that throws is not given the
    // same group again.
    sentTips.Set(group);
    if (!suppressedTips.Has(group))
        callback->OnTip(message.Text(parameter));
}

void CRecognizerTipsGenerator::NoteBlock(const CPageBlock& block) {
    const TextType type = block.params->GetTextType();
    // Once two blocks differ, the result stays Typeset: Typewriter then Matrix gives Typeset, and
    // a further Matrix differs from that and leaves it so. CheckTextType then sends nothing.
    commonTextType = commonTextType.value_or(type) == type ? type : TextType::Typeset;
    // A single form field on the page turns CheckTextType off for all of it.
    hasFormField |= block.client->GetKind() == BlockKind::FormField;

    const Cvx::CFlags<BlockImageFlag> image = block.client->GetImage().GetFlags();
    if (image.HasAny({BlockImageFlag::GrayAvailable, BlockImageFlag::FixedBrightness}))
        suppressedTips.Set(TipGroup::Brightness);
    if (image.Has(BlockImageFlag::FixedResolution))
        suppressedTips.Set(TipGroup::Resolution);
}

void CRecognizerTipsGenerator::CheckUserPatterns(const CPageBlock& block, const CRecognizerParamsPool& pool) {
    const std::string path = block.params->GetUserPatternsPath();
    if (block.params->GetFlags().Has(ParamsFlag::Train) || path.empty())
        return;
    const CCache* patterns = pool.GetUserPatternCache(block.client->GetParamsId(), false);
    if (patterns == nullptr)
        return;
    if (!patterns->HasTrainedPatterns())
        SendTip(TipGroup::UserPatterns, PatternsNotTrainedTip, path);
    // Shares its group with the tip above, so for untrained patterns this one is dropped.
    if (!patterns->HasResolutionNear(block.client->GetImage().GetResolution()))
        SendTip(TipGroup::UserPatterns, PatternsResolutionTip, path);
}

void CRecognizerTipsGenerator::CheckLanguageCount(const CPageBlock& block) {
    const Cvx::CPtr<ITextLanguage> language = block.params->GetLanguage();
    int activeCount = 0;
    for (const ITextLanguageItem& item : language->GetItems())
        activeCount += item.GetFlags().Has(LanguageItemFlag::Active);
    if (activeCount > MaxGoodLanguageCount)
        SendTip(TipGroup::LanguageCount, TooManyLanguagesTip, std::to_string(MaxGoodLanguageCount));
}

// Half the lines must be tiny, but at least 3 and at most 8: 5 lines need 3, 12 need 6 and 40 need
// 8. The highest vertical resolution of the blocks counts; above MaxGoodResolution no tip is sent
// here, and the group is left to CheckResolution.
void CRecognizerTipsGenerator::CheckTinyText(std::span<const CPageBlock> blocks) {
    int lines = 0;
    int tinyLines = 0;
    int resolution = 0;
    for (const CPageBlock& block : blocks) {
        resolution = std::max(resolution, block.client->GetImage().GetResolutionY());
        lines += block.LineCount();
        for (const IBlockLine& line : block.client->GetLines())
            tinyLines += LineHeight(line) <= MaxTinyHeight;
    }
    if (lines >= MinLinesForSize && tinyLines >= std::clamp(lines / 2, 3, 8) && resolution <= MaxGoodResolution)
        SendTip(TipGroup::Resolution, TinyTextTip);
}

void CRecognizerTipsGenerator::CheckTypewriterHeights(std::span<const CPageBlock> blocks) {
    int lines = 0;
    int oddLines = 0;
    for (const CPageBlock& block : blocks) {
        if (block.params->GetTextType() != TextType::Typewriter)
            continue;
        const int resolution = block.client->GetImage().GetResolution();
        // Rounded outwards, so that a height on the border is not odd: at 250 dots per inch the
        // limits 17.5 and 37.5 become 17 and 38.
        const int lowest = (MinTypewriterHeight * resolution).Floor();
        const int highest = (MaxTypewriterHeight * resolution).Ceil();
        lines += block.LineCount();
        for (const IBlockLine& line : block.client->GetLines())
            oddLines += LineHeight(line) < lowest || LineHeight(line) > highest;
    }
    // Only lines of typewriter blocks were counted: 5 of them need 2 odd ones, 8 need 4, and 10 or
    // more need 5. A tip sent here also keeps CheckReading from trying its weaker checks.
    if (lines >= MinLinesForSize && oddLines >= std::clamp(lines / 2, 2, 5))
        SendTip(TipGroup::TextType, NotTypewriterTip);
}

void CRecognizerTipsGenerator::CheckResolution(const IRecognizerBlockImage& image) {
    // The braces choose the overload that returns values; with two plain arguments it would return
    // references, which dangle if the getters return temporaries.
    const auto [lower, higher] = std::minmax({image.GetResolutionX(), image.GetResolutionY()});
    // Tested first, so an image of 200 by 700 is called too high, and the second tip is dropped as
    // one of the same group.
    if (higher > MaxGoodResolution)
        SendTip(TipGroup::Resolution, ResolutionTooHighTip, std::to_string(MaxGoodResolution));
    if (lower < MinGoodResolution)
        SendTip(TipGroup::Resolution, ResolutionTooLowTip, std::to_string(MinGoodResolution));
}

// Missing cells count at either level of evidence; unconfirmed words and dotted letters count only
// as weak evidence, since a wrong language or pale print can cause them too.
void CRecognizerTipsGenerator::CheckTextType(const CReadingStatistics& reading, Evidence evidence) {
    const TextType type = commonTextType.value_or(TextType::Typeset);
    if (type == TextType::Typeset || hasFormField || reading.lastLineScore >= GoodLineScore)
        return;
    // With 20 such fragments, 9 with cells are too few and 10 are enough.
    const bool hasFewCells =
        reading.specialFragments >= 20 && reading.monospaceFragments < reading.specialFragments / 2;
    // Multiplied before dividing: of 30 words 20 must be confirmed, so 19 are too few.
    const bool hasFewWords = reading.dictionaryWords > 20 && reading.confirmedWords < 2 * reading.dictionaryWords / 3;
    // Matrix print is left out, as gaps inside letters are normal there. For 120 measured letters
    // it takes more than 40 gaps.
    const bool looksDotted = type != TextType::Matrix && reading.lastLineScore < 50 &&
                             reading.linesSeen >= MinLinesForQuality && reading.measuredLetters > 100 &&
                             reading.letterGapSum > reading.measuredLetters / 3;
    if (hasFewCells || (evidence == Evidence::Weak && (hasFewWords || looksDotted)))
        SendTip(TipGroup::TextType, TextTypeTip(type));
}

void CRecognizerTipsGenerator::CheckWrongLanguage(const CReadingStatistics& reading) {
    // Either sign is enough, and the last line's score is not asked. Of 31 dictionary words fewer
    // than 15 must be confirmed, or of 21 tested ones fewer than 10 clean.
    if ((reading.dictionaryWords > 30 && reading.confirmedWords < reading.dictionaryWords / 2) ||
        (reading.testedWords > 20 && reading.cleanWords < reading.testedWords / 2))
        SendTip(TipGroup::Language, WrongLanguageTip);
}

void CRecognizerTipsGenerator::CheckBrightness(const CReadingStatistics& reading, Evidence evidence) {
    // The test for no fragments also guards the division below.
    if (reading.lastLineScore >= GoodLineScore || reading.linesSeen < MinLinesForQuality || reading.fragmentCount == 0)
        return;
    // Of 1000 letters fewer than 20 may be changed. Below 50 letters the limit is 0, so such a
    // reading does not pass as good.
    const bool readsWellAnyway = reading.dictionaryWords > 10 &&
                                 reading.confirmedWords > 2 * reading.dictionaryWords / 3 &&
                                 reading.changedLetters < reading.lettersSeen / 50;
    if (readsWellAnyway)
        return;

    const bool isStrong = evidence == Evidence::Strong;
    const rational strokeRatio = reading.strokeRatioSum / reading.fragmentCount;
    // Letters that run together point to dark print: of 300, more than 150 must be flagged for
    // strong evidence and more than 100 for weak, and at least 10 changed. The stroke ratio rules
    // out thin print.
    if (reading.flaggedPieces > reading.lettersSeen / (isStrong ? 2 : 3) && strokeRatio > rational(1, 10) &&
        reading.changedLetters >= reading.lettersSeen / 30)
        SendTip(TipGroup::Brightness, BrightnessTooLowTip);
    // For 120 measured letters, strong evidence takes more than 30 gaps and weak more than 20. A
    // ratio between 1/10 and 1/4 can meet both conditions, and then the tip above is the one sent.
    if (reading.measuredLetters > 100 && reading.letterGapSum > reading.measuredLetters / (isStrong ? 4 : 6) &&
        strokeRatio < rational(1, 4))
        SendTip(TipGroup::Brightness, BrightnessTooHighTip);
}

}  // namespace Draveth
