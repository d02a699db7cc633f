/*
 * Builds small dictionaries on disk, opens them and checks what the morphology checker finds in
 * them. A test adds words to the builder, calls Open, and then sends a lattice of candidate
 * letters down two paths: Suggest, which records each match as text, and MachineAccepts, which
 * steps a state machine through the same positions. The two must agree with each other and, in the
 * random test, with a plain scan of the word list. The last tests damage the file's bytes and
 * require an error with a name or a harmless result.
 */
#include "platform/morphology/Checker.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "platform/corvix/Errors.h"
#include "platform/corvix/Text.h"
#include "platform/morphology/ContextPattern.h"
#include "platform/morphology/Dictionary.h"
#include "platform/morphology/DictionaryBuilder.h"
#include "platform/regexp/MachineStateSet.h"
#include "support/RaisedError.h"
#include "support/TemporaryFolder.h"

namespace Morphology {
namespace {

using namespace Tongara::Literals;
using Tongara::CLetterString;

/// The candidates of each position. "?" is UNKNOWN, "~" the carry hyphen and "$" the end of a line.
using Lattice = std::vector<std::string>;

CLetterString LettersOf(std::string_view text) {
    CLetterString letters = CLetterString::FromUnicodeText(Cvx::ToUtf16(text));
    std::ranges::replace(letters, "?"_letter, "UNKNOWN"_letter);
    std::ranges::replace(letters, "~"_letter, "CARRY"_letter);
    std::ranges::replace(letters, "$"_letter, "NewLine"_letter);
    return letters;
}

// Takes its argument by value because it rewrites it. The carry hyphen is the one special letter
// turned back, since matches keep it inside the word.
std::string TextOf(CLetterString letters) {
    std::ranges::replace(letters, "CARRY"_letter, "~"_letter);
    return Cvx::ToUtf8(letters.GetUnicodeText());
}

// Goes byte by byte, so it suits ASCII text only: a letter of two bytes would become two
// positions.
Lattice Spell(std::string_view text) {
    Lattice lattice;
    for (char letter : text)
        lattice.emplace_back(1, letter);
    return lattice;
}

struct CLanguage : IContextLanguage {
    // Null until the fixture's Open sets it, so a test must call Open before it searches.
    Cvx::CPtr<CDictionary> dictionary;
    Tongara::CLetterSet neutral;

    std::u16string GetName() const override { return u"test"; }
    bool HasFewWords() const override { return false; }
    const CDictionary* GetDictionary() const override { return dictionary.Ptr(); }
    const Tongara::CLetterSet& GetNeutralLetters() const override { return neutral; }
};

/// Describes each match as "value", with "." for a full stop, "P" for a name, "I" for irregular case, and the joints
/// as "position+length" after a separator and "position~length" where digits meet letters.
struct CRecorder final : CContextPattern {
    // Sorted by spelling, which lets the random test compare the keys directly with words from a
    // std::set. Being a multimap, it also keeps a word that was reported twice, so duplicates make
    // a test fail.
    std::multimap<std::string, std::string> matches;

    bool OnMatch(const CMatch& match) override {
        std::string text = std::to_string(match.value) + (match.form == WordForm::BeforeFullStop ? "." : "") +
                           (match.isProperName ? "P" : "") + (match.hasIrregularCase ? "I" : "");
        // For "well/the-a" this adds " 4+1 8+1", the places of the two separators, while "12well"
        // gives " 2~0", a joint that takes up no letter.
        for (const CJoint& joint : match.joints)
            text += Cvx::Format(joint.kind == CJoint::Separated ? " %d+%d" : " %d~%d", joint.position, joint.length);
        matches.emplace(TextOf(match.word), text);
        return true;
    }
};

class CheckerTest : public ::testing::Test {
protected:
    Draveth::Testing::CTemporaryFolder folder;
    // Initialised from the folder, so it must stay declared after it.
    const std::string path = folder.File("test.words");
    CDictionaryBuilder builder{"English"_language};
    Cvx::CPtr<CLanguage> language = Cvx::MakeObject<CLanguage>();
    Cvx::CPtr<IMorphologyChecker> checker = CreateChecker();

    // Writes all the words added so far and loads them from the file. A word added afterwards is
    // not found until the next call.
    void Open() {
        builder.Write(path);
        language->dictionary = Cvx::MakeObject<CDictionary>(path);
    }

    auto Suggest(const Lattice& lattice, DictionaryMode dictionary = DictionaryMode::Plain) {
        // Declared before the pattern and so destroyed after it, which keeps the candidates alive
        // for as long as the pattern is in use.
        std::vector<CLetterString> positions(lattice.size());
        std::ranges::transform(lattice, positions.begin(), LettersOf);
        CRecorder pattern;
        pattern.languages = {language.Ptr()};
        pattern.dictionary = dictionary;
        for (const CLetterString& candidates : positions)
            pattern.AddPosition(candidates);
        pattern.EndWord();
        checker->Suggest(pattern);
        return pattern.matches;
    }

    // For spellings that may match at most once. An empty result means that the word was not
    // found, which the tables of expected values write as "".
    std::string Describe(std::string_view word, DictionaryMode dictionary = DictionaryMode::Plain) {
        const auto matches = Suggest(Spell(word), dictionary);
        EXPECT_LE(matches.size(), 1u) << word;
        return matches.empty() ? "" : matches.begin()->second;
    }

    // A step with no way on leaves a null state, so the loop skips the remaining positions and the
    // answer is no. Reaching the end is not enough either: the state must be final, or the
    // beginning of a longer word would pass.
    bool MachineAccepts(const Lattice& lattice) {
        auto state = RegExp::CreateMachineState();
        state->Initialize(checker->CreateMachine(*language)->CreateState(nullptr));
        for (const std::string& candidates : lattice)
            if (state)
                state = state->Step(LettersOf(candidates), 0);
        return state && state->IsFinal();
    }
};

// The reference the checker is measured against. The comparison also requires equal lengths, so
// each position stands for exactly one letter.
bool Fits(const Lattice& lattice, const std::string& spelling) {
    return std::ranges::equal(lattice, spelling, [](const std::string& candidates, char letter) {
        return candidates == "?" || candidates.find(letter) != std::string::npos;
    });
}

TEST_F(CheckerTest, CheckerAndMachineAgreeWithAScanOfTheList) {
    std::mt19937 random(1);
    const auto randomText = [&](std::string_view letters, size_t length) {
        std::string text;
        while (text.size() < length)
            text += letters[random() % letters.size()];
        return text;
    };
    std::set<std::string> spellings;
    for (int i = 0; i < 150; i++) {
        std::string word = randomText("abcabcabcAB", 2 + random() % 4);
        builder.Add(LettersOf(word), 50);
        spellings.insert(word);
        // Works out the other spellings in which a listed word must be found. Capitals are added
        // from the left, and the word is kept after its first and its last letter: "abc" gives
        // "Abc" and "ABC", but not "ABc".
        for (char& letter : word) {
            letter = static_cast<char>(std::toupper(letter));
            if (&letter == &word.front() || &letter == &word.back())
                spellings.insert(word);
        }
    }
    Open();

    int matched = 0;
    for (int i = 0; i < 2000; i++) {
        Lattice lattice(2 + random() % 4);
        for (std::string& candidates : lattice)
            candidates = randomText("abcABC", 1 + random() % 2);
        if (i % 3 == 0)
            lattice[random() % lattice.size()] = "?";
        std::vector<std::string> expected, found;
        std::ranges::copy_if(spellings, back_inserter(expected), [&](const auto& word) { return Fits(lattice, word); });
        // In every fourth round a carry hyphen goes in after the first letter, and the expected
        // words get it in the same place. All of them have the same length, so they stay sorted
        // and can still be compared with the keys found.
        if (i % 4 == 0) {
            lattice.insert(lattice.begin() + 1, "~");
            for (std::string& word : expected)
                word.insert(1, "~");
        }
        for (const auto& match : Suggest(lattice))
            found.push_back(match.first);
        ASSERT_EQ(found, expected) << ::testing::PrintToString(lattice);
        // The machine reads the end of the line as a position of its own, right after the carry
        // hyphen, while the lattice given to Suggest leaves it out. It is therefore added only
        // once Suggest has run.
        if (i % 4 == 0)
            lattice.insert(lattice.begin() + 2, "$");
        ASSERT_EQ(MachineAccepts(lattice), !expected.empty()) << ::testing::PrintToString(lattice);
        matched += !expected.empty();
    }
    // Guards against a test that passes because nearly every lattice matches nothing on both
    // sides.
    EXPECT_GT(matched, 300);
}

// A word of a hundred thousand letters is far deeper than a call stack could follow a letter at a time.
TEST_F(CheckerTest, AWordLongerThanTheStackIsDeepIsStored) {
    const std::string word(100'000, 'a');
    builder.Add(LettersOf(word + "b"));
    builder.Add(LettersOf("ab"));
    Open();
    // The stored word has 100,000 times "a" and then "b". One more "a" in place of the "b" must
    // fail, though only at the very last position.
    EXPECT_FALSE(MachineAccepts(Lattice(word.size() + 1, "a")));
    Lattice spelt(word.size(), "a");
    spelt.emplace_back("b");
    EXPECT_TRUE(MachineAccepts(spelt));
    EXPECT_TRUE(MachineAccepts({"a", "b"}));
}

// A word with more letters than a dictionary has room for nodes is named as such, not as a dictionary of too many
// words.
TEST_F(CheckerTest, AWordTooLongForAnyDictionaryIsNamedAsOne) {
    try {
        // 10,000,000 letters exceed the limit of 8,388,607, which is 2^23 - 1. The error must come
        // from Add itself, before anything is written.
        builder.Add(LettersOf(std::string(10'000'000, 'a')));
        ADD_FAILURE() << "no error";
    } catch (const Cvx::CCheckException& error) {
        EXPECT_TRUE(error.Is(ERR_DICTIONARY_WORD_TOO_LONG));
        EXPECT_STREQ(error.what(),
                     "A word of 10000000 letters is longer than a dictionary can hold, which is 8388607 letters.");
    }
}

TEST_F(CheckerTest, NamesAbbreviationsAndCompounds) {
    for (const char* word : {"well", "known", "may", "May", "the", "London", "a"})
        builder.Add(LettersOf(word));
    // "The" is listed at 20, but it is also the capitalised form of "the", listed without a value.
    // The table below expects 100, so the better reading must win.
    builder.Add(LettersOf("The"), 20);
    builder.Add(LettersOf("approx"), 70, WordForm::BeforeFullStop);
    // Listed only for use before a hyphen, so "un-known" is a word below and "un/known" is not.
    builder.Add(LettersOf("un"), 60, WordForm::BeforeHyphen);
    Open();

    for (const auto& [word, description] :
         std::initializer_list<std::pair<const char*, const char*>>{{"LONDON", "100P"},
                                                                    {"london", "15I"},
                                                                    {"May", "100P"},
                                                                    {"may", "100"},
                                                                    {"The", "100"},
                                                                    {"tHe", ""},
                                                                    {"approx", "70."},
                                                                    {"well-Known", "90 4+1"},
                                                                    {"well/the-a", "50 4+1 8+1"},
                                                                    {"un-known", "60 2+1"},
                                                                    {"un/known", ""},
                                                                    {"well-", ""},
                                                                    {"well--known", ""},
                                                                    {"wellknown", ""},
                                                                    {"well-london", ""},
                                                                    {"well-12", ""}}) {
        EXPECT_EQ(Describe(word), description) << word;
        // The walks that the machine guides must not miss a word that the checker knows.
        EXPECT_EQ(MachineAccepts(Spell(word)), *description != 0) << word;
    }
    // A dictionary of several languages, of either kind, lets numbers into its compounds.
    for (const DictionaryMode dictionary : {DictionaryMode::AllLanguagesOfPass, DictionaryMode::Combined})
        for (const auto& [word, description] :
             std::initializer_list<std::pair<const char*, const char*>>{{"well-12", "90 4+1"},
                                                                        {"12well", "30 2~0"},
                                                                        {"the12", "30 3~0"},
                                                                        {"2a", ""},
                                                                        {"12-3", ""},
                                                                        {"the1", ""},
                                                                        {"10well", ""},
                                                                        {"well-1", "90 4+1"}})
            EXPECT_EQ(Describe(word, dictionary), description) << word;

    // A line may end right after a real hyphen. A carry hyphen with no line end after it, as in
    // the next check, is refused.
    EXPECT_TRUE(MachineAccepts(Spell("well-$known")));
    EXPECT_FALSE(MachineAccepts(Spell("we~ll")));
    // The set is read from the language at the next search, so the dictionary need not be opened
    // again. The "*" is passed over and the rest is valued as plain "well".
    language->neutral = {"*"_letter};
    EXPECT_EQ(Describe("w*ell"), "100");
}

TEST_F(CheckerTest, ARowOfDoubtfulSeparatorsEnds) {
    for (const char* word : {"i", "l", "j"})
        builder.Add(LettersOf(word));
    Open();
    // Thirty pairs with six letters and two separators each make 12^30 spellings, so a search that
    // tried them one by one would never finish. The last position is a separator, and a compound
    // can't end in one, so no match is expected.
    Lattice lattice;
    for (int i = 0; i < 60; i++)
        lattice.push_back(i % 2 ? "-/" : "iljILJ");
    EXPECT_TRUE(Suggest(lattice).empty());
}

TEST_F(CheckerTest, ADamagedFileIsANamedErrorOrHarmless) {
    for (const char* word : {"one", "once", "two", "Twice"})
        builder.Add(LettersOf(word));
    Open();
    // Read once before any damage, because errorOf overwrites the same file on each call.
    const std::vector<uint8_t> whole = Cvx::ReadFile(path);
    const auto errorOf = [&](std::span<const uint8_t> bytes) {
        Cvx::WriteFile(path, bytes);
        return Draveth::Testing::RaisedError([&] {
            language->dictionary = Cvx::MakeObject<CDictionary>(path);
            // Four unknown letters let the search follow every letter it meets, so it reaches much
            // of the damaged data. The matches are ignored, since a changed byte may simply spell
            // another word.
            Suggest(Spell("????"));
        });
    };
    for (size_t i = 0; i < whole.size(); i++) {
        // Every shorter length is tried, from the empty file to one that lacks a single byte.
        EXPECT_EQ(errorOf(std::span(whole).first(i)), "ERR_DICTIONARY_CORRUPTED");
        std::vector<uint8_t> mutated = whole;
        mutated[i] ^= 0x55;
        // Any named error will do here, or none. What fails the test is an exception that errorOf
        // lets through.
        EXPECT_NO_THROW(errorOf(mutated)) << i;
    }
}

/// Takes each trigram's letters as the trigram compiler does, which holds them to be letters.
struct CTrigramLetters final : ITrigrammGeneratorCallback {
    void OnTrigram(TrigramKind, Tongara::LetterView letters) override {
        CVX_ASSERT(letters.size() == 3 && Tongara::ValidLetters.HasAll(letters));
    }
};

// A dictionary is outside input to the trigram compiler too, which walks every arc: an arc for a letter that the file
// does not list, or a list that holds no letter, is named with the damage, never taken for a letter.
TEST_F(CheckerTest, TheTrigramsOfADamagedFileAreMadeOfLettersOrItIsNamed) {
    for (const char* word : {"one", "once", "two", "Twice"})
        builder.Add(LettersOf(word));
    Open();
    const std::vector<uint8_t> whole = Cvx::ReadFile(path);
    const auto& header = *reinterpret_cast<const CDictionaryHeader*>(whole.data());
    // The file holds the header, then the letters at four bytes each, then the arcs. With 8
    // letters, the first arc would start 32 bytes after the first letter.
    const size_t firstLetter = sizeof header, firstArc = firstLetter + 4 * header.letterCount;
    size_t letterArc = firstArc;
    // Moves on, four bytes at a time, to the first arc whose leading byte is not zero, which is
    // the number of a letter. The words added above make sure that there is one.
    while (whole[letterArc] == 0)
        letterArc += 4;
    const auto errorOf = [&](std::span<const uint8_t> bytes) {
        Cvx::WriteFile(path, bytes);
        return Draveth::Testing::RaisedError([&] {
            CTrigramLetters letters;
            // Opens a dictionary of its own rather than using the language's, so damage may be
            // reported either on opening or during the walk over the arcs.
            checker->GenerateTrigrams(*Cvx::MakeObject<CDictionary>(path), letters);
        });
    };
    const struct {
        size_t at;
        uint8_t value;
        const char* error;
    } cases[] = {
        {letterArc, static_cast<uint8_t>(header.letterCount + 1), "ERR_DICTIONARY_BAD_SYMBOL"},
        {letterArc, 255, "ERR_DICTIONARY_BAD_SYMBOL"},
        {firstLetter, 0, "ERR_DICTIONARY_BAD_LETTER"},
        {firstLetter + 3, 0x40, "ERR_DICTIONARY_BAD_LETTER"},
    };
    // The value letterCount + 1 is the first number past the end of the list and 255 the largest a
    // byte can hold, so the check is tried at both ends. The other two cases change the first and
    // the fourth byte of the first letter.
    for (const auto& [at, value, error] : cases) {
        std::vector<uint8_t> damaged = whole;
        damaged.at(at) = value;
        EXPECT_EQ(errorOf(damaged), error) << at;
    }
    for (size_t i = 0; i < whole.size(); i++) {
        // The masks flip the lowest bit, every other bit, the highest bit and all bits, so each
        // byte is tried with both small and large changes.
        for (const uint8_t change : {0x01, 0x55, 0x80, 0xff}) {
            std::vector<uint8_t> mutated = whole;
            mutated[i] ^= change;
            EXPECT_NO_THROW(errorOf(mutated)) << i << " ^ " << int{change};
        }
    }
}

}  // namespace
}  // namespace Morphology
