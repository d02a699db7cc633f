/*
 * Answers a client's questions about what can be recognised: which letters a language set allows
 * at the start, in the body and at the end of a word, and which letter strings a grapheme stands
 * for. Each answer is worked out anew on each call, and the object keeps no state. Registration
 * makes the class creatable by name.
 */
#include <draveth/RecognizerInfo.h>

#include "context/analysis/ContextAnalizer.h"
#include "context/spelling/MorphologyHolder.h"
#include "engine/module/Startup.h"
#include "engine/params/LanguageSetCheck.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/GridMap.h"
#include "platform/corvix/Factory.h"

namespace Draveth {
namespace {

// The union over all passes and script positions, so a letter allowed in a single pass counts. The
// line break is removed last, since any pass may bring it in.
CLetterSet LettersOfPart(const CContextAnalizer& analyser, WordPart part) {
    CLetterSet letters;
    for (int pass = 0; pass < CContextAnalizer::PassCount; pass++)
        for (ScriptPosition position : AllScriptPositions)
            letters |= analyser.Alphabet(pass).partLetters(position, part);
    letters.Remove(LetterNewLine);
    return letters;
}

class CRecognizerInfoImpl final : public IRecognizerInfo {
public:
    CRecognizableLetters GetRecognizableLetters(const Cvx::CPtr<ITextLanguage>& language) const override {
        // The language set is the client's: an item whose id names no language is refused by name
        // (ERR_DV_BAD_LANGUAGE_ID) before the analyser, which takes every id for a checked one, is built of it.
        CheckLanguageSet(*language);
        // Declared before the analyser, so it is destroyed after it and outlives its use of the
        // morphology.
        const CParlexMorphologyHolder morphology;
        const auto analyser = std::make_unique<CContextAnalizer>(language);
        analyser->CreateProcessors();
        return {LettersOfPart(*analyser, WordPart::Leading), LettersOfPart(*analyser, WordPart::Body),
                LettersOfPart(*analyser, WordPart::Trailing)};
    }

    std::vector<CGraphemeReading> GetGraphemeTranslations(uintptr_t /*clientValue*/, int direction,
                                                          int16_t grapheme) const override {
        std::vector<CGraphemeReading> readings;
        // Direction 0 takes map 0; any other value, a negative one too, takes map 1.
        for (const CGridMap::CString string : PrimaryGridMaps(direction == 0 ? 0 : 1).Strings(grapheme))
            readings.push_back({string.flags.Bits(), {string.letters.begin(), string.letters.end()}});
        return readings;
    }
};

}  // namespace

void RegisterInfoClass() {
    Cvx::RegisterClass<CRecognizerInfoImpl>(RecognizerInfoClassName);
}

}  // namespace Draveth
