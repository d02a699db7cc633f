#pragma once

#include "platform/qel/ProgramState.h"

namespace Draveth {

/// The tracer of every interpreted rule. It wants no reports, and turns an error of the run into a CInterpreterError.
class CInterpretationLog final : public Qel::IQelDebuggerCallback {
public:
    static CInterpretationLog& Instance();

    bool IsSilent() const override { return true; }
    void BeginBlock(const Qel::CQelProgramState&) override { CVX_FAIL(); }
    void EndBlock(const Qel::CQelProgramState&) override { CVX_FAIL(); }
    void Step(const Qel::CQelProgramState&) override { CVX_FAIL(); }
    void Report(const Qel::CQelProgramState&, std::u16string_view) override { CVX_FAIL(); }
    [[noreturn]] void RaiseError(const Qel::CQelProgramState& state, std::string_view error) override;
};

}  // namespace Draveth
