#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classify/structural/rules/RuleContext.h"
#include "interpreter/Library.h"
#include "interpreter/OperationTable.h"
#include "interpreter/ValueText.h"
#include "interpreter/Variables.h"
#include "platform/qel/Assembly.h"
#include "platform/qel/CodeBuilder.h"
#include "platform/qel/ProgramRun.h"

namespace Draveth::Testing {

/// Hears everything a run reports.
struct CRecordingTracer final : Qel::IQelDebuggerCallback {
    std::u16string reports;
    bool silent = false;
    mutable int silenceAsked = 0;

    bool IsSilent() const override {
        ++silenceAsked;
        return silent;
    }
    void BeginBlock(const Qel::CQelProgramState&) override {}
    void EndBlock(const Qel::CQelProgramState&) override {}
    void Step(const Qel::CQelProgramState&) override {}
    void Report(const Qel::CQelProgramState&, std::u16string_view text) override { reports += text; }
    [[noreturn]] void RaiseError(const Qel::CQelProgramState&, std::string_view error) override {
        throw Qel::CQelCodeError(std::string(error));
    }
};

/// Programs made of hand-written functions, and the values a rule could meet: an image of a block, its context.
class CInterpreterFixture : public testing::Test {
protected:
    Cvx::CPtr<CRecognizerImage> image;
    CCalligraphAnalyzerContext context;
    CRecordingTracer tracer;

    CInterpreterFixture();

    /// One program whose functions have these parameters and code; it may call itself as procedure 0.
    const Qel::CQelCode& Program(std::vector<Qel::CQelFunction> functions);

    /// A state that runs `words` as a function of the given program, with the context as variable 0.
    void Start(Qel::CQelProgramState& state, const std::vector<uint32_t>& words,
               OperationLibraryId library = OperationLibraryId::First);

    /// The value of one expression, which must take all of `words`.
    template <Qel::Type T>
    Interp::Value<T> Evaluate(const std::vector<uint32_t>& words) {
        Qel::CQelProgramState state;
        Start(state, words);
        Interp::Value<T> value = Interp::Evaluate<T>(state);
        EXPECT_EQ(state.codeOffset, words.size() * 4) << "code left over or overrun";
        return value;
    }

    template <Qel::Type T>
    std::u16string Text(const std::vector<uint32_t>& words) {
        return Interp::ValueText(Evaluate<T>(words));
    }

private:
    /// Counted, as a rule file's is: an error of a run holds on to its program.
    Cvx::CPtr<Qel::CQelAssembly> assembly = Cvx::MakeObject<Qel::CQelAssembly>();
    std::vector<uint32_t> scratch;
};

}  // namespace Draveth::Testing
