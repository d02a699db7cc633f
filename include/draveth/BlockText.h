#pragma once

#include <draveth/LetterRecord.h>

#include "platform/corvix/Flags.h"
#include "platform/corvix/Object.h"
#include "platform/corvix/Rational.h"

#include <cstdint>
#include <string_view>

namespace Draveth {

/// What a client's text objects ask of the engine.
enum class LineTextCapability : uint32_t {
    OpenWordEnds = 0x2,     ///< Mark as doubtful the letters on both sides of an uncertain word end.
    RepeatLeaders = 0x1000  ///< Write a leader as all of its dots rather than as one.
};

enum class TextWordFlag : uint32_t {
    ContinuesOnNextLine = 0x1,  ///< The rest of the word is the first part of the next line.
    GluedToNext = 0x2,          ///< No space follows.
    DoubtfulSpace = 0x4,        ///< The space that follows may not be one.
    Monospaced = 0x8,
    InDictionary = 0x10,
    RightToLeft = 0x20,      ///< Read in a language that is written from right to left.
    LineEndFullStop = 0x40,  ///< The line ends here, in what is probably a full stop.
    LineEndComma = 0x80,     ///< The line ends here, in what is probably a comma.
    Word = 0x100,            ///< Read as a word of a language or of a regular expression.
    Number = 0x200,          ///< Read as a number. Together with Special: as something like one.
    Special = 0x400,         ///< Read as an address, an abbreviation, a string of punctuation or the like.
    ProperName = 0x800,      ///< The dictionary has the word as a name.
    Leader = 0x1000,         ///< A row of dots or dashes, or part of one.
    /// The engine gave the word up here, for it is longer than the engine takes as one: the ink that follows in the
    /// direction of reading, up to the next word of the line, is not read.
    CutShort = 0x2000,
    /// Not a word but a mark, with no letters: the engine left the whole line unread, for it holds more ink than the
    /// engine takes in one line.
    LineNotRead = 0x4000
};

/// The client's receiver of one word, or of the part of a word that lies in one line. The engine writes no spaces:
/// there is one between any two of these objects that hold letters, unless the first is GluedToNext. An object without
/// letters is a mark (LineNotRead), not a word.
///
/// The engine describes the word first, then adds the letters, then calls EndWord.
class ILineText : public virtual Cvx::IObject {
public:
    virtual Cvx::CFlags<LineTextCapability> GetCapabilities() const = 0;
    /// Clears the flags of `mask`, then sets those of `flags`.
    virtual void SetFlags(Cvx::CFlags<TextWordFlag> mask, Cvx::CFlags<TextWordFlag> flags) = 0;
    /// Indices count up from 0.
    virtual void AddLetter(int index, const CTextLetterRecord& letter) = 0;
    /// The width of the strokes as read, and what to add to it where the engine thinned or thickened them. In pixels.
    virtual void SetStrokeWidth(Cvx::rational width, Cvx::rational correction) = 0;
    /// The page row just below the letters' bodies.
    virtual void SetBaseLine(int row) = 0;
    /// The height of the letters in pixels, and whether it was measured on them rather than taken from the line.
    virtual void SetHeight(int height, bool isMeasured) = 0;
    /// What the reading earned from the shapes, from its word model and (never above 0) from the plausibility rules.
    virtual void SetWeights(int recognition, int model, int bonus) = 0;
    /// The name of the language item that the word was read in. Not called for numbers and the like.
    virtual void SetLanguageName(std::u16string_view name) = 0;
    /// The length of the whole word without the punctuation around it.
    virtual void SetCoreLength(int letterCount) = 0;
    /// A label for diagnostic output; recognised words have none.
    virtual void SetLabel(std::u16string_view label) = 0;
    virtual void EndWord() = 0;
};

/// The client's text of one block. It is complete only when RecognizePage has returned: a line is reported before it
/// is written, and may be rewritten later.
class IBlockText {
public:
    /// Makes a word object in the line (counted from 0 in the block), right after `previous`, or after the words that
    /// the line already has if that is null.
    virtual Cvx::CPtr<ILineText> AddLineText(int line, ILineText* previous) = 0;
    /// Takes back a word that a better reading has replaced.
    virtual void RemoveLineText(int line, ILineText& text) = 0;

protected:
    ~IBlockText() = default;
};

/// The engine's view of the texts of all blocks of a page. Lines count from 1 through the whole page.
class IRecognizerText {
public:
    virtual Cvx::CPtr<ILineText> AddLineText(int pageLine, ILineText* previous) = 0;
    virtual void RemoveLineText(int pageLine, ILineText& text) = 0;

protected:
    ~IRecognizerText() = default;
};

}  // namespace Draveth
