#pragma once

#include <draveth/TextLanguage.h>
#include <draveth/TextType.h>

#include "platform/corvix/Flags.h"
#include "platform/corvix/Object.h"

#include <cstdint>
#include <string>

namespace Draveth {

enum class ParamsFlag : uint32_t {
    OneWordPerLine = 0x2,    ///< A line is not divided at its wide gaps.
    NoSuperscripts = 0x8,    ///< No letter is read as raised.
    NoSubscripts = 0x10,     ///< No letter is read as lowered.
    NoItalics = 0x20,        ///< No search for slanted text.
    DontJoinLines = 0x40,    ///< No word runs on into the next line.
    Fast = 0x80,             ///< A reduced search, in black and white only.
    PlainText = 0x100,       ///< User patterns alone: no drop capitals, leaders, slant search or line correction.
    DontJoinBlocks = 0x200,  ///< No word runs on into the next block.
    DetectMatrix = 0x400,    ///< Typeset text may turn out to come from a draft printer.
    DetectOcrA = 0x800,      ///< Typeset text may turn out to be OCR-A.
    Train = 0x10000,         ///< Offer doubtful characters to the user. Needs a user-patterns file.
    Fastest = 0x40000        ///< Like Fast, with less context analysis as well.
};

/// The highest value of IRecognizerParams::GetHiliteLevel.
inline constexpr int MaxHiliteLevel = 4;

/// How the blocks that refer to it are read.
///
/// The engine works on a copy that it makes by serialising the object at registration, so later changes have no
/// effect. The class must be registered with the factory, and equal parameters must write equal bytes.
class IRecognizerParams : public virtual Cvx::IObject {
public:
    virtual Cvx::CFlags<ParamsFlag> GetFlags() const = 0;
    virtual TextType GetTextType() const = 0;
    /// Never null.
    virtual Cvx::CPtr<ITextLanguage> GetLanguage() const = 0;
    /// The file of user-trained patterns, or empty. It must exist, but may have no bytes yet.
    virtual std::string GetUserPatternsPath() const = 0;
    /// How readily letters are marked as doubtful: from 0 (only the hopeless) to MaxHiliteLevel (all of them).
    virtual int GetHiliteLevel() const = 0;
    /// The font in which the training dialog shows letters.
    virtual std::string GetTrainingFontName() const = 0;
    virtual int GetTrainingFontSize() const = 0;
};

}  // namespace Draveth
