/*
 * Implements the morphology checker that `CreateChecker` hands out. Checking and suggesting share
 * one matcher and differ only in a flag, and machines are built over the language's dictionary.
 * Trigrams are gathered by walking three arcs from each node that the dictionary lists, with a
 * table of bits that lets each one through once per kind.
 */
#include "platform/morphology/Checker.h"

#include <vector>

#include "platform/morphology/DictionaryMachine.h"
#include "platform/morphology/PatternMatcher.h"

namespace Morphology {
namespace {

/// A look-up in the automaton is as quick as one in a cache would be, so nothing is worth remembering.
class CForgetfulAnalyzer final : public IAnalyzer {
public:
    void AddWord(Tongara::LetterView, uint32_t, Tongara::LanguageId) override {}
    void Restart(uint32_t) override {}
};

/// Every path of three arcs lies on some word, so the words themselves need not be listed.
class CTrigramLister {
public:
    CTrigramLister(const CDictionary& dictionary, ITrigrammGeneratorCallback& callback)
        : dictionary(dictionary), callback(callback) {}

    void ListFrom(Node start) {
        // One path can count for several kinds: for the word `cats`, `cat` is reported as a word
        // start and at any position, `ats` at any position and as a word end. Paths shorter than
        // three arcs report nothing.
        dictionary.ForEachLetter(start, [&](Symbol a, Node afterA) {
            dictionary.ForEachLetter(afterA, [&](Symbol b, Node afterB) {
                dictionary.ForEachLetter(afterB, [&](Symbol c, Node end) {
                    Report(TrigramKind::AnyPosition, a, b, c);
                    if (start == dictionary.Root())
                        Report(TrigramKind::WordStart, a, b, c);
                    if (dictionary.IsWordEnd(end))
                        Report(TrigramKind::WordEnd, a, b, c);
                });
            });
        });
    }

private:
    const CDictionary& dictionary;
    ITrigrammGeneratorCallback& callback;
    // One bit for each kind and each triple of symbols, about 50 million in all. The index gives a
    // symbol eight bits, so its value must stay below 256.
    std::vector<bool> reported = std::vector<bool>(3 << 24);

    void Report(TrigramKind kind, Symbol a, Symbol b, Symbol c) {
        // `auto` is here a reference to the bit inside the vector, so the assignment below marks
        // the table; a plain `bool` would change only a copy. Kind 2 with symbols 1, 2, 3 has
        // index 0x2010203.
        auto isReported = reported[static_cast<int>(kind) << 24 | a << 16 | b << 8 | c];
        if (isReported)
            return;
        isReported = true;
        const Tongara::Letter letters[] = {dictionary.LetterOf(a), dictionary.LetterOf(b), dictionary.LetterOf(c)};
        callback.OnTrigram(kind, {letters, 3});
    }
};

class CChecker final : public IMorphologyChecker {
public:
    int Check(CContextPattern& pattern) override { return MatchPattern(pattern, false); }
    int Suggest(CContextPattern& pattern) override { return MatchPattern(pattern, true); }

    Cvx::CPtr<RegExp::IMachine> CreateMachine(IContextLanguage& language) override {
        return language.GetDictionary() ? Cvx::MakeObject<CDictionaryMachine>(language) : nullptr;
    }

    Cvx::CPtr<IAnalyzer> CreateAnalyzer() override { return Cvx::MakeObject<CForgetfulAnalyzer>(); }

    void GenerateTrigrams(const CDictionary& dictionary, ITrigrammGeneratorCallback& callback) override {
        // One lister serves all nodes, because the same three letters can be met from many of them
        // and its table must remember them across the whole walk.
        CTrigramLister lister(dictionary, callback);
        dictionary.ForEachNode([&](Node node) { lister.ListFrom(node); });
    }
};

}  // namespace

Cvx::CPtr<IMorphologyChecker> CreateChecker() {
    return Cvx::MakeObject<CChecker>();
}

}  // namespace Morphology
