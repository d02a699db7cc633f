#pragma once

#include <draveth/WindowHandle.h>

#include "platform/corvix/Object.h"

#include <cstdint>
#include <string_view>

namespace Draveth {

inline constexpr std::string_view UserPatternClassName = "UserPattern";

/// An object with a word of yes-or-no attributes.
class IBinaryAttributes : public virtual Cvx::IObject {
public:
    virtual uint32_t GetAttributes() const { return attributes; }
    /// Clears the bits of `mask`, then sets those of `value`.
    virtual bool SetAttributes(uint32_t mask, uint32_t value) {
        attributes = (attributes & ~mask) | value;
        return true;
    }

private:
    uint32_t attributes = 0;
};

/// A set of user-trained patterns. Serialize reads and writes it in the form of a user-patterns file.
class IUserPattern : public IBinaryAttributes {
public:
    static constexpr uint32_t ModifiedAttribute = 0x1;

    /// Whether the set differs from its file. Reading a file of an older format counts as a change.
    bool IsModified() const { return (GetAttributes() & ModifiedAttribute) != 0; }
    void SetModified(bool modified) { SetAttributes(ModifiedAttribute, modified ? ModifiedAttribute : 0); }
    /// Whether the file that the set was read from holds damaged records that the set lacks, which a save over it
    /// would lose. Asked apart from the attributes, which tell whether the set is modified and nothing else: a set
    /// that lost records is modified too, and only this tells its owner to ask before writing over the file.
    virtual bool HasLostRecords() const = 0;
    /// After a save over the file, which no longer holds them.
    virtual void ForgetLostRecords() = 0;

    /// Runs the pattern editor, which shows letters in the given font. Answers whether the user accepted the changes;
    /// otherwise they are undone. Throws in a program without the dialog library.
    virtual bool Edit(WindowHandle parentWindow, std::string_view fontName, int fontSize) = 0;
};

}  // namespace Draveth
