#pragma once

#include <draveth/RecognitionCallback.h>

#include <optional>
#include <span>

#include "engine/page/PageBlock.h"
#include "engine/tips/ReadingStatistics.h"
#include "platform/corvix/Errors.h"

namespace Draveth {

struct CLineDescription;
class CRecognizerParamsPool;

/// Advises the user, through the callback, on what keeps a page from being read better. Tips come in groups, and only
/// the first of each group is sent.
class CRecognizerTipsGenerator {
public:
    /// The callback may be null.
    explicit CRecognizerTipsGenerator(IRecognitionCallback* callback) : callback(callback) {}

    /// Before the first block, with the blocks that have lines and the pool that holds their user patterns.
    void CheckPage(std::span<const CPageBlock> blocks, const CRecognizerParamsPool& pool);
    /// Before a line is read.
    void CheckLine(const CLineDescription& line);
    /// After a line, or a part of one, has been read: its score, its fragments and the best variant of each word.
    void CountRecognizedLine(int scoreSum, int scoreCount, std::span<const CLineFragment* const> fragments,
                             std::span<const CContextVariant* const> words);
    /// Sends the tips that the statistics call for.
    void CheckReading(const CReadingStatistics& reading);

private:
    enum class TipGroup {
        Resolution = 0x1,
        Language = 0x2,
        LanguageCount = 0x4,
        TextType = 0x8,
        Brightness = 0x10,
        Inversion = 0x20,
        UserPatterns = 0x40,
    };
    /// Weak evidence counts only while nothing else explains a poor reading.
    enum class Evidence { Strong, Weak };

    IRecognitionCallback* callback;
    Cvx::CFlags<TipGroup> sentTips;
    /// Advice that the user could not follow.
    Cvx::CFlags<TipGroup> suppressedTips;
    /// Typeset also stands for a mixture of types.
    std::optional<TextType> commonTextType;
    bool hasFormField = false;
    CReadingStatistics statistics;

    bool IsEnabled() const;
    void SendTip(TipGroup group, const Cvx::CMessage& message, std::string_view parameter = {});
    void NoteBlock(const CPageBlock& block);
    void CheckUserPatterns(const CPageBlock& block, const CRecognizerParamsPool& pool);
    void CheckLanguageCount(const CPageBlock& block);
    void CheckTinyText(std::span<const CPageBlock> blocks);
    void CheckTypewriterHeights(std::span<const CPageBlock> blocks);
    void CheckResolution(const IRecognizerBlockImage& image);
    void CheckTextType(const CReadingStatistics& reading, Evidence evidence);
    void CheckWrongLanguage(const CReadingStatistics& reading);
    void CheckBrightness(const CReadingStatistics& reading, Evidence evidence);
};

}  // namespace Draveth
