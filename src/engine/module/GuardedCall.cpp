/*
 * Runs a function so that a processor fault inside it can come out as a C++ exception. GuardedCall
 * sets a landing point for the thread and starts the body; on a fault OnFault fills in `lastFault`
 * and jumps back, and the exception is thrown only then, in ordinary code outside the handler.
 * Faults that are not converted go on to the handlers the host had before.
 */
#include "engine/module/GuardedCall.h"

#include <setjmp.h>
#include <signal.h>
#include <ucontext.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <memory>
#include <optional>

#include "engine/module/SehException.h"
#include "platform/corvix/ScopeExit.h"

namespace Draveth {
namespace {

#ifdef DRAVETH_SANITIZE
constexpr bool ConvertsFaults = false;
#else
constexpr bool ConvertsFaults = true;
#endif

constexpr std::array FaultSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr size_t HandlerStackSize = 64 * 1024;
/// A bad access this near to the stack pointer is the stack running out.
constexpr uintptr_t StackOverflowReach = 64 * 1024;

std::array<struct sigaction, FaultSignals.size()> hostActions;
// Null while no guarded call runs on this thread: OnFault then leaves the fault to the host, and
// GuardedCall knows that it is the outermost.
thread_local sigjmp_buf* landing = nullptr;
thread_local CSehRecord lastFault;

/// What the processor was doing. Zero where the platform does not tell.
struct CProcessorState {
    uintptr_t instruction = 0;
    uintptr_t stackPointer = 0;
    bool wasWriting = false;
};

CProcessorState ReadProcessorState([[maybe_unused]] const ucontext_t& context) {
#if defined(__linux__) && defined(__x86_64__)
    constexpr greg_t WriteAccess = 2;
    const greg_t* registers = context.uc_mcontext.gregs;
    return {static_cast<uintptr_t>(registers[REG_RIP]), static_cast<uintptr_t>(registers[REG_RSP]),
            (registers[REG_ERR] & WriteAccess) != 0};
#elif defined(__linux__) && defined(__aarch64__)
    return {context.uc_mcontext.pc, context.uc_mcontext.sp};
#else
    return {};
#endif
}

SehCode ArithmeticFaultCode(int reason) {
    switch (reason) {
        case FPE_INTDIV:
            return SehCode::IntegerDivideByZero;
        case FPE_INTOVF:
            return SehCode::IntegerOverflow;
        case FPE_FLTDIV:
            return SehCode::FloatDivideByZero;
        case FPE_FLTOVF:
            return SehCode::FloatOverflow;
        case FPE_FLTUND:
            return SehCode::FloatUnderflow;
        case FPE_FLTRES:
            return SehCode::FloatInexactResult;
        case FPE_FLTSUB:
            return SehCode::ArrayBoundsExceeded;
        default:
            return SehCode::FloatInvalidOperation;
    }
}

CSehRecord DescribeFault(const siginfo_t& info, const CProcessorState& processor) {
    const auto address = reinterpret_cast<uintptr_t>(info.si_addr);
    const auto memoryFault = [&](SehCode code) {
        return CSehRecord{code, processor.instruction, 2, {processor.wasWriting, address}};
    };
    switch (info.si_signo) {
        case SIGFPE:
            return {ArithmeticFaultCode(info.si_code), processor.instruction};
        case SIGILL:
            return {info.si_code == ILL_PRVOPC ? SehCode::PrivilegedInstruction : SehCode::IllegalInstruction,
                    processor.instruction};
        case SIGBUS:
            return memoryFault(info.si_code == BUS_ADRALN ? SehCode::Misalignment : SehCode::InPageError);
        default:
            // The unsigned sum wraps, so one comparison tests both sides. With the stack pointer
            // at 0x100000, address 0xFFF00 gives 0xFF00, which is under 0x20000 and counts as
            // overflow, while 0xE0000 wraps to a huge number. A zero stack pointer means unknown,
            // and the test is skipped.
            if (processor.stackPointer != 0 &&
                address - processor.stackPointer + StackOverflowReach < 2 * StackOverflowReach)
                return {SehCode::StackOverflow, processor.instruction};
            return memoryFault(SehCode::AccessViolation);
    }
}

void PassToHost(int signal, siginfo_t* info, void* context) {
    const struct sigaction& host = hostActions[std::ranges::find(FaultSignals, signal) - FaultSignals.begin()];
    // These two are no functions to call, so the host's setting is put back and the signal raised
    // again. It is blocked while this handler runs and takes effect on return.
    if (host.sa_handler == SIG_DFL || host.sa_handler == SIG_IGN) {
        sigaction(signal, &host, nullptr);
        raise(signal);
    } else if ((host.sa_flags & SA_SIGINFO) != 0) {
        host.sa_sigaction(signal, info, context);
    } else {
        host.sa_handler(signal);
    }
}

void OnFault(int signal, siginfo_t* info, void* context) {
    // Codes of zero or less mark signals sent by kill, raise and the like; no instruction failed,
    // so they are the host's.
    const bool wasSentByProcess = info->si_code <= 0;
    if (landing != nullptr && !wasSentByProcess) {
        lastFault = DescribeFault(*info, ReadProcessorState(*static_cast<ucontext_t*>(context)));
        if (SehFilter(lastFault))
            siglongjmp(*landing, 1);
    }
    PassToHost(signal, info, context);
}

/// Puts our handlers in place of the host's, on a stack of their own so that they can report an overflow.
class CFaultHandlers {
public:
    CFaultHandlers() {
        const stack_t stack{.ss_sp = memory.get(), .ss_size = HandlerStackSize};
        sigaltstack(&stack, &hostStack);
        struct sigaction action {};
        action.sa_sigaction = OnFault;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        for (size_t i = 0; i < FaultSignals.size(); i++)
            sigaction(FaultSignals[i], &action, &hostActions[i]);
    }
    // The handlers go before the stack they run on, and `memory` is freed only after this body,
    // when the thread has its former stack back.
    ~CFaultHandlers() {
        for (size_t i = 0; i < FaultSignals.size(); i++)
            sigaction(FaultSignals[i], &hostActions[i], nullptr);
        sigaltstack(&hostStack, nullptr);
    }

private:
    std::unique_ptr<char[]> memory = std::make_unique_for_overwrite<char[]>(HandlerStackSize);
    stack_t hostStack{};
};

/// False after a fault. It owns nothing, as the jump makes its locals unreliable.
[[gnu::noinline]] bool RunUntilFault(const std::function<void()>& body, sigjmp_buf& target) {
    // Returns 0 when first called and 1 when OnFault jumps here. The second argument saves the
    // signal mask: the signal is blocked during its handler, and without the restored mask it
    // would stay blocked after the jump, so the next such fault would end the process.
    if (sigsetjmp(target, 1) != 0)
        return false;
    body();
    return true;
}

}  // namespace

void GuardedCall(const std::function<void()>& body) {
    if (!ConvertsFaults)
        return body();

    // A nested call must not install handlers again: it would save OnFault as the host's action,
    // and PassToHost would then call it without end.
    std::optional<CFaultHandlers> handlers;
    if (landing == nullptr)
        handlers.emplace();
    sigjmp_buf target;
    const Cvx::CScopedValue innermost(landing, &target);
    if (!RunUntilFault(body, target)) {
        // The flags raised by floating-point operations are sticky, and later code that tests them
        // would see those left by the body.
        std::feclearexcept(FE_ALL_EXCEPT);
        ThrowSehException(lastFault);
    }
}

}  // namespace Draveth
