/*
 * Lets engine code run against plain in-memory objects: a test fills the fields, hands over a
 * block, its parameters or a callback, and reads back what was recorded. The block ties the others
 * together, since it holds an image and collections of lines and objects and gives itself out as
 * its own text, so words written through it gather in it. Page pixels are made on request from a
 * list of rectangles. Many getters return references into the object itself, so it must outlive
 * their use.
 */
#pragma once

#include <draveth/Draveth.h>

#include <string>
#include <vector>

#include "platform/corvix/Archive.h"
#include "platform/corvix/Factory.h"

// The least client objects, with everything that they answer in public fields.
namespace Draveth::Testing {

template <class Interface, class Item>
struct CFakeCollection final : ICollection<Interface> {
    // Mutable because GetAt is const yet returns a plain Interface&, through which a caller may
    // change the item.
    mutable std::vector<Item> items;

    int GetCount() const override { return static_cast<int>(items.size()); }
    // A bad index throws std::out_of_range; -1 does too, as it turns into a huge unsigned index.
    // Adding or resizing items can leave earlier references dangling.
    Interface& GetAt(int index) const override { return items.at(index); }
};

/// English without a dictionary, unless a test gives another language id.
struct CFakeLanguageItem final : ITextLanguageItem {
    int language = "English"_language;

    // Owned by its collection, not by a count: a copy starts a count of its own.
    CFakeLanguageItem() { AddRef(); }
    // Declaring this copy suppresses the implicit move, so a vector that grows brings its items
    // over through here, and each new one takes its own reference.
    CFakeLanguageItem(const CFakeLanguageItem& other) : Cvx::IObject(), ITextLanguageItem(), language(other.language) {
        AddRef();
    }

    Cvx::CFlags<LanguageItemFlag> GetFlags() const override { return LanguageItemFlag::Active; }
    std::u16string GetName() const override { return u"English"; }
    const CLetterSet& GetLetterSet(LetterSetKind kind) const override {
        // Kinds up to Alphabet follow the item's language; the later ones get the alphabet of
        // language id 0.
        return Tongara::GetLanguageAlphabet(kind <= LetterSetKind::Alphabet ? GetLanguageId() : 0);
    }
    LanguageId GetLanguageId() const override { return static_cast<LanguageId>(language); }
    LanguageItemKind GetKind() const override { return LanguageItemKind::NoDictionary; }
    std::u16string GetDictionaryName() const override { return {}; }
    std::u16string GetExpression() const override { return {}; }
};

struct CFakeLanguage final : ITextLanguage {
    CFakeCollection<ITextLanguageItem, CFakeLanguageItem> languages;

    // One default item, so the language is English until a test changes the list.
    CFakeLanguage() { languages.items.resize(1); }

    // One path serves both writing and reading. The count goes first, so that on reading the list
    // has its final size before the ids are filled in; on writing the resize changes nothing. Only
    // the ids are stored.
    void Serialize(Cvx::CArchive& archive) override {
        int count = languages.GetCount();
        archive.Serialize(count);
        languages.items.resize(count);
        for (CFakeLanguageItem& item : languages.items)
            archive.Serialize(item.language);
    }
    Cvx::CFlags<TextLanguageFlag> GetFlags() const override { return {}; }
    const CLetterSet& GetLetterSet(LetterSetKind kind) const override {
        // Depends on the kind alone: a test that changes the items still gets the English letters
        // for All.
        return Tongara::GetLanguageAlphabet(kind == LetterSetKind::All ? "English"_language : 0);
    }
    const ICollection<ITextLanguageItem>& GetItems() const override { return languages; }
    std::u16string GetProhibitingDictionary() const override { return {}; }
    std::u16string GetProhibitingExpression() const override { return {}; }
    BlockKind GetBlockKind() const override { return BlockKind::Text; }
};

struct CFakeParams final : IRecognizerParams {
    Cvx::CFlags<ParamsFlag> flags;
    TextType textType = TextType::Typeset;
    std::string userPatternsPath;
    Cvx::CPtr<CFakeLanguage> language = Cvx::MakeObject<CFakeLanguage>();

    static void RegisterClasses() {
        Cvx::RegisterClass<CFakeParams>("FakeParams");
        Cvx::RegisterClass<CFakeLanguage>("FakeLanguage");
    }

    // The order of the fields is the format, so a change here applies to both directions. The
    // language is written in place through its pointer, which must therefore not be null.
    void Serialize(Cvx::CArchive& archive) override {
        // The flags pass through a plain integer and are rebuilt from it, which leaves them
        // unchanged on writing.
        uint32_t bits = flags.Bits();
        archive.Serialize(bits);
        flags = flags.FromBits(bits);
        archive.Serialize(textType);
        archive.Serialize(userPatternsPath);
        language->Serialize(archive);
    }
    Cvx::CFlags<ParamsFlag> GetFlags() const override { return flags; }
    TextType GetTextType() const override { return textType; }
    Cvx::CPtr<ITextLanguage> GetLanguage() const override { return language; }
    std::string GetUserPatternsPath() const override { return userPatternsPath; }
    int GetHiliteLevel() const override { return 0; }
    std::string GetTrainingFontName() const override { return "Serif"; }
    int GetTrainingFontSize() const override { return 12; }
};

/// A white page with black rectangles on it, from left to right.
struct CFakeImage final : IRecognizerBlockImage {
    Cvx::CFlags<BlockImageFlag> flags;
    Cvx::CSize size{2000, 3000};
    int resolution = 300;
    std::vector<Cvx::CRect> ink;

    Cvx::CFlags<BlockImageFlag> GetFlags() const override { return flags; }
    int GetWidth() const override { return size.width; }
    int GetHeight() const override { return size.height; }
    int GetResolution() const override { return resolution; }
    CImageSkew GetSkew() const override { return {}; }
    int GetResolutionX() const override { return resolution; }
    int GetResolutionY() const override { return resolution; }
    // Answers for the whole bounding box of the region, whatever its shape, with one callback for
    // each row. Runs are sent in the order of `ink`, which isn't sorted or merged here.
    void ReadRegion(const IRegion& region, IRecognizerImageCallback& callback, bool, int, uint32_t) const override {
        const Cvx::CRect box = region.GetBoundingRect();
        for (int y = box.top; y < box.bottom; y++) {
            std::vector<uint32_t> row;
            // Cuts the rectangle to the box and to this one row, then counts columns from the
            // box's left edge: with the box starting at 100, a rectangle from 150 to 180 gives the
            // run 50 to 80.
            for (const Cvx::CRect& rect : ink)
                if (const Cvx::CRect run = rect.Intersection({box.left, y, box.right, y + 1}); !run.IsEmpty())
                    row.push_back(StripRunWord(run.left - box.left, run.right - box.left));
            // A row without ink still sends this word, so blank rows keep their place.
            row.push_back(StripRowEndWord);
            // The size is in bytes: two runs and the end word make 12. The buffer lasts only until
            // the next row.
            callback.OnStrip(row.data(), row.size() * sizeof row[0]);
        }
    }
};

struct CFakeLine final : IBlockLine {
    int upperBound, upper, base, lowerBound;
    Cvx::CFlags<BlockLineFlag> flags;

    // The rows are given from the top down, in page coordinates.
    CFakeLine(int upperBound, int upper, int base, int lowerBound)
        : upperBound(upperBound), upper(upper), base(base), lowerBound(lowerBound) {}

    Cvx::CFlags<BlockLineFlag> GetFlags() const override { return flags; }
    int GetBase() const override { return base; }
    int GetUpper() const override { return upper; }
    int GetUpperBound() const override { return upperBound; }
    int GetLowerBound() const override { return lowerBound; }
};

/// A drop capital or a rule.
struct CFakeObject final : IDropCap, ICrossingObject, ICuttingObject {
    Cvx::CPtr<IRegion> region;
    int lineIndex = 0;
    CuttingObjectType type = CuttingObjectType::Solid;

    explicit CFakeObject(const Cvx::CRect& rect) : region(CreateRegion(rect)) {}

    const IRegion& GetRegion() const override { return *region; }
    int GetLineIndex() const override { return lineIndex; }
    CuttingObjectType GetType() const override { return type; }
    // The shorter side of the bounding box, so a rule of 300 by 4 has thickness 4 whichever way it
    // runs.
    int GetThickness() const override {
        return std::min(region->GetBoundingRect().Width(), region->GetBoundingRect().Height());
    }
};

struct CFakeWord final : ILineText {
    int line = 0;
    std::u16string text;
    std::u16string label;
    std::vector<CTextLetterRecord> letters;

    Cvx::CFlags<LineTextCapability> GetCapabilities() const override { return {}; }
    void SetFlags(Cvx::CFlags<TextWordFlag>, Cvx::CFlags<TextWordFlag>) override {}
    // The position is ignored: letters and text grow in the order of the calls.
    void AddLetter(int, const CTextLetterRecord& letter) override {
        letters.push_back(letter);
        text += Tongara::GetUnicodeFromLetter(letter.letter);
    }
    void SetStrokeWidth(Cvx::rational, Cvx::rational) override {}
    void SetBaseLine(int) override {}
    void SetHeight(int, bool) override {}
    void SetWeights(int, int, int) override {}
    void SetLanguageName(std::u16string_view) override {}
    void SetCoreLength(int) override {}
    void SetLabel(std::u16string_view name) override { label = name; }
    void EndWord() override {}
};

struct CFakeBlock final : IRecognizerBlock, IBlockText {
    Cvx::CFlags<BlockFlag> flags;
    CFakeImage image;
    Cvx::CPtr<IRegion> region = CreateRegion({100, 100, 1100, 2900});
    int paramsId = 1;
    BlockKind kind = BlockKind::Text;
    CFakeCollection<const IBlockLine, CFakeLine> lines;
    CFakeCollection<const IDropCap, CFakeObject> dropCaps;
    CFakeCollection<const ICrossingObject, CFakeObject> crossingObjects;
    CFakeCollection<const ICuttingObject, CFakeObject> cuttingObjects;
    /// In the order of writing.
    std::vector<Cvx::CPtr<CFakeWord>> words;

    /// Lines with small letters of these heights, from row 100 down. Each has as much room again above and below.
    explicit CFakeBlock(const std::vector<int>& heights = {}) {
        int top = 100;
        for (int height : heights) {
            // Heights {20, 30} give the rows 100, 120, 140, 160 and then 160, 190, 220, 250. The
            // region isn't fitted to them: it ends at row 2900, so the heights may add up to 933
            // before lines run past it.
            lines.items.emplace_back(top, top + height, top + 2 * height, top + 3 * height);
            top += 3 * height;
        }
    }

    void SetFlags(Cvx::CFlags<BlockFlag> mask, Cvx::CFlags<BlockFlag> set) override {
        // Clears the mask first, so a bit in both arguments ends up set.
        flags = flags.Without(mask) | set;
    }
    const IRecognizerBlockImage& GetImage() const override { return image; }
    const IRegion& GetRegion() const override { return *region; }
    int GetReadContext() const override { return 1; }
    int GetParamsId() const override { return paramsId; }
    const ICollection<const IBlockLine>& GetLines() const override { return lines; }
    const ICollection<const IDropCap>& GetDropCaps() const override { return dropCaps; }
    const ICollection<const ICrossingObject>& GetCrossingObjects() const override { return crossingObjects; }
    const ICollection<const ICuttingObject>& GetCuttingObjects() const override { return cuttingObjects; }
    IBlockText& GetText() override { return *this; }
    BlockKind GetKind() const override { return kind; }

    // The second argument is ignored, so a new word goes to the end. The caller shares it with
    // `words`.
    Cvx::CPtr<ILineText> AddLineText(int line, ILineText*) override {
        words.push_back(Cvx::MakeObject<CFakeWord>());
        words.back()->line = line;
        return words.back();
    }
    void RemoveLineText(int line, ILineText& text) override {
        // Both the object and its line must match; otherwise nothing is removed.
        std::erase_if(words, [&](const auto& word) { return word.Ptr() == &text && word->line == line; });
    }
};

struct CFakeCallback final : IRecognitionCallback {
    /// It stops the page at the first line of this block.
    int stopBlock = -1;
    std::vector<Cvx::CRect> lines;
    std::vector<std::string> tips;

    bool IsDisabled() const override { return false; }
    // The line is recorded before the answer, so the one that stops the page is in `lines` too.
    // With stopBlock at -1, no block index from 0 up stops it.
    bool OnLineRecognized(RecognitionStage, int, int blockIndex, const IRegion& line) override {
        lines.push_back(line.GetBoundingRect());
        return blockIndex != stopBlock;
    }
    void OnTip(std::string_view text) override { tips.emplace_back(text); }
};

}  // namespace Draveth::Testing
