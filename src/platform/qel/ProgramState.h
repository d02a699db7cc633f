#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/corvix/Errors.h"
#include "platform/corvix/FastArray.h"
#include "platform/corvix/Object.h"

// The state of one interpreted run, as far as hosts and tracers see it.

namespace Qel {

class CQelCode;
struct CQelOperationLibrary;
struct CQelProgramState;

/// A copy of a variable's value, for looking at from outside the run.
class IQelVariableWrapper : public virtual Cvx::IObject {
public:
    virtual std::u16string ValueText() const = 0;
    /// Belongs to the interpreter, which fixes no meaning for its five words; a host's wrapper takes them and does
    /// nothing.
    virtual void Reserved(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) = 0;
};

class CQelInterpreterVariableBase {
public:
    virtual ~CQelInterpreterVariableBase() = default;
    virtual Cvx::CPtr<IQelVariableWrapper> MakeWrapper() const = 0;
    /// Where the value lies, for a reader that knows its kind or only wants it read. A variable that was declared and
    /// never assigned has no value to give.
    virtual const void* ValuePtr() const = 0;

    /// Tells the kinds of value apart: variables of one kind have the same tag.
    const void* Kind() const { return kind; }

protected:
    CQelInterpreterVariableBase() = default;
    explicit CQelInterpreterVariableBase(const void* kind) : kind(kind) {}

private:
    const void* kind = nullptr;
};

/// Owns the variables of a run, which the code addresses by position. The youngest is destroyed first. The first 32
/// are held in the stack itself; past them the array grows by half its size, 32 at least, or to what is asked.
class CQelInterpreterStack {
public:
    static constexpr int InlineRoom = 32;

    CQelInterpreterStack() = default;
    CQelInterpreterStack(const CQelInterpreterStack&) = delete;
    CQelInterpreterStack& operator=(const CQelInterpreterStack&) = delete;
    ~CQelInterpreterStack() {
        PopTo(0);
        if (data != room.data())
            delete[] data;
    }

    int Count() const { return count; }
    int Capacity() const { return capacity; }
    CQelInterpreterVariableBase* At(int position) const {
        CVX_ASSERT(position >= 0 && position < count);
        return data[position];
    }
    void Push(std::unique_ptr<CQelInterpreterVariableBase> variable) {
        const int position = count;
        SetSize(count + 1);
        data[position] = variable.release();
    }
    /// Gives the array room for exactly `wanted` variables, or the inline room when that is enough, and moves the
    /// variables there. The room must hold those already pushed. The state offers it to whoever owns a run, beside
    /// pushing and cutting back; growth by pushes never returns the array to the inline room, only this request does.
    void Reserve(int wanted) {
        CVX_ASSERT(wanted >= count);
        if (wanted <= InlineRoom)
            MoveTo(room.data(), InlineRoom);
        else if (data == room.data() || wanted != capacity)
            MoveTo(new CQelInterpreterVariableBase*[wanted], wanted);
    }
    /// Makes the count `size`, growing the array when it is too small. Positions above a lowered count are left to the
    /// caller, who destroys those variables first; positions above a raised one hold no variable.
    void SetSize(int size) {
        CVX_ASSERT(size >= 0);
        if (size > capacity) {
            const int step = capacity / 2 < 33 ? 32 : capacity / 2;
            const int grown = capacity + std::max(size - capacity, step);
            MoveTo(new CQelInterpreterVariableBase*[grown], grown);
        }
        std::fill(data + std::min(count, size), data + size, nullptr);
        count = size;
    }
    void PopTo(int size) {
        CVX_ASSERT(size >= 0 && size <= count);
        while (count > size) {
            --count;
            delete std::exchange(data[count], nullptr);
        }
    }

private:
    std::array<CQelInterpreterVariableBase*, InlineRoom> room{};
    CQelInterpreterVariableBase** data = room.data();
    int count = 0;
    int capacity = InlineRoom;

    /// Copies the variables to `array`, which has `arrayCapacity` places, and frees a heap array left behind.
    void MoveTo(CQelInterpreterVariableBase** array, int arrayCapacity) {
        if (array != data) {
            std::copy_n(data, count, array);
            if (data != room.data())
                delete[] data;
            data = array;
        }
        capacity = arrayCapacity;
    }
};

/// Hears how a run goes. The four reports are made only to a tracer that is not silent.
class IQelDebuggerCallback {
public:
    virtual bool IsSilent() const = 0;
    virtual void BeginBlock(const CQelProgramState& state) = 0;
    virtual void EndBlock(const CQelProgramState& state) = 0;
    virtual void Step(const CQelProgramState& state) = 0;
    virtual void Report(const CQelProgramState& state, std::u16string_view text) = 0;
    /// Ends the run by throwing.
    virtual void RaiseError(const CQelProgramState& state, std::string_view error) = 0;

protected:
    ~IQelDebuggerCallback() = default;
};

struct CQelProgramState {
    const CQelOperationLibrary* library = nullptr;  ///< whose tables the code words index
    const CQelCode* code = nullptr;
    int function = 0;
    IQelDebuggerCallback* tracer = nullptr;
    CQelInterpreterStack variables;
    std::span<const uint32_t> words;  ///< of the running function
    uint32_t codeOffset = 0;          ///< in bytes
    int depth = 0;                    ///< of calls of one function from another; the host's run is 0
    int expressionDepth = 0;          ///< of operands within operands
    int64_t ownSteps = 0;
    int64_t* steps = &ownSteps;  ///< statements run so far by the host's run, all calls included
    /// The interpreter's own working stack; no operation of the host touches it. Empty at the start of every run.
    Cvx::CFastArray<uint32_t, 16> secondStack;

    /// Programs store no names, so they are made up: "arg0" for a parameter, "var3" for a local variable.
    std::u16string VariableName(int position) const;
};

/// The next word of the running function's code. Reading past its end is a code error.
uint32_t ReadCodeWord(CQelProgramState& state);
/// Moves to a byte offset in the running function's code: a word boundary, at most the end.
void SetCodeOffset(CQelProgramState& state, int64_t offset);

/// Code that no compiler makes: an index or offset outside its table, a variable of another type. Ends the run through
/// the tracer, or with a CQelCodeError when there is none.
[[noreturn]] void RaiseCodeError(const CQelProgramState& state, std::string_view what);

class CQelCodeError : public Cvx::CException {
public:
    using CException::CException;
};

}  // namespace Qel
