/*
 * Collects the parts written for each line of a block and afterwards turns them into words with
 * page boxes. The writing side adds, removes and fills parts, and the queries only read what the
 * parts hold at that moment, so they belong after recognition. One query joins glued parts and
 * works out styles and confidence, and the two others look for flags that tell of ink left unread.
 */
#include "client/objects/BlockText.h"

#include <algorithm>
#include <climits>

#include "client/objects/LogicalOrder.h"
#include "platform/corvix/Text.h"
#include "platform/tongara/Letter.h"

namespace Draveth::Client {

namespace {

/// Strokes of more than this share of the small letters' height are bold.
constexpr double BoldStroke = 0.24;

std::string TextOf(Letter letter) {
    if (letter == "UNKNOWN"_letter)
        return "\uFFFD";
    // The carry letter shows as a plain hyphen. Every letter gives exactly one UTF-16 unit, which
    // the reordering of right-to-left lines counts on.
    const char16_t character = letter == "CARRY"_letter ? u'-' : Tongara::GetUnicodeFromLetter(letter);
    return Cvx::ToUtf8({&character, 1});
}

}  // namespace

class CBlockText::CWordPart final : public ILineText {
public:
    Cvx::CFlags<TextWordFlag> flags;
    std::vector<CTextLetterRecord> letters;
    double strokeWidth = 0;
    int height = 1;

    Cvx::CFlags<LineTextCapability> GetCapabilities() const override { return LineTextCapability::RepeatLeaders; }
    void SetFlags(Cvx::CFlags<TextWordFlag> mask, Cvx::CFlags<TextWordFlag> set) override {
        flags = flags.Without(mask) | set;
    }
    void AddLetter(int, const CTextLetterRecord& letter) override { letters.push_back(letter); }
    void SetStrokeWidth(Cvx::rational width, Cvx::rational correction) override {
        strokeWidth = (width + correction).ToDouble();
    }
    void SetHeight(int pixels, bool) override { height = pixels; }
    void SetBaseLine(int) override {}
    void SetWeights(int, int, int) override {}
    void SetLanguageName(std::u16string_view) override {}
    void SetCoreLength(int) override {}
    void SetLabel(std::u16string_view) override {}
    void EndWord() override {}

    // More than half is needed: 3 of 5 letters pass, 2 of 4 do not, and a part without letters
    // never does.
    bool MostLettersAre(TextLetterFlag flag) const {
        return 2 * std::ranges::count_if(letters, [&](const auto& letter) { return letter.flags.Has(flag); }) >
               std::ssize(letters);
    }
};

CBlockText::CBlockText(size_t lineCount) : lines(lineCount) {}

CBlockText::~CBlockText() = default;

// The new part goes right after `previous`. When `previous` is null or not in this line, it goes
// to the end. A line index out of range throws.
Cvx::CPtr<ILineText> CBlockText::AddLineText(int line, ILineText* previous) {
    auto& parts = lines.at(line);
    const auto found = std::ranges::find_if(parts, [&](const auto& part) { return part.Ptr() == previous; });
    return *parts.insert(found == parts.end() ? found : found + 1, Cvx::MakeObject<CWordPart>());
}

void CBlockText::RemoveLineText(int line, ILineText& text) {
    std::erase_if(lines.at(line), [&](const auto& part) { return part.Ptr() == &text; });
}

std::vector<CWord> CBlockText::Words(size_t line, const std::function<Cvx::CRect(const Cvx::CRect&)>& toPage,
                                     bool isRightToLeft) const {
    std::vector<CWord> words;
    std::vector<CReadPart> parts;
    bool isGlued = false;
    int weightSum = 0;
    // Parts without letters are passed over before `isGlued` is touched, so an empty part between
    // two glued ones does not split the word, and the division below never meets a zero count.
    for (const auto& part : lines[line]) {
        if (part->letters.empty())
            continue;
        if (!isGlued) {
            words.emplace_back();
            weightSum = 0;
        }
        CWord& word = words.back();
        // Recorded before the letters are appended, so the word's present size is the index of the
        // part's first letter: glued parts of 2 and 3 letters give starts 0 and 2.
        parts.push_back(
            {words.size() - 1, word.letters.size(), part->letters.size(), part->flags.Has(TextWordFlag::RightToLeft)});
        for (const CTextLetterRecord& record : part->letters) {
            const CLetter& letter = word.letters.emplace_back(TextOf(record.letter), toPage(record.rect));
            word.text += letter.text;
            word.box = word.box.Union(letter.box);
            word.isDoubtful |= record.flags.Has(TextLetterFlag::Doubtful);
            weightSum += record.weight;
        }
        // Worked out anew after each glued part from the running sum: weights 80 and 90 give 85,
        // and a glued letter of 100 makes it 270 / 3 = 90.
        word.confidence = weightSum / static_cast<int>(word.letters.size());
        // One bold part makes the whole word bold. At a height of 30 the stroke must be wider than
        // 7.2.
        word.isBold |= part->MostLettersAre(TextLetterFlag::Bold) || part->strokeWidth > BoldStroke * part->height;
        word.isItalic |= part->MostLettersAre(TextLetterFlag::Italic);
        word.isUnderlined |= part->MostLettersAre(TextLetterFlag::Underlined);
        // Assigned, not or-ed like the styles, because only the word's last part can run on to the
        // next line.
        word.continuesOnNextLine = part->flags.Has(TextWordFlag::ContinuesOnNextLine);
        isGlued = part->flags.Has(TextWordFlag::GluedToNext);
    }
    return isRightToLeft ? InLogicalOrder(std::move(words), parts) : words;
}

bool CBlockText::IsNotRead(size_t line) const {
    return std::ranges::any_of(lines[line],
                               [](const auto& part) { return part->flags.Has(TextWordFlag::LineNotRead); });
}

std::vector<std::pair<int, int>> CBlockText::UnreadAfterCutShortWords(size_t line, int lineStart, int lineEnd) const {
    std::vector<std::pair<int, int>> unread;
    for (const auto& part : lines[line]) {
        if (!part->flags.Has(TextWordFlag::CutShort) || part->letters.empty())
            continue;
        int left = INT_MAX, right = INT_MIN;
        for (const CTextLetterRecord& letter : part->letters) {
            left = std::min(left, letter.rect.left);
            right = std::max(right, letter.rect.right);
        }
        // A line read from right to left was read on its mirror image, so what was left unread lies to the left.
        const bool isRightToLeft = part->flags.Has(TextWordFlag::RightToLeft);
        // Starts with everything from the word to the end of the ink, then shrinks to the nearest
        // letter of any part. With ink up to 500, a word ending at 200 and the next letter at 260,
        // the result is 200 to 260.
        int from = isRightToLeft ? lineStart : right, to = isRightToLeft ? left : lineEnd;
        for (const auto& other : lines[line]) {
            for (const CTextLetterRecord& letter : other->letters) {
                if (!isRightToLeft && letter.rect.left >= right)
                    to = std::min(to, letter.rect.left);
                if (isRightToLeft && letter.rect.right <= left)
                    from = std::max(from, letter.rect.right);
            }
        }
        // Keeps the range at least one column wide: a next letter that starts at 200, right where
        // the word ends, gives 199 to 200.
        unread.emplace_back(std::min(from, to - 1), to);
    }
    return unread;
}

}  // namespace Draveth::Client
