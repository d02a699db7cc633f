#include "platform/regexp/MachineStateSet.h"

#include <algorithm>

#include "platform/corvix/FastArray.h"

namespace RegExp {
namespace {

/// States in their order, each once.
class CSortedStates final : public IStepCallback {
public:
    Cvx::CFastArray<Cvx::CPtr<IMachineState>, 4> items;

    void OnNextState(const Cvx::CPtr<IMachineState>& state) override {
        int low = 0;
        for (int high = items.size(); low < high;) {
            const int middle = (low + high) / 2;
            const int order = CompareStates(state.Ptr(), items[middle].Ptr());
            if (order == 0)
                return;
            order < 0 ? high = middle : low = middle + 1;
        }
        items.insert(items.begin() + low, state);
    }
};

class CMachineStateSet final : public INondeterministicMachineState {
public:
    CMachineStateSet() = default;
    explicit CMachineStateSet(CSortedStates states) : states(std::move(states)) {}

    void Initialize(const Cvx::CPtr<IMachineState>& start) override {
        CVX_ASSERT(start != nullptr);
        states.items.assign(1, start);
    }

    Cvx::CPtr<INondeterministicMachineState> Step(Tongara::LetterView letters, int scriptPosition) const override {
        CSortedStates next;
        for (const auto& state : states.items)
            state->Step(letters, scriptPosition, next);
        if (next.items.empty())
            return nullptr;
        return new CMachineStateSet(std::move(next));
    }

    bool IsFinal() const override {
        return std::ranges::any_of(states.items, [](const auto& state) { return state->IsAccepting(); });
    }

    void Merge(const INondeterministicMachineState& other) override {
        for (const auto& state : StatesOf(other).items)
            states.OnNextState(state);
    }

    int Compare(const INondeterministicMachineState& other) const override {
        const auto& own = states.items;
        const auto& others = StatesOf(other).items;
        if (own.size() != others.size())
            return own.size() < others.size() ? -1 : 1;
        for (int i = 0; i < own.size(); i++)
            if (const int order = CompareStates(own[i].Ptr(), others[i].Ptr()))
                return order;
        return 0;
    }

private:
    CSortedStates states;

    static const CSortedStates& StatesOf(const INondeterministicMachineState& set) {
        return static_cast<const CMachineStateSet&>(set).states;
    }
};

}  // namespace

Cvx::CPtr<INondeterministicMachineState> CreateMachineState() {
    return Cvx::MakeObject<CMachineStateSet>();
}

}  // namespace RegExp
