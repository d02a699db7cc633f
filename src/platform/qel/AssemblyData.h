#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/qel/QelType.h"

namespace Cvx {
class CArchive;
}

// Rule programs as they are stored.

namespace Qel {

/// A statement of a function: the byte offset in the function's code at which its words start, and the characters of
/// the program's source that it was compiled from, `end` past the last.
struct CQelStatement {
    uint32_t codeOffset = 0;
    int32_t start = 0;
    int32_t end = 0;

    bool operator==(const CQelStatement&) const = default;
};

struct CQelFunction {
    std::u16string name;
    std::vector<Type> parameters;
    Type result = Type::Boolean;
    std::vector<uint32_t> code;  ///< empty when the function exists only in native form
    /// In the order of their code; none for a program without source.
    std::vector<CQelStatement> statements;

    /// A function without code whose parameters and result are those of a shape.
    static CQelFunction OfShape(FunctionShape shape, std::u16string name = {});
    FunctionShape Shape() const;

    bool operator==(const CQelFunction&) const = default;
};

/// Where the first function of a program lies among the compiled rules; its other functions follow it.
struct CQelNativeBinding {
    uint32_t moduleId = 0;
    uint32_t entrySlot = 0;

    bool operator==(const CQelNativeBinding&) const = default;
};

struct CQelProgram {
    std::u16string name;  ///< may be empty
    std::optional<CQelNativeBinding> binding;
    std::vector<CQelFunction> functions;
    std::vector<int32_t> procedures;  ///< the programs that its code calls, by their index in the assembly
    /// The text the program was compiled from, which its statements point into. A rules file stores programs as code
    /// alone, so a program read from one has none.
    std::u16string source;

    /// A program that is one compiled function.
    static CQelProgram Native(std::u16string name, CQelNativeBinding binding, FunctionShape shape,
                              std::u16string functionName = {});

    bool operator==(const CQelProgram&) const = default;
};

/// All programs of one rule file.
struct CQelAssemblyData {
    /// Files that hold data trained on these programs carry the same word.
    uint32_t compatibilityWord = 0;
    std::vector<CQelProgram> programs;

    /// Bad counts, types and references raise the archive's damage error.
    void Read(Cvx::CArchive& archive);
    /// Writes the programs without their source and statements, which the file does not keep.
    void Write(Cvx::CArchive& archive) const;

    /// A code reference is the index of a program.
    int ReadCodeReference(Cvx::CArchive& archive) const;
    void WriteCodeReference(Cvx::CArchive& archive, int program) const;

    bool operator==(const CQelAssemblyData&) const = default;
};

}  // namespace Qel
