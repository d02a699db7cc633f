#include "Codes.h"
#include "InterpreterFixture.h"
#include "platform/corvix/Random.h"
#include "shape/RuleTemporaries.h"

namespace Draveth::Testing {
namespace {

using namespace Codes;
using Qel::Type;

/// The function that a test runs first: it gets the context, as rules do.
Qel::CQelFunction Main(const Qel::CQelCodeBuilder& code) {
    return {u"main", {Type::Context}, Type::Boolean, code.Words()};
}

class ControlFlowTest : public CInterpreterFixture {
protected:
    /// Runs function 0 of the program and gives its stack's integers from variable 1 on.
    std::vector<int32_t> Run(const Qel::CQelCode& code, OperationLibraryId library = OperationLibraryId::First) {
        Qel::CQelProgramState state;
        state.library = &Interp::OperationLibrary(library);
        state.tracer = &tracer;
        Qel::EnterFunction(nullptr, state, code, 0);
        Interp::PushVariable(state.variables, &context);
        Qel::Run(state);
        std::vector<int32_t> values;
        for (int i = 1; i < state.variables.Count(); ++i)
            values.push_back(Interp::VariableAt<int32_t>(state, i).Get());
        return values;
    }
};

// sum := 0; i := 1; while i <= 5 { next := sum + i; sum := next; i := i + 1 }, with the loop's variable dropped each
// time round.
Qel::CQelCodeBuilder LoopCode() {
    Qel::CQelCodeBuilder code;
    code << Statement::DeclareInteger << Statement::AssignInteger << Integer::Literal << 0 << 1;
    code << Statement::DeclareInteger << Statement::AssignInteger << Integer::Literal << 1 << 2;
    const uint32_t loop = code.Offset();
    const uint32_t exit = code.JumpIfFalse();
    code << Boolean::Not << Boolean::IntegerLess << Integer::Literal << 5 << Integer::Read << 2;
    code << Statement::DeclareInteger;
    code << Statement::AssignInteger << Integer::Add << Integer::Read << 1 << Integer::Read << 2 << 3;
    code << Statement::AssignInteger << Integer::Read << 3 << 1;
    code << Statement::AssignInteger << Integer::Add << Integer::Read << 2 << Integer::Literal << 1 << 2;
    code.PopTo(3).JumpTo(loop);
    code.Land(exit);
    code.Return();
    code << Statement::DeclareInteger;  // never reached
    return code;
}

TEST_F(ControlFlowTest, LoopsCutTheStackBackEachTimeRound) {
    EXPECT_EQ(Run(Program({Main(LoopCode())})), (std::vector<int32_t>{15, 6}));
}

std::vector<Qel::CQelFunction> CallingProgram() {
    // main: result := add(3, 4) + add(10, 20); add(1, 1) as a statement.
    Qel::CQelCodeBuilder main;
    main << Statement::DeclareInteger << Statement::AssignInteger << Integer::Add;
    main << Integer::Call << 0 << 1 << Integer::Literal << 3 << Integer::Literal << 4;
    main << Integer::Call << 0 << 1 << Integer::Literal << 10 << Integer::Literal << 20 << 1;
    main << Statement::Call << 0 << 1 << Integer::Literal << 1 << Integer::Literal << 1;
    // add(a, b): declares its result and assigns a + b; the caller's variables are not its.
    Qel::CQelCodeBuilder add;
    add << Statement::DeclareInteger << Statement::AssignInteger << Integer::Add << Integer::Read << 0 << Integer::Read
        << 1 << 2;
    return {Main(main), {u"add", {Type::Integer, Type::Integer}, Type::Integer, add.Words()}};
}

TEST_F(ControlFlowTest, CallsBindArgumentsAndReturnTheFirstVariableAboveThem) {
    const Qel::CQelCode& code = Program(CallingProgram());
    for (const auto library : {OperationLibraryId::First, OperationLibraryId::Second})
        EXPECT_EQ(Run(code, library), (std::vector<int32_t>{37}));
}

TEST_F(ControlFlowTest, BrokenCallsEndTheRun) {
    Qel::CQelCodeBuilder noResult;
    noResult << Statement::Nothing;
    Qel::CQelCodeBuilder recursive;
    recursive << Statement::Call << 0 << 2;
    // Each call sits under as many operands as one function may nest, so that both limits are reached at once.
    Qel::CQelCodeBuilder deepRecursive;
    deepRecursive << Statement::EvaluateInteger;
    for (int i = 0; i < Qel::MaxExpressionDepth - 2; ++i)
        deepRecursive << Integer::Negate;
    deepRecursive << Integer::Call << 0 << 3;
    struct CCase {
        const char* name;
        std::vector<uint32_t> main;
    };
    const CCase cases[] = {
        {"a function that leaves no result", {Statement::EvaluateInteger, Integer::Call, 0, 1}},
        {"endless recursion", {Statement::Call, 0, 2}},
        {"an unknown procedure", {Statement::Call, 5, 1}},
        {"an unknown function", {Statement::Call, 0, 9}},
        {"endless recursion under deep operands", {Statement::Call, 0, 3}},
    };
    for (const CCase& test : cases) {
        Qel::CQelCodeBuilder main;
        for (const uint32_t word : test.main)
            main << word;
        const Qel::CQelCode& code = Program({Main(main),
                                             {u"none", {}, Type::Integer, noResult.Words()},
                                             {u"again", {}, Type::Boolean, recursive.Words()},
                                             {u"deep", {}, Type::Integer, deepRecursive.Words()}});
        EXPECT_THROW(Run(code), Qel::CQelCodeError) << test.name;
    }
    // As a statement the same function is fine.
    Qel::CQelCodeBuilder main;
    main << Statement::Call << 0 << 1;
    EXPECT_NO_THROW(Run(Program({Main(main), {u"none", {}, Type::Integer, noResult.Words()}})));
}

// Broken code must end the rule with an error, whatever the damage, and leave nothing behind.
TEST_F(ControlFlowTest, MutatedProgramsFailCleanly) {
    Cvx::CRandom random(7);
    const std::vector<Qel::CQelFunction> originals[] = {{Main(LoopCode())}, CallingProgram()};
    int failures = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<Qel::CQelFunction> functions = originals[round % 2];
        for (int change = random.Between(1, 3); change > 0; --change) {
            std::vector<uint32_t>& words = functions[random.Between(0, std::ssize(functions) - 1)].code;
            const int at = random.Between(0, std::ssize(words) - 1);
            if (random.Chance(0.1))
                words.resize(at + 1);
            else
                words[at] = random.Chance(0.8) ? random.Between(0, 160) : static_cast<uint32_t>(random.Next());
        }
        try {
            const CRuleRunScope running;
            Run(Program(std::move(functions)));
        } catch (const Cvx::CException&) {
            ++failures;
        }
        ASSERT_EQ(CRuleRunScope::Nesting(), 0);
    }
    EXPECT_GT(failures, 1000);
}

}  // namespace
}  // namespace Draveth::Testing
