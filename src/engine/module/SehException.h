#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/corvix/Errors.h"

namespace Draveth {

/// Hardware and system faults by their structured-exception codes. The two top bits are the severity.
enum class SehCode : uint32_t {
    GuardPage = 0x80000001,
    Misalignment = 0x80000002,
    Breakpoint = 0x80000003,
    SingleStep = 0x80000004,
    AccessViolation = 0xC0000005,
    InPageError = 0xC0000006,
    InvalidHandle = 0xC0000008,
    NoMemory = 0xC0000017,
    IllegalInstruction = 0xC000001D,
    Noncontinuable = 0xC0000025,
    InvalidDisposition = 0xC0000026,
    ArrayBoundsExceeded = 0xC000008C,
    FloatDenormalOperand = 0xC000008D,
    FloatDivideByZero = 0xC000008E,
    FloatInexactResult = 0xC000008F,
    FloatInvalidOperation = 0xC0000090,
    FloatOverflow = 0xC0000091,
    FloatStackCheck = 0xC0000092,
    FloatUnderflow = 0xC0000093,
    IntegerDivideByZero = 0xC0000094,
    IntegerOverflow = 0xC0000095,
    PrivilegedInstruction = 0xC0000096,
    StackOverflow = 0xC00000FD,
    CppException = 0xE06D7363,
};

/// What is known of a fault. An access violation has two parameters: whether it was a write, and the address.
struct CSehRecord {
    SehCode code{};
    uintptr_t instruction = 0;
    size_t parameterCount = 0;
    std::array<uintptr_t, 15> parameters{};
};

/// A hardware fault on its way to the client.
class CSehException : public Cvx::CException {
public:
    using CException::CException;
};

/// Whether a guarded call takes the fault. Breakpoints, C++ exceptions and all that is less than an error pass.
bool SehFilter(const CSehRecord& record);
std::string FormatSehMessage(const CSehRecord& record);
[[noreturn]] void ThrowSehException(const CSehRecord& record);

}  // namespace Draveth
