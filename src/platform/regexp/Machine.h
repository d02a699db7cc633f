#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/corvix/Object.h"
#include "platform/tongara/LetterSet.h"
#include "platform/tongara/LetterString.h"

namespace RegExp {

/// A letter is set on the line (0), as a subscript (1) or as a superscript (2).
inline constexpr int ScriptPositionCount = 3;
using LetterSetsByPosition = std::array<Tongara::CLetterSet, ScriptPositionCount>;

class IMachineState;

/// An automaton over letters: a set of letters, an expression or a dictionary. Machines are chained by giving the
/// start state of the later one to the earlier one as its parent.
class IMachine : public virtual Cvx::IObject {
public:
    /// The start state. Wherever this machine may end, `parent`, unless it is null, goes on.
    virtual Cvx::CPtr<IMachineState> CreateState(const Cvx::CPtr<IMachineState>& parent) const = 0;
    /// Whether the states are few enough to keep the set of all reachable ones at each vertex of a word graph.
    virtual bool HasFewStates() const = 0;
    /// Every letter that the machine can read.
    virtual LetterSetsByPosition GetLetterSets() const = 0;

    /// Grows with the time of creation; it orders machines without looking at their addresses.
    uint64_t SerialNumber() const { return serialNumber; }

private:
    static inline uint64_t machinesCreated = 0;
    const uint64_t serialNumber = machinesCreated++;
};

/// Hears of the states that a step leads to.
class IStepCallback {
public:
    virtual void OnNextState(const Cvx::CPtr<IMachineState>& state) = 0;

protected:
    ~IStepCallback() = default;
};

/// A state of one machine, with the chain of those that follow it. It never changes.
class IMachineState : public virtual Cvx::IObject {
public:
    /// Reports every state that any one of the letters leads to, those of the following machines included. Answers
    /// what the parent answers where the step goes on to one, and 0 where it does not.
    virtual int Step(Tongara::LetterView letters, int scriptPosition, IStepCallback& callback) = 0;
    /// Whether the whole chain may end here.
    virtual bool IsAccepting() const = 0;
    virtual const IMachine& GetMachine() const = 0;
    /// Orders this state against another of the same machine: -1, 0 or 1.
    virtual int Compare(const IMachineState& other) const = 0;
    /// Appends a description for debugging.
    virtual void Dump(std::string& text) const = 0;

    /// Whether the two states lead on alike. Unless a machine says otherwise, they are equal when they order as the
    /// same (`CompareStates`).
    virtual bool IsEqual(const IMachineState& other) const;
};

/// Orders states of any machines, null first: -1, 0 or 1.
inline int CompareStates(const IMachineState* first, const IMachineState* second) {
    if (first == second)
        return 0;
    if (first == nullptr || second == nullptr)
        return first == nullptr ? -1 : 1;
    const uint64_t firstMachine = first->GetMachine().SerialNumber();
    const uint64_t secondMachine = second->GetMachine().SerialNumber();
    if (firstMachine != secondMachine)
        return firstMachine < secondMachine ? -1 : 1;
    return first->Compare(*second);
}

inline bool IMachineState::IsEqual(const IMachineState& other) const {
    return CompareStates(this, &other) == 0;
}

}  // namespace RegExp
