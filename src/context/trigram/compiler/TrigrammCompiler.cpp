#include "context/trigram/compiler/TrigrammCompiler.h"

#include <algorithm>

#include "context/trigram/LetterForms.h"
#include "grapheme/letters/StandardLetters.h"
#include "grapheme/translation/TranslationTable.h"
#include "platform/corvix/Factory.h"

namespace Draveth {
namespace {

using enum Morphology::TrigramKind;
using Tongara::GetUnicodeFromLetter;

Cvx::CUnicodeSet Without(Cvx::CUnicodeSet characters, const Cvx::CUnicodeSet& removed) {
    std::erase_if(characters, [&](char16_t character) { return removed.contains(character); });
    return characters;
}

/// Appends a block and lets `fill` write its records.
template <class Record, class Filler>
BlockOffset WriteBlock(CMappedBase& file, size_t count, Filler fill) {
    const BlockOffset block = file.Allocate(count * sizeof(Record));
    fill(file.GetMutableArray<Record>(block, count));
    return block;
}

void WriteBanner(CMappedBase& file) {
    const std::string banner =
        "\r\n\r\nLanguage data file. Do not edit!\r\nVarnel build version: " + std::string(Cvx::GetBuildVersion()) +
        "\r\n\r\n";
    WriteBlock<char>(file, banner.size(), [&](std::span<char> text) { std::ranges::copy(banner, text.begin()); });
}

}  // namespace

CTrigrammCompiler::CTrigrammCompiler(LanguageId wanted)
    : dictionary(GetLanguage(wanted)), language(dictionary->GetLanguageId()) {}

void CTrigrammCompiler::Compile(const std::string& path) {
    GetChecker().GenerateTrigrams(*dictionary, *this);
    BuildCharacterSets();
    letterReprs.Build(reprs, letterSubstitutions, AllCharacters());
    reprs.Build(letterSubstitutions, letterReprs);
    BuildGraphemeTable();
    BuildTables();
    AssignCodes();
    WriteFile(path);
}

Cvx::CUnicodeSet CTrigrammCompiler::AllCharacters() const {
    Cvx::CUnicodeSet all = trigramCharacters;
    all.insert(languageLetters.begin(), languageLetters.end());
    all.insert(punctuation.begin(), punctuation.end());
    return all;
}

void CTrigrammCompiler::OnTrigram(Morphology::TrigramKind kind, LetterView letters) {
    CVX_ASSERT(letters.size() == 3);
    const auto place = static_cast<size_t>(kind);
    CVX_ASSERT(place < places.size());
    CTrigramm& trigram = places[place].trigrams.emplace_back();
    std::ranges::transform(letters, trigram.begin(), GetUnicodeFromLetter);
    CVX_ASSERT(std::ranges::find(trigram, u'\0') == trigram.end());
    trigramCharacters.insert(trigram.begin(), trigram.end());
}

void CTrigrammCompiler::BuildCharacterSets() {
    BuildLanguageLetters();
    letterSubstitutions.Build(languageLetters, language);
    trigramCharacters.insert({GetUnicodeFromLetter(LetterNewLine), GetUnicodeFromLetter(LetterHyphen)});
    punctuation = LetterSetToUnicodeSet(SlashDashPlusLetters);
    for (Cvx::CUnicodeSet* characters : {&trigramCharacters, &languageLetters, &punctuation})
        letterSubstitutions.Collect(*characters);

    // What no trigram holds cannot be told apart by them, judged against the trigram characters as they stand here,
    // substitutes added: against the generated trigrams alone, French fell to 6 codes, every letter on one.
    letterSubstitutions.AddClass(Without(punctuation, trigramCharacters));
    letterSubstitutions.AddClass(Without(Without(languageLetters, trigramCharacters), punctuation));
}

void CTrigrammCompiler::BuildLanguageLetters() {
    CLetterSet letters =
        (dictionary->GetLetters() - CLetterSet{LetterPeriod}) | UnicodeSetToLetterSet(trigramCharacters);
    for (CLetterSet before; before != letters;) {
        before = letters;
        for (Letter letter : before)
            ForEachLetterForm(letter, language, [&](Letter form) { letters.Add(form); });
    }
    languageLetters = LetterSetToUnicodeSet(letters);
}

void CTrigrammCompiler::BuildGraphemeTable() {
    for (Grapheme grapheme = 0; grapheme < FirstUserGrapheme; grapheme++) {
        if (!IsValidGrapheme(grapheme))
            continue;
        if (const std::set<std::string> readings = ReadingsOf(grapheme); !readings.empty())
            graphemeReprs.SetRepr(grapheme, readings.size() == 1 ? *readings.begin() : JoinReadings(readings));
    }
}

/// The strings of representations that the grapheme can be read as in this language.
std::set<std::string> CTrigrammCompiler::ReadingsOf(Grapheme grapheme) const {
    std::set<std::string> readings;
    for (const CTranslationRow& row : TranslationTables(TranslationTableIndex(language)).Rows(grapheme)) {
        if (row.flags.Has(TranslationFlag::Rare) || (row.flags.Has(TranslationFlag::LongS) && !IsOldLanguage(language)))
            continue;
        std::string reading;
        for (Letter letter : row.Letters())
            reading += static_cast<char>(letterReprs.OfLetter(letter));
        if (reading.find('\0') == std::string::npos)
            readings.insert(reading);
    }
    return readings;
}

/// One string whose representations stand for those of all the readings.
std::string CTrigrammCompiler::JoinReadings(const std::set<std::string>& readings) {
    std::string joined(readings.begin()->size(), '\0');
    // Every reading is checked before any is joined: an empty one sorts first and would leave nothing to join.
    CVX_ASSERT(
        std::ranges::all_of(readings, [&](const std::string& reading) { return reading.size() == joined.size(); }));
    for (size_t i = 0; i < joined.size(); i++) {
        ReprSet choices;
        for (const std::string& reading : readings)
            choices.set(reading[i]);
        const std::optional<Repr> known = reprs.FindRow(choices);
        joined[i] = static_cast<char>(known ? *known : reprs.AddRepr(choices));
    }
    return joined;
}

void CTrigrammCompiler::BuildTables() {
    for (CPlace& place : places) {
        std::ranges::sort(place.trigrams);
        place.trigrams.erase(std::ranges::unique(place.trigrams).begin(), place.trigrams.end());
        place.table.AddTrigrams(place.trigrams, letterReprs);
    }
    Table(AnyPosition).Union(Table(WordStart));
    Table(AnyPosition).Union(Table(WordEnd));
    AddFixedFamilies();
    // Each table grows from itself alone, so one table can be finished before the next; and as `Set` and
    // `AddFamily` refuse index 0, no table needs checking for it afterwards.
    for (CPlace& place : places) {
        place.table.AddConversionForms(letterReprs, language);
        place.table.ApplyReprSubstitutions(reprs);
    }
}

/// Any letters may meet across the joint of a compound, or across the end of a line.
void CTrigrammCompiler::AddFixedFamilies() {
    const ReprSet sign = letterReprs.CollectReprs(punctuation);
    const ReprSet inWord = letterReprs.CollectReprs(languageLetters);
    const ReprSet any = letterReprs.CollectReprs(AllCharacters());
    const ReprSet letter = inWord & ~sign;
    const ReprSet hyphen = ReprSet().set(letterReprs.OfLetter(LetterHyphen));
    const ReprSet lineBreak = ReprSet().set(letterReprs.OfLetter(LetterNewLine));

    CTrigrammTable& middle = Table(AnyPosition);
    middle.AddFamily(letter, sign, letter);
    middle.AddFamily(sign, letter, any);
    middle.AddFamily(sign, letter, sign);
    middle.AddFamily(any, letter, sign);
    Table(WordStart).AddFamily(letter, sign, letter);
    Table(WordStart).AddFamily(letter, letter, sign);
    Table(WordEnd).AddFamily(sign, letter, letter);
    Table(WordEnd).AddFamily(letter, sign, letter);

    middle.AddFamily(lineBreak, inWord, any);
    middle.AddFamily(hyphen, lineBreak, inWord);
    middle.AddFamily(letter, hyphen, lineBreak);
    middle.AddFamily(any, letter, hyphen);
    middle.AddFamily(inWord, lineBreak, inWord);
    middle.AddFamily(any, inWord, lineBreak);
}

void CTrigrammCompiler::AssignCodes() {
    for (Repr repr = 0; repr < reprs.Count(); repr++) {
        const auto alike = std::ranges::find_if(firstReprOfCode, [&](Repr first) {
            return std::ranges::all_of(places,
                                       [&](const CPlace& place) { return place.table.SameBehaviour(first, repr); });
        });
        codeOfRepr[repr] = static_cast<Repr>(alike - firstReprOfCode.begin());
        if (alike == firstReprOfCode.end())
            firstReprOfCode.push_back(repr);
    }
}

void CTrigrammCompiler::WriteFile(const std::string& path) {
    CMappedBase file(path, BaseOpenMode::CreateAlways, false);
    WriteBanner(file);
    const BlockOffset root = file.Allocate(sizeof(CTrigramFileHeader));
    CTrigramFileHeader header = CTrigramFileHeader::For(language);
    header.codeCount = static_cast<int>(firstReprOfCode.size());
    header.pool = WritePool(file);
    header.graphemeCounts[0] = graphemeReprs.LastGrapheme() + 1;
    header.graphemeTables[0] = WriteGraphemeTable(file);
    header.anyPositionTable = WriteTrigramTable(file, Table(AnyPosition));
    header.wordStartTable = WriteTrigramTable(file, Table(WordStart));
    header.wordEndTable = WriteTrigramTable(file, Table(WordEnd));
    header.letterCount = Tongara::lettersCount;
    header.letterTable = WriteLetterTable(file);
    file.GetMutable<CTrigramFileHeader>(root) = header;
    file.SetRoot(root);
    file.Close();
}

BlockOffset CTrigrammCompiler::WritePool(CMappedBase& file) const {
    CVX_ASSERT(pool.size() <= INT16_MAX);
    return WriteBlock<Repr>(file, pool.size(), [&](std::span<Repr> codes) {
        std::ranges::transform(pool, codes.begin(), [&](char repr) { return codeOfRepr[repr]; });
    });
}

BlockOffset CTrigrammCompiler::WriteGraphemeTable(CMappedBase& file) const {
    return WriteBlock<CFileUInt16>(file, graphemeReprs.LastGrapheme() + 1, [&](std::span<CFileUInt16> entries) {
        for (Grapheme grapheme = 0; grapheme < std::ssize(entries); grapheme++) {
            const int position = graphemeReprs.Position(grapheme);
            entries[grapheme] = position == CGridToReprTable::NoRepr ? CTrigramFileHeader::NoString : position;
        }
    });
}

BlockOffset CTrigrammCompiler::WriteTrigramTable(CMappedBase& file, const CTrigrammTable& table) const {
    const int count = static_cast<int>(firstReprOfCode.size());
    return WriteBlock<uint8_t>(file, TrigramTableBytes(count), [&](std::span<uint8_t> bytes) {
        for (Repr a = 0; a < count; a++) {
            for (Repr b = 0; b < count; b++) {
                for (Repr c = 0; c < count; c++) {
                    const int bit = TrigramBit(count, a, b, c);
                    bytes[bit / 8] |= table.Has(firstReprOfCode[a], firstReprOfCode[b], firstReprOfCode[c]) << bit % 8;
                }
            }
        }
    });
}

BlockOffset CTrigrammCompiler::WriteLetterTable(CMappedBase& file) const {
    return WriteBlock<Repr>(file, Tongara::lettersCount, [&](std::span<Repr> codes) {
        for (Letter letter : Tongara::ValidLetters)
            codes[letter] = codeOfRepr[letterReprs.OfLetter(letter)];
    });
}

void CompileTrigramFileIfNeeded(LanguageId language) {
    const std::string path = GetTrigramFileName(language);
    if (NeedsTrigramFileBuild(path, language))
        CTrigrammCompiler(language).Compile(path);
}

}  // namespace Draveth
