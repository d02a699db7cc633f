#include "interpreter/InterpretedRule.h"

#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"
#include "classify/structural/rules/InterpretationLog.h"
#include "classify/structural/rules/RuleContext.h"
#include "interpreter/Library.h"
#include "interpreter/Variables.h"
#include "platform/qel/Assembly.h"
#include "platform/qel/ProgramRun.h"

namespace Draveth::Interp {

namespace {

class CInterpretedRule final : public IRuleBody {
public:
    CInterpretedRule(OperationLibraryId library, const Qel::CQelCode& code, int function)
        : library(&OperationLibrary(library)), code(&code), function(function) {}

    Qel::FunctionShape Shape() const override { return code->Function(function).Shape(); }

    void Decide(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& decision) const override {
        CQelProgramState state;
        Start(state);
        PushVariable(state.variables, &context);
        PushVariable(state.variables, &decision);
        PushVariable(state.variables, &decision);
        Conclude(state);
    }

    void Differentiate(CDiffFeaturesVector& features) const override {
        CQelProgramState state;
        Start(state);
        PushVariable(state.variables, &features.Context());
        PushVariable(state.variables, &features);
        PushVariable(state.variables, &features);
        Conclude(state);
    }

    // The compiled form takes the context first; programs take it last.
    CFixedNumber ScorePair(CCalligraphAnalyzerContext& context, const Cvx::CPtr<CRecognizerImage>& first,
                           const Cvx::CPtr<CRecognizerImage>& second) const override {
        CQelProgramState state;
        Start(state);
        PushVariable(state.variables, first);
        PushVariable(state.variables, second);
        PushVariable(state.variables, &context);
        return Finish<CFixedNumber>(state);
    }

    bool Test(CCalligraphAnalyzerContext& context) const override {
        CQelProgramState state;
        Start(state);
        PushVariable(state.variables, &context);
        return Finish<bool>(state);
    }

    CFixedNumber Measure(CCalligraphAnalyzerContext& context) const override {
        CQelProgramState state;
        Start(state);
        PushVariable(state.variables, &context);
        return Finish<CFixedNumber>(state);
    }

private:
    const Qel::CQelOperationLibrary* library;
    const Qel::CQelCode* code;
    int function;

    void Start(CQelProgramState& state) const {
        state.library = library;
        state.tracer = &CInterpretationLog::Instance();
        Qel::EnterFunction(nullptr, state, *code, function);
    }

    /// Runs the code and gives the result, which lies in the first variable above the arguments.
    template <class V>
    V Finish(CQelProgramState& state) const {
        const int arguments = state.variables.Count();
        Qel::Run(state);
        Result(state, arguments);
        return VariableAt<V>(state, arguments).Get();
    }

    /// Runs a rule that answers through the records it was given. Its result is read, so that one never assigned
    /// fails the rule, and dropped: of whatever kind, it cannot undo a decision the rule has made.
    void Conclude(CQelProgramState& state) const {
        const int arguments = state.variables.Count();
        Qel::Run(state);
        static_cast<void>(Result(state, arguments).ValuePtr());
    }

    // A program of the rule file may declare no variable of its own, and so leave none to read.
    static const Qel::CQelInterpreterVariableBase& Result(CQelProgramState& state, int arguments) {
        if (state.variables.Count() <= arguments || state.variables.At(arguments) == nullptr)
            Qel::RaiseCodeError(state, "rule left no result");
        return *state.variables.At(arguments);
    }
};

}  // namespace

std::shared_ptr<const IRuleBody> InterpretRule(OperationLibraryId library, const Qel::CQelCode& code, int function) {
    return std::make_shared<CInterpretedRule>(library, code, function);
}

void InstallRuleInterpreter() {
    SetRuleInterpreter(&InterpretRule);
}

}  // namespace Draveth::Interp
