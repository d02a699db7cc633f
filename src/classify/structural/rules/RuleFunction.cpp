/*
 * Runs a rule function by one path, whatever its shape. Each public operation hands Run the shape
 * it needs and a call on the body; Run takes the compiled body where the code has one and
 * otherwise asks the interpreter for one. The interpreter is a single pointer shared by all
 * functions, so it must be set before the first function without a compiled form is run.
 */
#include "classify/structural/rules/RuleFunction.h"

#include "platform/qel/Assembly.h"
#include "shape/RuleTemporaries.h"

namespace Draveth {

using Qel::FunctionShape;

namespace {

RuleInterpreter* ruleInterpreter = nullptr;

}  // namespace

void IRuleBody::Decide(CCalligraphAnalyzerContext&, CStructFirstLevelDecision&) const {
    CVX_FAIL();
}

void IRuleBody::Differentiate(CDiffFeaturesVector&) const {
    CVX_FAIL();
}

CFixedNumber IRuleBody::ScorePair(CCalligraphAnalyzerContext&, const Cvx::CPtr<CRecognizerImage>&,
                                  const Cvx::CPtr<CRecognizerImage>&) const {
    CVX_FAIL();
}

bool IRuleBody::Test(CCalligraphAnalyzerContext&) const {
    CVX_FAIL();
}

CFixedNumber IRuleBody::Measure(CCalligraphAnalyzerContext&) const {
    CVX_FAIL();
}

void SetRuleInterpreter(RuleInterpreter* interpreter) {
    ruleInterpreter = interpreter;
}

CRuleFunction::CRuleFunction(OperationLibraryId library, const Qel::CQelCode& code, int index)
    : library(library), code(code.HasCode(index) ? &code : nullptr), index(index) {}

// Leaves out the HasCode test, so the result is true as a bool for whatever index is given.
CRuleFunction CRuleFunction::Named(OperationLibraryId library, const Qel::CQelCode& code, int index) {
    CRuleFunction function;
    function.library = library;
    function.code = &code;
    function.index = index;
    return function;
}

// The shape is checked before the call, because a body answers just one of the five operations.
template <class Call>
auto CRuleFunction::Run(FunctionShape shape, Call call) const {
    CVX_ASSERT(code != nullptr);
    const auto runBody = [&](const IRuleBody& body) {
        CVX_ASSERT(body.Shape() == shape);
        // Stands until the call has returned or thrown, so it encloses the whole run of the body.
        const CRuleRunScope running;
        return call(body);
    };
    // The cast is unchecked: it relies on native functions of rule modules being IRuleBody.
    if (const Qel::INativeFunction* native = code->NativeEntry(index))
        return runBody(static_cast<const IRuleBody&>(*native));
    CVX_ASSERT(ruleInterpreter != nullptr);
    // The shared pointer is a temporary that lives until runBody returns, which keeps the body
    // alive during the run; the next run asks for a body again.
    return runBody(*ruleInterpreter(library, *code, index));
}

void CRuleFunction::Decide(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& decision) const {
    Run(FunctionShape::FirstLevel, [&](const IRuleBody& body) { body.Decide(context, decision); });
}

void CRuleFunction::Differentiate(CDiffFeaturesVector& features) const {
    Run(FunctionShape::Differential, [&](const IRuleBody& body) { body.Differentiate(features); });
}

CFixedNumber CRuleFunction::ScorePair(CCalligraphAnalyzerContext& context, const Cvx::CPtr<CRecognizerImage>& first,
                                      const Cvx::CPtr<CRecognizerImage>& second) const {
    return Run(FunctionShape::PairScore, [&](const IRuleBody& body) { return body.ScorePair(context, first, second); });
}

bool CRuleFunction::Test(CCalligraphAnalyzerContext& context) const {
    return Run(FunctionShape::Predicate, [&](const IRuleBody& body) { return body.Test(context); });
}

CFixedNumber CRuleFunction::Measure(CCalligraphAnalyzerContext& context) const {
    return Run(FunctionShape::Measure, [&](const IRuleBody& body) { return body.Measure(context); });
}

}  // namespace Draveth
