/*
 * Lets a regular-expression search read dictionary words by wrapping the word walker in machine
 * states. A state holds the set of cursors reached so far; a step moves them by the candidate
 * letters of one position and hands the resulting states to the callback. Where a word can end,
 * the same step is also passed to the parent state, so a longer word and whatever follows this one
 * are pursued side by side. States do not change once built, and each keeps its machine and parent
 * alive.
 */
#include "platform/morphology/DictionaryMachine.h"

#include <algorithm>

#include "platform/corvix/Text.h"

namespace Morphology {

using RegExp::IMachineState;
using Tongara::Letter;
using Tongara::LetterView;

namespace {

/// Just after one unknown letter so many words are open that a second one would fit nearly anything.
constexpr int MaxCursorsBeforeWildcard = 16;

}  // namespace

/// Holds all the cursors that the letters so far have led to, so that a step makes one object.
class CDictionaryMachine::CState final : public IMachineState {
public:
    CState(const CDictionaryMachine& machine, const Cvx::CPtr<IMachineState>& parent, CCursors cursors,
           bool awaitsNewLine)
        : machine(&machine), parent(parent), cursors(std::move(cursors)), awaitsNewLine(awaitsNewLine) {
        const auto isWordEnd = [&](const CCursor& cursor) { return machine.walker.IsWordEnd(cursor); };
        // The parameter has been moved from by now, so the member is searched. Between a carry
        // hyphen and its new line no word can end, even if the cursors stand at one.
        endsWord = !awaitsNewLine && std::ranges::any_of(this->cursors, isWordEnd);
    }

    int Step(LetterView letters, int scriptPosition, RegExp::IStepCallback& callback) override {
        if (scriptPosition == 0)
            StepInWord(letters, callback);
        // The parent is asked at other script positions too, where the word itself cannot go on.
        return endsWord && parent ? parent->Step(letters, scriptPosition, callback) : 0;
    }

    bool IsAccepting() const override { return endsWord && (!parent || parent->IsAccepting()); }
    const RegExp::IMachine& GetMachine() const override { return *machine; }

    // The other state must be of this class too. The flag endsWord is left out because it follows
    // from the cursors and awaitsNewLine.
    int Compare(const IMachineState& otherState) const override {
        const auto& other = static_cast<const CState&>(otherState);
        auto order = awaitsNewLine <=> other.awaitsNewLine;
        if (order == 0)
            order = std::lexicographical_compare_three_way(cursors.begin(), cursors.end(), other.cursors.begin(),
                                                           other.cursors.end());
        if (order == 0)
            return RegExp::CompareStates(parent.Ptr(), other.parent.Ptr());
        return order < 0 ? -1 : 1;
    }

    void Dump(std::string& text) const override {
        text += "\tDictionary Machine " + Cvx::ToUtf8(machine->language->GetName());
        for (const CCursor& cursor : cursors)
            text += Cvx::Format(" %u", cursor.node);
        text += "\r\n";
    }

private:
    const Cvx::CPtr<const CDictionaryMachine> machine;
    const Cvx::CPtr<IMachineState> parent;
    const CCursors cursors;
    /// The last letter was the hyphen of a broken word.
    const bool awaitsNewLine;
    bool endsWord;

    // Plain letters, UNKNOWN and new lines share one next state, while a carry hyphen gets its own
    // at once. With "a" and a carry hyphen as candidates, the callback may thus receive two
    // states: one waiting with the cursors unmoved, one advanced by "a". With 17 cursors open,
    // UNKNOWN adds nothing.
    void StepInWord(LetterView letters, RegExp::IStepCallback& callback) const {
        CCursors next;
        for (Letter letter : letters) {
            if (letter == NewLineLetter)
                next.insert(next.end(), cursors.begin(), cursors.end());
            else if (awaitsNewLine)
                continue;
            else if (letter == CarryLetter)
                callback.OnNextState(Cvx::MakeObject<CState>(*machine, parent, cursors, true));
            else if (letter != WildcardLetter)
                Advance({&letter, 1}, next);
            else if (cursors.size() <= MaxCursorsBeforeWildcard)
                Advance(machine->wildcardLetters, next);
        }
        if (next.empty())
            return;
        // Different candidates can lead to the same cursor. Repeats would multiply with further
        // steps and count towards the wildcard limit.
        RemoveDuplicates(next);
        callback.OnNextState(Cvx::MakeObject<CState>(*machine, parent, std::move(next), false));
    }

    void Advance(LetterView letters, CCursors& next) const {
        for (const CCursor& cursor : cursors)
            for (Letter letter : letters)
                machine->walker.Step(cursor, letter, next);
    }
};

CDictionaryMachine::CDictionaryMachine(const IContextLanguage& contextLanguage)
    : language(&contextLanguage), walker(std::array{&contextLanguage}, Compounds::OneLanguage, true) {
    const Tongara::CLetterSet letters = walker.Letters();
    // Separators are left out so that an unknown letter cannot open another part of a compound.
    for (Letter letter : letters)
        if (!IsSeparator(letter))
            wildcardLetters += letter;
}

Cvx::CPtr<IMachineState> CDictionaryMachine::CreateState(const Cvx::CPtr<IMachineState>& parent) const {
    return Cvx::MakeObject<CState>(*this, parent, walker.Start(), false);
}

RegExp::LetterSetsByPosition CDictionaryMachine::GetLetterSets() const {
    return {walker.Letters() | language->GetNeutralLetters() | "/ - -- + CARRY NewLine UNKNOWN"_letters};
}

}  // namespace Morphology
