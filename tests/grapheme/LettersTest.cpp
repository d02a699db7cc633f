/*
 * Checks the letter sets by case, the parsing of language names, the choice of a script, helpers
 * on letter sets and text, and the state machine that loops on a set of letters. The machine tests
 * build states by hand, each with an optional parent, and use Step to collect the states that one
 * step leads to. CAnsweringState stands in as a parent of another kind, to show what is passed on
 * from it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "grapheme/letters/GraphicsType.h"
#include "grapheme/letters/LetterSetMachine.h"
#include "grapheme/letters/StandardLetters.h"
#include "platform/corvix/Errors.h"

namespace Draveth {
namespace {

TEST(StandardLetters, CaseMasksAgreeWithTheLibrary) {
    for (Letter letter : Tongara::ValidLetters)
        for (int mask = 0; mask < 16; mask++)
            ASSERT_EQ(CaseMaskLetters[mask].Has(letter),
                      (mask & CaseMask::Of(Tongara::LinguisticLetterCase(letter))) != 0);
}

TEST(LanguageIdSet, GroupsAndUnknownNames) {
    // A name with "@" stands for a whole group, here three kinds of English, and a tab separates
    // names as well as a space does.
    EXPECT_EQ("@EnglishUnitedStates\tEstonian"_languages,
              "English EnglishUnitedStates EnglishUnitedKingdom Estonian"_languages);
    EXPECT_EQ("@all"_languages.Count(), Tongara::languagesCount - 1);
    CLanguageIdSet languages;
    // "ALL" without its "@" is no group and fails like an unknown language. Parsing stops at the
    // bad name and keeps what came before it, so French is in and German is not.
    for (const char16_t* names : {u"French ALL German", u"French @Klingon", u"French Русский"}) {
        EXPECT_FALSE(ParseLanguageIdSet(names, languages));
        EXPECT_EQ(languages, "French"_languages);
    }
    // The set still holds French from the loop, so this also shows that parsing starts from an
    // empty one. Blank text is no error.
    EXPECT_TRUE(ParseLanguageIdSet(u" \r\n", languages) && languages.IsEmpty());
    EXPECT_THROW(CLanguageIdSet("Klingon"), Cvx::CAssertionFailure);
    EXPECT_EQ(CLanguageIdSet(u"@English\tEstonian"), "@English Estonian"_languages);
    EXPECT_THROW(CLanguageIdSet(u"French Klingon"), Cvx::CAssertionFailure);
}

TEST(GraphicsType, TheScriptWithMostLettersWins) {
    // Two Cyrillic letters outnumber one Latin letter, and the three digits count for neither. At
    // one against one, below, Latin wins.
    EXPECT_EQ(GetGraphicsType("a _б _в 1 2 3"_letters), GraphicsType::Cyrillic);
    EXPECT_EQ(GetGraphicsType("a _б"_letters), GraphicsType::Latin);
    EXPECT_EQ(GetLanguageGraphicsType("Hebrew"_language), GraphicsType::Hebrew);
    EXPECT_EQ(GetLanguageGraphicsType("Japanese"_language), GraphicsType::None);
}

using StatePtr = Cvx::CPtr<RegExp::IMachineState>;

// Returns the next states in the order in which they were reported. What the step itself answers
// is dropped here and checked in a later test.
std::vector<StatePtr> Step(const StatePtr& state, std::string_view letters, int scriptPosition) {
    struct : RegExp::IStepCallback {
        std::vector<StatePtr> states;
        void OnNextState(const StatePtr& next) override { states.push_back(next); }
    } callback;
    state->Step(CLetterString(letters), scriptPosition, callback);
    return callback.states;
}

TEST(StandardLetters, NextLetterAndLetterChars) {
    CLetterSet last;
    last.Add(8191);
    EXPECT_EQ(NextLetterInSet(CLetterSet(), -1), -1);
    EXPECT_EQ(NextLetterInSet(last, -1), 8191);
    EXPECT_EQ(NextLetterInSet(last, 8190), 8191);
    EXPECT_EQ(NextLetterInSet(last, 8191), -1);
    // Any negative start searches from the beginning, and INT_MAX finds nothing, so the search may
    // not simply add 1 to its start, which would overflow.
    EXPECT_EQ(NextLetterInSet(last, -2), 8191);
    EXPECT_EQ(NextLetterInSet(last, INT_MIN), 8191);
    EXPECT_EQ(NextLetterInSet(last, INT_MAX), -1);

    std::string chars = "old";
    // The old content is replaced, not added to, and a character without a letter code, as below,
    // leaves the string empty.
    EXPECT_TRUE(UnicodeTextToLetterChars(u"Ru\u0436", chars));
    EXPECT_EQ(chars, "Ru\xE6");
    EXPECT_FALSE(UnicodeTextToLetterChars(u"\u4E00", chars));
    EXPECT_TRUE(chars.empty());
}

TEST(LetterSetMachine, LoopsOnItsLettersAndHandsOverToItsParent) {
    const auto opening = Cvx::MakeObject<CLetterSetMachine>(RegExp::LetterSetsByPosition{"( ."_letters});
    const auto closing =
        Cvx::MakeObject<CLetterSetMachine>(RegExp::LetterSetsByPosition{") ."_letters, {}, "*"_letters});
    const StatePtr last = closing->CreateState(nullptr);
    const StatePtr first = opening->CreateState(last);

    // The letters are alternatives for one position and one match is enough: last is reported for
    // the "." although "(" is not in its set.
    EXPECT_EQ(Step(first, ". (", 0), (std::vector{first, last}));
    // The opening machine has no set for position 2, so only its parent, which has "*" there, goes
    // on.
    EXPECT_EQ(Step(first, "*", 2), std::vector{last});
    EXPECT_TRUE(Step(first, "* a", 0).empty());
    EXPECT_TRUE(first->IsAccepting());
    // Parents are compared by value, so a separately made but equal parent will do.
    EXPECT_TRUE(first->IsEqual(*opening->CreateState(closing->CreateState(nullptr))));
    EXPECT_FALSE(first->IsEqual(*opening->CreateState(nullptr)));
    // A state keeps nothing but its parent, so one of another letter-set machine with the same parent leads on alike.
    EXPECT_TRUE(first->IsEqual(*closing->CreateState(last)));
    EXPECT_FALSE(last->IsEqual(*first));

    std::string text;
    last->Dump(text);
    // The empty set at the middle position is left out of the dump.
    EXPECT_EQ(text, "\tLetterSet Machine\r\n\t\tNormal:\t) .\r\n\t\tSuper:\t*\r\n");
}

/// A state of another kind of machine, which answers its steps with a word of its own.
class CAnsweringState : public RegExp::IMachineState {
public:
    explicit CAnsweringState(const RegExp::IMachine& machine) : machine(&machine) {}
    // The 7 is a value that the letter-set states below do not give by themselves, so it can be
    // recognised when it is passed on.
    int Step(Tongara::LetterView, int, RegExp::IStepCallback&) override { return 7; }
    bool IsAccepting() const override { return true; }
    const RegExp::IMachine& GetMachine() const override { return *machine; }
    int Compare(const IMachineState&) const override { return 0; }
    void Dump(std::string&) const override {}

private:
    Cvx::CPtr<const RegExp::IMachine> machine;
};

TEST(LetterSetMachine, AStepAnswersAsItsParentDoes) {
    const auto machine = Cvx::MakeObject<CLetterSetMachine>(RegExp::LetterSetsByPosition{"a"_letters});
    // The parent names the same machine as the states under test, so the refusal at the end turns
    // on the kind of state, not on the machine.
    const StatePtr parent = Cvx::MakeObject<CAnsweringState>(*machine);
    struct : RegExp::IStepCallback {
        void OnNextState(const StatePtr&) override {}
    } ignored;
    // "a" is in the machine's set and "b" is not, yet the answer is the parent's 7 both times, and
    // 0 without a parent.
    for (const std::string_view letters : {"a", "b"}) {
        EXPECT_EQ(machine->CreateState(parent)->Step(CLetterString(letters), 0, ignored), 7) << letters;
        EXPECT_EQ(machine->CreateState(nullptr)->Step(CLetterString(letters), 0, ignored), 0) << letters;
    }
    // Only a state of its own kind has a parent to compare.
    EXPECT_THROW(static_cast<void>(machine->CreateState(nullptr)->IsEqual(*parent)), Cvx::CAssertionFailure);
}

}  // namespace
}  // namespace Draveth
