/*
 * Decides which faults a guarded call takes, and turns a fault into an exception with a readable
 * message. The filter looks at the code alone; throwing formats the whole record, with its own
 * sentence for an access violation and a table of texts for the other codes. The messages are
 * ordinary strings, so building one may allocate memory.
 */
#include "engine/module/SehException.h"

#include <cinttypes>
#include <span>

#include "platform/corvix/Text.h"

namespace Draveth {
namespace {

struct CSehName {
    SehCode code;
    const char* text;
};

// Searched from the front by code. It also holds codes that the filter turns down, such as the
// breakpoint, because formatting does not ask the filter.
constexpr CSehName SehNames[] = {
    {SehCode::GuardPage,
     "Guard page exception. A page of memory that marks the end of a data structure, such as a stack or an array, has "
     "been accessed."},
    {SehCode::Misalignment, "Alignment fault. A datatype misalignment was detected in a load or store instruction."},
    {SehCode::Breakpoint, "Breakpoint. A hard-coded breakpoint has been reached."},
    {SehCode::SingleStep, "Single step. A single step or trace operation has just been completed."},
    {SehCode::AccessViolation, "Access violation. The instruction referenced memory that could not be accessed."},
    {SehCode::InPageError,
     "In-page error. The instruction referenced memory but required data were not placed into memory because of an I/O "
     "error."},
    {SehCode::InvalidHandle, "An invalid handle was specified."},
    {SehCode::NoMemory,
     "Not enough memory. Not enough virtual memory or paging file quota is available to complete the specified "
     "operation."},
    {SehCode::IllegalInstruction, "Illegal instruction. An attempt was made to execute an illegal instruction."},
    {SehCode::Noncontinuable, "Noncontinuable exception. Windows cannot continue from this exception."},
    {SehCode::InvalidDisposition, "An invalid exception disposition was returned by an exception handler."},
    {SehCode::ArrayBoundsExceeded, "Array bounds exceeded."},
    {SehCode::FloatDenormalOperand, "Floating-point denormal operand."},
    {SehCode::FloatDivideByZero, "Floating-point division by zero."},
    {SehCode::FloatInexactResult, "Floating-point inexact result."},
    {SehCode::FloatInvalidOperation, "Floating-point invalid operation."},
    {SehCode::FloatOverflow, "Floating-point overflow."},
    {SehCode::FloatStackCheck, "Floating-point stack check."},
    {SehCode::FloatUnderflow, "Floating-point underflow."},
    {SehCode::IntegerDivideByZero, "Integer division by zero."},
    {SehCode::IntegerOverflow, "Integer overflow."},
    {SehCode::PrivilegedInstruction, "Privileged instruction."},
    {SehCode::StackOverflow, "Stack overflow. A new guard page for the stack cannot be created."},
    {SehCode::CppException, "Microsoft C++ exception."},
};

// Both severity bits set. A breakpoint, 0x80000003, masks to 0x80000000 and is no error; an access
// violation, 0xC0000005, masks to 0xC0000000 and is one.
constexpr uint32_t ErrorSeverity = 0xC0000000;

std::string Describe(SehCode code) {
    for (const CSehName& name : SehNames)
        if (name.code == code)
            return name.text;
    return Cvx::Format("Unknown exception 0x%08X.", static_cast<unsigned>(code));
}

// Pads to eight digits but never cuts: 0x1000 is written 0x00001000, and a longer 64-bit address
// is written whole.
std::string FormatAddress(uintptr_t address) {
    return Cvx::Format("0x%08" PRIXPTR, address);
}

}  // namespace

// The C++ exception code, 0xE06D7363, also has both severity bits set, so it must be excluded by
// name; otherwise a thrown C++ exception would be taken for a fault.
bool SehFilter(const CSehRecord& record) {
    return record.code != SehCode::CppException &&
           (static_cast<uint32_t>(record.code) & ErrorSeverity) == ErrorSeverity;
}

// An access violation recorded with fewer than two parameters falls through to the general text,
// so the special sentence never reads parameters that were not given.
std::string FormatSehMessage(const CSehRecord& record) {
    if (record.code == SehCode::AccessViolation && record.parameterCount >= 2)
        return Cvx::Format(
            "Access violation. The instruction at %s referenced memory at %s.The memory could not be %s.",
            FormatAddress(record.instruction).c_str(), FormatAddress(record.parameters[1]).c_str(),
            record.parameters[0] != 0 ? "written" : "read");

    std::string text = Describe(record.code) + "\nException address: " + FormatAddress(record.instruction);
    if (record.parameterCount > 0)
        text += "\n\nException has following parameters:";
    // The count must not exceed the 15 places of the array, for `first` checks nothing in an
    // ordinary build.
    for (uintptr_t parameter : std::span(record.parameters).first(record.parameterCount))
        text += "\n\t" + FormatAddress(parameter);
    return text;
}

void ThrowSehException(const CSehRecord& record) {
    throw CSehException(FormatSehMessage(record));
}

}  // namespace Draveth
