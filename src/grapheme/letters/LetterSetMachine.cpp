#include "grapheme/letters/LetterSetMachine.h"

namespace Draveth {

namespace {

using RegExp::IMachineState;

/// The machine's only state: it stays where it is on its own letters, and may hand over to its parent at any time.
class CLetterSetMachineState : public IMachineState {
public:
    CLetterSetMachineState(const CLetterSetMachine& machine, const Cvx::CPtr<IMachineState>& parent)
        : machine(&machine), parent(parent) {}

    int Step(LetterView letters, int scriptPosition, RegExp::IStepCallback& callback) override {
        if (machine->Letters(scriptPosition).HasOne(letters))
            callback.OnNextState(this);
        return parent ? parent->Step(letters, scriptPosition, callback) : 0;
    }

    bool IsAccepting() const override { return !parent || parent->IsAccepting(); }

    const RegExp::IMachine& GetMachine() const override { return *machine; }

    // The state holds nothing but its parent, so two of them lead on alike when their parents do, whichever letter
    // sets they stay on. Only a state of this kind has a parent to be read here: asking with another is the caller's
    // mistake, which is asserted rather than read as one of these.
    bool IsEqual(const IMachineState& other) const override {
        const auto* letterSetState = dynamic_cast<const CLetterSetMachineState*>(&other);
        CVX_ASSERT(letterSetState != nullptr);
        const IMachineState* otherParent = letterSetState->parent.Ptr();
        if (parent.Ptr() == otherParent)
            return true;
        if (!parent || otherParent == nullptr)
            return false;
        return &parent->GetMachine() == &otherParent->GetMachine() && parent->IsEqual(*otherParent);
    }

    int Compare(const IMachineState& other) const override {
        CVX_ASSERT(&other.GetMachine() == machine.Ptr());
        return RegExp::CompareStates(parent.Ptr(), static_cast<const CLetterSetMachineState&>(other).parent.Ptr());
    }

    void Dump(std::string& text) const override {
        static constexpr const char* Labels[] = {"\t\tNormal:\t", "\t\tSub:\t", "\t\tSuper:\t"};
        text += "\tLetterSet Machine\r\n";
        for (int position = 0; position < RegExp::ScriptPositionCount; position++)
            if (!machine->Letters(position).IsEmpty())
                text += Labels[position] + machine->Letters(position).ToString() + "\r\n";
    }

private:
    Cvx::CPtr<const CLetterSetMachine> machine;
    Cvx::CPtr<IMachineState> parent;
};

}  // namespace

Cvx::CPtr<IMachineState> CLetterSetMachine::CreateState(const Cvx::CPtr<IMachineState>& parent) const {
    return Cvx::MakeObject<CLetterSetMachineState>(*this, parent);
}

}  // namespace Draveth
