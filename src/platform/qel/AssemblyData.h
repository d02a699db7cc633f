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

struct CQelFunction {
    std::u16string name;
    std::vector<Type> parameters;
    Type result = Type::Boolean;
    std::vector<uint32_t> code;  ///< empty when the function exists only in native form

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
    void Write(Cvx::CArchive& archive) const;

    /// A code reference is the index of a program.
    int ReadCodeReference(Cvx::CArchive& archive) const;
    void WriteCodeReference(Cvx::CArchive& archive, int program) const;

    bool operator==(const CQelAssemblyData&) const = default;
};

}  // namespace Qel
