/*
 * Compiles regular expressions into state machines and checks which words they accept. Compile
 * fixes the letters allowed at script positions 0 and 1, and Accepts walks a machine from its
 * start state one letter at a time. The first test takes std::regex as the reference, and the
 * others cover what it cannot judge: chained machines, letter sets by position, the language flag
 * and the exception for bad syntax.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/corvix/Text.h"
#include "platform/regexp/MachineStateSet.h"
#include "platform/regexp/RegExpCompiler.h"

namespace RegExp {
namespace {

using Tongara::CLetterString;
using Tongara::ValidLetters;

Cvx::CPtr<IMachine> Compile(std::u16string_view expression, bool isLanguage = false) {
    return CreateRegExpCompiler()->Compile(expression, {ValidLetters, Tongara::DigitLetters}, isLanguage);
}

// Step gives null when no match can follow. The remaining letters are then passed over and the
// word is refused.
bool Accepts(const Cvx::CPtr<IMachineState>& start, std::u16string_view word, int scriptPosition = 0) {
    auto state = CreateMachineState();
    state->Initialize(start);
    for (Tongara::Letter letter : CLetterString::FromUnicodeText(word))
        if (state)
            state = state->Step({&letter, 1}, scriptPosition);
    return state && state->IsFinal();
}

TEST(RegExpTest, AgreesWithTheStandardLibraryOnAllShortWords) {
    std::vector<std::string> words{""};
    // The list grows while it is read: each word shorter than five letters adds four longer ones,
    // and the loop stops at the first word of five. That makes 1 + 4 + 16 + 64 + 256 + 1024 = 1365
    // words, the empty one included.
    for (size_t i = 0; words[i].size() < 5; i++)
        for (char letter : {'a', 'b', '1', '-'})
            words.push_back(words[i] + letter);

    for (const char* expression : {"", "ab|1", "a*b+1?", "(a|b1)*", "(a?b?){2}1", "a{2,}", "(ab?){1,3}", "a{0}b",
                                   "(|a)b.", "[a-b]\\d[^a]", "[1-]+\\-", "(a*|b)+1", "[\\da]{0,2}b*"}) {
        // One start state serves every word, because Accepts sets up a state of its own from it.
        const auto start = Compile(Cvx::ToUtf16(expression))->CreateState(nullptr);
        const std::regex reference(expression);
        for (const std::string& word : words)
            ASSERT_EQ(Accepts(start, Cvx::ToUtf16(word)), std::regex_match(word, reference))
                << expression << " " << word;
    }
}

TEST(RegExpTest, ChainsMachinesAndKeepsToTheGivenLetters) {
    // The state given to CreateState is where the machine goes on after its own match, so the
    // chain accepts a+ followed by b?1. The word aab fails for want of the closing 1.
    const auto chain = Compile(u"a+")->CreateState(Compile(u"b?1")->CreateState(nullptr));
    EXPECT_TRUE(Accepts(chain, u"aa1"));
    EXPECT_FALSE(Accepts(chain, u"aab"));

    // Position 1 allows digits alone, so of the set [a1] just the 1 is left there.
    const auto machine = Compile(u"[a1]");
    EXPECT_TRUE(Accepts(machine->CreateState(nullptr), u"1", 1));
    EXPECT_FALSE(Accepts(machine->CreateState(nullptr), u"a", 1));
    EXPECT_EQ(machine->GetLetterSets()[1].ToString(), "1");

    // With the language flag U+FFFD passes where the expression has b. Without it not even the dot
    // takes that character.
    EXPECT_TRUE(Accepts(Compile(u"ab", true)->CreateState(nullptr), u"a\uFFFD"));
    EXPECT_FALSE(Accepts(Compile(u"a.", false)->CreateState(nullptr), u"a\uFFFD"));
}

TEST(RegExpTest, BadSyntaxIsANamedError) {
    // Nesting this deep must end in the exception and not in an exhausted stack. The message below
    // prints the first 20 characters, not all 100000.
    const std::u16string deep(100000, u'(');
    for (std::u16string_view expression : std::initializer_list<std::u16string_view>{
             u"(a", u"a)", u"[a", u"[]", u"[b-a]", u"*", u"a**", u"a{", u"a{2,1}", u"a\\", u"((){400}){400}", deep})
        EXPECT_THROW(Compile(expression), Cvx::CCheckException) << Cvx::ToUtf8(expression.substr(0, 20));
}

}  // namespace
}  // namespace RegExp
