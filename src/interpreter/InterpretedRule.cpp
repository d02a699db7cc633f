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
        Finish<bool>(state);
    }

    void Differentiate(CDiffFeaturesVector& features) const override {
        CQelProgramState state;
        Start(state);
        PushVariable(state.variables, &features.Context());
        PushVariable(state.variables, &features);
        PushVariable(state.variables, &features);
        Finish<bool>(state);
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
        if (state.variables.Count() <= arguments)
            Qel::RaiseCodeError(state, "rule left no result");
        return VariableAt<V>(state, arguments).Get();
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
