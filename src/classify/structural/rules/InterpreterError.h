#pragma once

#include <exception>
#include <optional>
#include <string>

#include "classify/patterns/PatternId.h"
#include "platform/corvix/Errors.h"
#include "platform/qel/Assembly.h"

namespace Qel {
struct CQelProgramState;
}  // namespace Qel

namespace Draveth {

/// A rule program is broken, or does not fit the data trained on it. Its text is the interpreter's alone; it keeps the
/// program, and the place where the run stopped as its code tells it, so that whoever catches it can tell which one
/// and where, also after the run's state is gone.
class CInterpreterError : public Cvx::CException {
public:
    /// The interpreter's report of a run it could not go on with; `libraryText` is what the interpreter said.
    CInterpreterError(std::string_view libraryText, const Qel::CQelProgramState& state);
    /// A program that ran to its end but does not fit the differential pattern of `ids`: raised in place of
    /// `caught`, the check that failed, which it keeps, and whose text it takes. Call it while `caught` is being
    /// handled.
    CInterpreterError(const Cvx::CException& caught, const Qel::CQelCode& code, CPatternIdPair ids);

    const Qel::CQelCode& Code() const { return *code; }
    /// Where the run stopped, as its code counts it (CQelCode::ErrorPosition); nothing for a program that ran to its
    /// end.
    const std::optional<int64_t>& Position() const { return position; }
    /// The state of the run where it stopped (CQelCode::FillStateText): the function, the offset in it and the
    /// variables. Empty for a program that ran to its end.
    const std::u16string& StateText() const { return stateText; }
    /// The exception that this one replaces, if any.
    const std::exception_ptr& Caught() const { return caught; }
    /// The pattern whose program did not fit it; empty for a run that the interpreter stopped.
    CPatternIdPair Ids() const { return ids; }

private:
    Cvx::CPtr<const Qel::CQelAssembly> assembly;  ///< which holds the code
    const Qel::CQelCode* code;
    std::optional<int64_t> position;
    std::u16string stateText;
    std::exception_ptr caught;
    CPatternIdPair ids;

    CInterpreterError(std::string_view cause, const Qel::CQelCode& code);
};

}  // namespace Draveth
