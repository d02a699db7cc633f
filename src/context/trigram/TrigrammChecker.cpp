#include "context/trigram/TrigrammChecker.h"

#include <draveth/TextLanguage.h>

#include <algorithm>
#include <memory>

#include "context/spelling/MorphologyHolder.h"
#include "context/trigram/TrigrammProcessor.h"
#include "context/trigram/compiler/TrigrammCompiler.h"
#include "grapheme/translation/GridMap.h"
#include "grapheme/translation/TranslationTable.h"

namespace Draveth {
namespace {

constexpr const Cvx::CError& Corrupted = ERR_DV_TRIGRAMM_FILE_CORRUPTED;
constexpr const Cvx::CError& Incompatible = ERR_DV_TRIGRAMM_FILE_INCOMPATIBLE;

/// Never destroyed, as a checker may not outlive the list of callbacks that it stands in.
std::vector<std::unique_ptr<CTrigrammChecker>>& Checkers() {
    static auto* const checkers = new std::vector<std::unique_ptr<CTrigrammChecker>>;
    return *checkers;
}

}  // namespace

CTrigrammChecker::CTrigrammChecker(const std::string& path, LanguageId language)
    : language(language), file(path, BaseOpenMode::OpenExisting, true) {
    try {
        const CTrigramFileHeader& header = Header();
        CheckHeader(header);
        LoadTrigramTables(header);
        LoadLetterTable(header);
        LoadGraphemeTable(header);
    } catch (const Cvx::CCheckException& error) {
        // The base file's own errors on opening (too short, a foreign magic, a cut data area) are raised before this
        // block and reach the caller as they are. Here it can only complain of an offset read from the file, its root
        // or one in the language data header, that leads to no block or to one too short for its table: damage to
        // the language data, like a zero offset in that header, and reported as such with the file's name.
        Require(!error.Is(ERR_DV_MB_INVALID_FORMAT), Corrupted);
        throw;
    }
    OnUserGraphemesChanged();
}

bool CTrigrammChecker::CheckPath(int tableIndex, std::span<const Grapheme> graphemes) const {
    CVX_ASSERT(tableIndex == 0);
    Repr first = 0;
    Repr second = 0;
    int count = 0;
    for (auto grapheme = graphemes.rbegin(); grapheme != graphemes.rend(); ++grapheme) {
        const Repr* code = StringOf(*grapheme);
        if (code == nullptr)
            return false;
        for (; *code != 0; code++) {
            if (++count >= 3 && !HasTrigram(TrigramKind::AnyPosition, first, second, *code))
                return false;
            first = std::exchange(second, *code);
        }
    }
    return true;
}

void CTrigrammChecker::CheckWord(CContextVariant& variant, const CLetterSet& ignoredLetters, bool repair,
                                 bool useMiddleTable) const {
    CTrigrammProcessor(*this, variant).Process(ignoredLetters, repair, useMiddleTable);
}

void CTrigrammChecker::OnUserGraphemesChanged() {
    userStrings.clear();
    for (Grapheme grapheme = FirstUserGrapheme; grapheme < GraphemeCount; grapheme++) {
        if (!IsValidGrapheme(grapheme))
            continue;
        const CGridMap::CStrings strings = PrimaryGridMaps(TranslationTableIndex(language)).Strings(grapheme);
        CVX_ASSERT(strings.Count() <= 1);
        if (strings.Count() == 0 || !alphabet.HasAll(strings[0].letters))
            continue;
        userStrings.resize(grapheme - FirstUserGrapheme + 1);
        for (Letter letter : strings[0].letters)
            userStrings.back() += CodeOf(letter);
    }
}

void CTrigrammChecker::Require(bool condition, const Cvx::CError& error) const {
    if (!condition)
        Cvx::GenCheck(error, file.GetFileName());
}

void CTrigrammChecker::CheckHeader(const CTrigramFileHeader& header) const {
    const CTrigramFileHeader current = CTrigramFileHeader::For(language);
    Require(header.magic == current.magic, Corrupted);
    Require(header.version == current.version && header.revision <= current.revision, Incompatible);
    // Each build writes its own minor number: asking for 0 there would refuse every file of a build whose minor is not
    // 0.
    Require(header.build[0] == current.build[0] && header.build[1] == current.build[1], Incompatible);
    Require(header.language == current.language && header.alphabetChecksum == current.alphabetChecksum, Incompatible);
    // The format numbers at most 80 codes, as many as the compiler can hand out, so a larger count is damage. Read in
    // place, it would size the tables too: from 1,291 codes on, their N cubed bits pass what an int counts.
    Require(header.codeCount > 0 && header.codeCount <= MaxReprCount && header.letterCount > 0, Corrupted);
    Require(header.pool != 0 && header.letterTable != 0, Corrupted);
}

void CTrigrammChecker::LoadTrigramTables(const CTrigramFileHeader& header) {
    codeCount = header.codeCount;
    const auto load = [&](TrigramKind kind, BlockOffset block) {
        Require(block != 0, Corrupted);
        tables[static_cast<int>(kind)] = file.GetPtr(block, TrigramTableBytes(codeCount));
    };
    load(TrigramKind::WordStart, header.wordStartTable);
    load(TrigramKind::AnyPosition, header.anyPositionTable);
    load(TrigramKind::WordEnd, header.wordEndTable);
}

void CTrigrammChecker::LoadLetterTable(const CTrigramFileHeader& header) {
    Require(header.letterCount >= Tongara::lettersCount, Incompatible);
    letterCodes = file.GetArray<Repr>(header.letterTable, header.letterCount).first(Tongara::lettersCount);
    for (Letter letter = 0; letter < Tongara::lettersCount; letter++) {
        if (letterCodes[letter] != 0) {
            Require(Tongara::IsValidLetter(letter), Incompatible);
            // A code beyond the tables would be looked up outside them, so it is damage, not an older alphabet.
            Require(letterCodes[letter] < codeCount, Corrupted);
            alphabet.Add(letter);
        }
    }
}

void CTrigrammChecker::LoadGraphemeTable(const CTrigramFileHeader& header) {
    const int count = header.graphemeCounts[0];
    Require(count >= 0 && count <= FirstUserGrapheme && header.graphemeTables[0] != 0, Incompatible);
    graphemeTable = file.GetArray<CFileUInt16>(header.graphemeTables[0], count);
    const std::span<const Repr> codes = file.GetBytesFrom(header.pool);
    pool = codes.data();
    for (Grapheme grapheme = 0; grapheme < count; grapheme++) {
        const size_t start = graphemeTable[grapheme];
        if (start == CTrigramFileHeader::NoString)
            continue;
        Require(IsValidGrapheme(grapheme), Incompatible);
        // Read in place: each string must end inside the pool and hold only codes that the tables have.
        for (size_t i = start; i >= codes.size() || codes[i] != 0; i++)
            Require(i < codes.size() && codes[i] < codeCount, Corrupted);
    }
}

const Repr* CTrigrammChecker::StringOf(Grapheme grapheme) const {
    if (static_cast<size_t>(grapheme) < graphemeTable.size()) {
        const uint16_t start = graphemeTable[grapheme];
        return start == CTrigramFileHeader::NoString ? nullptr : pool + start;
    }
    const auto user = static_cast<size_t>(grapheme - FirstUserGrapheme);
    return user < userStrings.size() && !userStrings[user].empty() ? userStrings[user].c_str() : nullptr;
}

CTrigrammChecker& GetTrigrammChecker(LanguageId language) {
    const std::string path = GetTrigramFileName(language);
    const auto found = std::ranges::find(Checkers(), language, &CTrigrammChecker::Language);
    if (found != Checkers().end())
        return **found;
    return *Checkers().emplace_back(std::make_unique<CTrigrammChecker>(path, language));
}

CTrigrammChecker* GetTrigrammCheckerForItem(const ITextLanguageItem& item) {
    const LanguageId language = item.GetLanguageId();
    const bool isRightToLeft = Tongara::GetLanguageProperties(language).Has(Tongara::LanguageProperty::RightToLeft);
    if (item.GetKind() != LanguageItemKind::BuiltInDictionary || !item.GetLetterSet(LetterSetKind::Neutral).IsEmpty() ||
        isRightToLeft != item.GetFlags().Has(LanguageItemFlag::RightToLeft))
        return nullptr;
    // A language called built in whose dictionary is not installed has no data file: opening it names the missing
    // file, where giving no checker would leave the item's words unchecked without a word said.
    return &GetTrigrammChecker(language);
}

void DropTrigrammCheckers() {
    Checkers().clear();
}

void PrepareTrigramData() {
    const CParlexMorphologyHolder morphology;
    for (LanguageId language : CParlexMorphologyHolder::GetDictionaryLanguages(false)) {
        CompileTrigramFileIfNeeded(language);
        GetTrigrammChecker(language);
    }
}

}  // namespace Draveth
