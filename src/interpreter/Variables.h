/*
 * Keeps each variable of a run as a pool-allocated object that carries its value, a flag for
 * whether it has been assigned, and a pointer that identifies its value type. PushVariable puts an
 * already assigned variable on an interpreter stack; VariableAt finds one by index in the program
 * state and checks its type before the downcast. A default-made variable must go through Assign
 * before Get or ValuePtr reads it.
 */
#pragma once

#include <memory>

#include "interpreter/Values.h"
#include "interpreter/VariablePool.h"
#include "platform/qel/ProgramState.h"

// The variables of a run. Code addresses them by their place on the stack of the running function.

namespace Draveth::Interp {

template <class V>
class CVariable final : public Qel::CQelInterpreterVariableBase {
public:
    /// Declared: it holds the value type's default and cannot be read until it is assigned.
    CVariable() : CQelInterpreterVariableBase(&tag) {}
    explicit CVariable(V value) : CQelInterpreterVariableBase(&tag), assigned(true), value(std::move(value)) {}

    // The address of the tag stands for the type: each V has its own static tag, so two kinds are
    // equal only for the same V.
    static const void* Kind() { return &tag; }

    bool IsAssigned() const { return assigned; }
    const V& Get() const {
        CVX_ASSERT(assigned);
        return value;
    }
    void Assign(V newValue) {
        value = std::move(newValue);
        assigned = true;
    }

    Cvx::CPtr<Qel::IQelVariableWrapper> MakeWrapper() const override;
    const void* ValuePtr() const override { return &Get(); }

    // Blocks come from the pool for this object size, so operator delete has to give them back to
    // the pool of the same size.
    static void* operator new(size_t size) {
        CVX_ASSERT(size == sizeof(CVariable));
        return CQelVariableAllocator<sizeof(CVariable)>::Pool().Alloc();
    }
    static void operator delete(void* block) { CQelVariableAllocator<sizeof(CVariable)>::Pool().Free(block); }

private:
    static inline const char tag = 0;
    bool assigned = false;
    V value{};
};

/// The variable at a place of the running function's stack, which must hold values of type V.
template <class V>
CVariable<V>& VariableAt(Qel::CQelProgramState& state, int32_t index) {
    if (index < 0 || index >= state.variables.Count())
        Qel::RaiseCodeError(state, "variable index out of range");
    Qel::CQelInterpreterVariableBase* variable = state.variables.At(index);
    // The null test comes first, since Kind is called through the pointer. Both checks rely on
    // RaiseCodeError not returning: the cast below is valid only for a matching tag.
    if (variable == nullptr || variable->Kind() != CVariable<V>::Kind())
        Qel::RaiseCodeError(state, "variable of another type");
    return static_cast<CVariable<V>&>(*variable);
}

// MakeWrapper has no body here, so a V needs an explicit instantiation where that body is visible.
extern template class CVariable<std::u16string>;
extern template class CVariable<int32_t>;
extern template class CVariable<bool>;
extern template class CVariable<CFixedNumber>;
extern template class CVariable<CImagePoint>;
extern template class CVariable<CImageLine>;
extern template class CVariable<CImageSegment>;
extern template class CVariable<CImageVector>;
extern template class CVariable<CImageRect>;
extern template class CVariable<CContourPixel>;
extern template class CVariable<CStructFirstLevelDecision*>;
extern template class CVariable<CRecVariant*>;
extern template class CVariable<Cvx::CPtr<CImageContourPart>>;
extern template class CVariable<Cvx::CPtr<CSingleContourPart>>;
extern template class CVariable<Cvx::CPtr<CConnectedContour>>;
extern template class CVariable<Cvx::CPtr<CMultipleContourParts>>;
extern template class CVariable<CDiffFeaturesVector*>;
extern template class CVariable<CCalligraphAnalyzerContext*>;
extern template class CVariable<Cvx::CPtr<CRecognizerImage>>;
extern template class CVariable<CImageArc>;
extern template class CVariable<CImageStick>;
extern template class CVariable<std::shared_ptr<CStickExtractionParams>>;
extern template class CVariable<CStructPatternsProbableGraphemes*>;

template <class V>
void PushVariable(Qel::CQelInterpreterStack& stack, V value) {
    stack.Push(std::make_unique<CVariable<V>>(std::move(value)));
}

}  // namespace Draveth::Interp
