#include "platform/regexp/ExpressionParser.h"

#include <optional>

#include "platform/corvix/Text.h"
#include "platform/regexp/RegExpCompiler.h"

namespace RegExp {
namespace {

using Tongara::CLetterSet;

/// Letters and groups, each counted as often as it is repeated. It also bounds the depth of nesting.
constexpr int MaxAtoms = 500;

/// Of a part of the expression: the sites of its first letter and of its last, and whether it may have none.
struct CPart {
    std::set<int> first;
    std::set<int> last;
    bool mayBeEmpty = true;
};

struct CRepeat {
    int least = 1;
    /// Nothing for no limit.
    std::optional<int> most = 1;
};

class CParser {
public:
    explicit CParser(std::u16string_view text) : text(text) {}

    std::vector<CSite> Parse() {
        CPart whole = AddSite({});
        Append(whole, ParseChoice());
        Expect(IsAtEnd(), "no group is open");
        for (int site : whole.last)
            sites[site].endsWord = true;
        return std::move(sites);
    }

private:
    const std::u16string_view text;
    size_t offset = 0;
    int atomCount = 0;
    std::vector<CSite> sites;

    bool IsAtEnd() const { return offset == text.size(); }
    bool IsAtOneOf(std::u16string_view signs) const { return !IsAtEnd() && signs.find(text[offset]) != signs.npos; }
    bool Take(std::u16string_view signs) {
        const bool isThere = text.substr(offset).starts_with(signs);
        offset += isThere ? signs.size() : 0;
        return isThere;
    }
    void Expect(bool condition, std::string_view complaint) const {
        if (!condition)
            Cvx::GenCheck(ERR_BAD_EXPRESSION, Cvx::ToUtf8(text), std::to_string(offset + 1), complaint);
    }

    CPart AddSite(const CLetterSet& letters) {
        const int site = static_cast<int>(sites.size());
        sites.push_back({letters});
        return {{site}, {site}, false};
    }
    void Link(const CPart& from, const CPart& to) {
        for (int site : from.last)
            sites[site].next.insert(to.first.begin(), to.first.end());
    }
    void Append(CPart& sequence, CPart tail) {
        Link(sequence, tail);
        if (sequence.mayBeEmpty)
            sequence.first.merge(tail.first);
        if (!tail.mayBeEmpty)
            sequence.last.clear();
        sequence.last.merge(tail.last);
        sequence.mayBeEmpty &= tail.mayBeEmpty;
    }

    CPart ParseChoice() {
        CPart choice = ParseSequence();
        while (Take(u"|")) {
            CPart other = ParseSequence();
            choice.first.merge(other.first);
            choice.last.merge(other.last);
            choice.mayBeEmpty |= other.mayBeEmpty;
        }
        return choice;
    }

    CPart ParseSequence() {
        CPart sequence;
        while (!IsAtEnd() && !IsAtOneOf(u"|)"))
            Append(sequence, ParseRepeatedAtom());
        return sequence;
    }

    /// Each repetition needs sites of its own, and gets them by parsing the atom again.
    CPart ParseRepeatedAtom() {
        const size_t start = offset;
        CPart atom = ParseAtom();
        const CRepeat repeat = ParseRepeat();
        const size_t end = offset;
        const int copies = repeat.most.value_or(std::max(repeat.least, 1));

        CPart sequence;
        for (int i = 0; i < copies; i++) {
            if (i > 0) {
                offset = start;
                atom = ParseAtom();
            }
            if (!repeat.most && i == copies - 1)
                Link(atom, atom);
            atom.mayBeEmpty |= i >= repeat.least;
            Append(sequence, atom);
        }
        offset = end;
        return sequence;
    }

    CRepeat ParseRepeat() {
        if (Take(u"*"))
            return {0, std::nullopt};
        if (Take(u"+"))
            return {1, std::nullopt};
        if (Take(u"?"))
            return {0, 1};
        if (!Take(u"{"))
            return {};
        CRepeat repeat;
        repeat.most = repeat.least = ParseNumber();
        if (Take(u","))
            repeat.most = IsAtOneOf(u"}") ? std::nullopt : std::optional(ParseNumber());
        Expect(repeat.least <= repeat.most.value_or(repeat.least), "the counts are in the wrong order");
        Expect(Take(u"}"), "a } is missing");
        return repeat;
    }

    int ParseNumber() {
        constexpr std::u16string_view Digits = u"0123456789";
        Expect(IsAtOneOf(Digits), "a number is missing");
        int number = 0;
        while (IsAtOneOf(Digits)) {
            number = 10 * number + (text[offset++] - u'0');
            Expect(number <= MaxAtoms, "the number is too large");
        }
        return number;
    }

    CPart ParseAtom() {
        Expect(++atomCount <= MaxAtoms, "the expression is too large");
        Expect(!IsAtOneOf(u"*+?{"), "there is nothing to repeat");
        if (Take(u"(")) {
            CPart group = ParseChoice();
            Expect(Take(u")"), "a ) is missing");
            return group;
        }
        if (Take(u"["))
            return AddSite(ParseClass());
        if (Take(u"."))
            return AddSite(Tongara::ValidLetters);
        if (Take(u"\\d"))
            return AddSite(Tongara::DigitLetters);
        const char16_t character = ParseCharacter();
        return AddSite(LettersBetween(character, character));
    }

    CLetterSet ParseClass() {
        const bool isNegated = Take(u"^");
        Expect(!IsAtOneOf(u"]"), "the brackets are empty");
        CLetterSet letters;
        while (!Take(u"]")) {
            Expect(!IsAtEnd(), "a ] is missing");
            letters |= Take(u"\\d") ? Tongara::DigitLetters : ParseRange();
        }
        return isNegated ? Tongara::ValidLetters - letters : letters;
    }

    CLetterSet ParseRange() {
        const char16_t first = ParseCharacter();
        const bool isRange = !text.substr(offset).starts_with(u"-]") && Take(u"-");
        const char16_t last = isRange ? ParseCharacter() : first;
        Expect(first <= last, "the range is in the wrong order");
        return LettersBetween(first, last);
    }

    char16_t ParseCharacter() {
        Take(u"\\");
        Expect(!IsAtEnd(), "a letter is missing");
        return text[offset++];
    }

    static CLetterSet LettersBetween(char16_t first, char16_t last) {
        CLetterSet letters;
        for (int character = first; character <= last; character++)
            if (const Tongara::Letter letter = Tongara::GetLetterFromUnicode(static_cast<char16_t>(character)))
                letters.Add(letter);
        return letters;
    }
};

}  // namespace

std::vector<CSite> ParseExpression(std::u16string_view expression) {
    return CParser(expression).Parse();
}

}  // namespace RegExp
