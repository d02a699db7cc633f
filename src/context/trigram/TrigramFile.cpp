#include "context/trigram/TrigramFile.h"

#include <algorithm>

#include "classify/patterns/CheckSum.h"
#include "context/spelling/MorphologyHolder.h"
#include "context/trigram/LetterForms.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/TranslationTable.h"
#include "platform/corvix/Factory.h"
#include "platform/corvix/File.h"
#include "platform/corvix/Text.h"
#include "platform/morphology/Dictionary.h"
#include "platform/morphology/InstalledDictionaries.h"

namespace Draveth {

CTrigramFileHeader CTrigramFileHeader::For(LanguageId language) {
    CTrigramFileHeader header;
    const auto numbers = Cvx::Split(Cvx::GetBuildVersion(), '.');
    for (size_t i = 0; i < std::min(numbers.size(), header.build.size()); i++)
        header.build[i] = std::stoi(std::string(numbers[i]));
    header.language = language;
    header.alphabetChecksum = AlphabetChecksum(language);
    return header;
}

std::string GetTrigramFileName(LanguageId& language) {
    const CParlexMorphologyHolder morphology;
    const Cvx::CPtr<const Morphology::CDictionary> dictionary = CParlexMorphologyHolder::GetLanguage(language);
    // A client may ask for a built-in language whose dictionary is not installed, and there is then no object to ask:
    // the name that its file would have lets the missing file be named, where asking nothing would end the process.
    if (!dictionary) {
        language = Tongara::GetPrimaryLanguage(language);
        return Cvx::FileSystem::ReplaceExtension(Morphology::GetDictionaryPath(language), "amt");
    }
    language = dictionary->GetLanguageId();
    return Cvx::FileSystem::ReplaceExtension(dictionary->GetFileName(), "amt");
}

bool NeedsTrigramFileBuild(const std::string& path, LanguageId language) {
    if (!Cvx::FileSystem::Exists(path))
        return true;
    // A file that does not open as a base file is not one of ours, so it is reported rather than overwritten.
    const CMappedBase file(path, BaseOpenMode::OpenExisting, true);
    const CTrigramFileHeader& header = file.Get<CTrigramFileHeader>(file.GetRoot());
    const CTrigramFileHeader current = CTrigramFileHeader::For(language);
    return header.magic != current.magic || header.version != current.version || header.revision != 0 ||
           header.build != current.build || header.language != current.language ||
           header.alphabetChecksum != current.alphabetChecksum;
}

uint32_t AlphabetChecksum(LanguageId language) {
    uint32_t sum = 0;
    const auto add = [&](int value) { CheckSumAdd(sum, static_cast<uint32_t>(value)); };

    CLetterSet letters = Tongara::GetLanguageAlphabet(language);
    for (Letter letter : letters)
        add(letter);
    letters |= SlashDashPlusLetters | CLetterSet{LetterCarry, LetterNewLine};
    for (Letter letter : letters)
        add(letter);
    add(CTrigramFileHeader::Version);
    add(0);

    for (Letter letter : letters) {
        add(static_cast<int>(Tongara::LinguisticLetterCase(letter)));
        ForEachLetterForm(letter, language, add);
    }
    add(Tongara::GetLanguageDefaultFormatting(language));

    for (const CTranslationRow& row : TranslationTables(TranslationTableIndex(language)).Rows()) {
        if (!row.flags.Has(TranslationFlag::Rare) && letters.HasOne(row.Letters())) {
            add(row.grapheme);
            std::ranges::for_each(row.Letters(), add);
        }
    }
    return sum;
}

}  // namespace Draveth
