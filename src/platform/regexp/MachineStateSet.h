#pragma once

#include "platform/regexp/Machine.h"

namespace RegExp {

/// All the states that a chain of machines may be in after some letters.
class INondeterministicMachineState : public Cvx::IObject {
public:
    virtual void Initialize(const Cvx::CPtr<IMachineState>& start) = 0;
    /// A new set of the states that any one of the letters leads to; null when there is none.
    virtual Cvx::CPtr<INondeterministicMachineState> Step(Tongara::LetterView letters, int scriptPosition) const = 0;
    virtual bool IsFinal() const = 0;
    /// Adds the states of the other set.
    virtual void Merge(const INondeterministicMachineState& other) = 0;
    /// A total order: -1, 0 or 1.
    virtual int Compare(const INondeterministicMachineState& other) const = 0;
};

/// An empty set.
Cvx::CPtr<INondeterministicMachineState> CreateMachineState();

}  // namespace RegExp
