#include "platform/qel/ProgramRun.h"

#include "platform/qel/Assembly.h"

namespace Qel {

namespace {

// Far more than any rule needs; they stop broken code that jumps back for ever, declaring as it goes.
constexpr int64_t MaxSteps = int64_t{1} << 22;
constexpr int MaxVariables = 1 << 14;

void Jump(CQelProgramState& state, uint32_t target) {
    SetCodeOffset(state, target);
}

}  // namespace

void Run(CQelProgramState& state) {
    CVX_ASSERT(state.library != nullptr);
    const CQelOperationLibrary& library = *state.library;
    while (state.codeOffset < state.words.size() * 4) {
        if (++*state.steps > MaxSteps || state.variables.Count() > MaxVariables)
            RaiseCodeError(state, "endless loop");
        const uint32_t word = ReadCodeWord(state);
        if (word < library.statements.size()) {
            library.statements[word](state);
            continue;
        }
        switch (static_cast<ControlWord>(word)) {
            case ControlWord::Jump:
                Jump(state, ReadCodeWord(state));
                break;
            case ControlWord::JumpIfFalse: {
                const uint32_t target = ReadCodeWord(state);
                if (!library.evaluateCondition(state))
                    Jump(state, target);
                break;
            }
            case ControlWord::PopTo: {
                const uint32_t count = ReadCodeWord(state);
                if (count > static_cast<uint32_t>(state.variables.Count()))
                    RaiseCodeError(state, "variable count out of range");
                state.variables.PopTo(static_cast<int>(count));
                break;
            }
            case ControlWord::Return:
                return;
            default:
                RaiseCodeError(state, "statement index out of range");
        }
    }
}

void BindArguments(CQelProgramState& caller, CQelProgramState& callee) {
    CVX_ASSERT(callee.library != nullptr && callee.code != nullptr);
    for (const Type parameter : callee.code->Function(callee.function).parameters) {
        const CQelInterpreterBase* pusher = callee.library->interpreters[static_cast<int>(parameter)];
        CVX_ASSERT(pusher != nullptr);
        pusher->PushOperand(caller, callee.variables);
    }
}

void EnterFunction(const CQelProgramState* caller, CQelProgramState& callee, const CQelCode& code, int function) {
    if (caller != nullptr) {
        callee.library = caller->library;
        callee.tracer = caller->tracer;
        callee.depth = caller->depth + 1;
        callee.steps = caller->steps;
        // A program from a patterns file may recurse without end: see MaxCallDepth.
        if (callee.depth > MaxCallDepth)
            RaiseCodeError(*caller, "calls nested too deep");
    }
    // The function number and its code come from a patterns file: a bad one is damaged input, refused by name. A
    // host's run that starts in a function without code is refused at that function, which its error then names.
    callee.code = &code;
    callee.function = function;
    if (function < 0 || function >= code.FunctionCount() || code.Function(function).code.empty())
        RaiseCodeError(caller != nullptr ? *caller : callee, "called function has no code");
    callee.words = code.GetProgram(function);
    callee.codeOffset = 0;
}

}  // namespace Qel
