/*
 * Reads and writes the programs of an assembly as an archive, and derives the shape of a function
 * from its types. Each reader takes the fields in the order in which its writer puts them, so the
 * two must change together. References between programs are stored as indexes and checked once the
 * whole list is known. The signature table serves both directions, from a shape to its types and
 * back.
 */
#include "platform/qel/AssemblyData.h"

#include <algorithm>
#include <array>

#include "platform/corvix/Archive.h"

namespace Qel {

namespace {

constexpr int FormatVersion = 1;

struct CSignature {
    FunctionShape shape;
    // Has room for the longest list; only the first parameterCount entries count.
    std::array<Type, 3> parameterRoom;
    size_t parameterCount;
    Type result;
    Type alikeResult;  ///< another type with the same values

    std::span<const Type> Parameters() const { return {parameterRoom.data(), parameterCount}; }
};

// The first matching row wins, so no two rows may accept the same types. Predicate and Measure
// both take just a context and differ only in their results: Boolean or RuleResult against Number
// or Length.
constexpr CSignature Signatures[] = {
    {FunctionShape::FirstLevel,
     {Type::Context, Type::Decision, Type::RejectDecision},
     3,
     Type::RuleResult,
     Type::Boolean},
    {FunctionShape::Differential,
     {Type::Context, Type::FeaturePair, Type::FeatureOutput},
     3,
     Type::RuleResult,
     Type::Boolean},
    {FunctionShape::PairScore, {Type::Image, Type::Image, Type::Context}, 3, Type::Number, Type::Length},
    {FunctionShape::Predicate, {Type::Context}, 1, Type::Boolean, Type::RuleResult},
    {FunctionShape::Measure, {Type::Context}, 1, Type::Number, Type::Length},
};

template <class Item, class ReadItem>
std::vector<Item> ReadList(Cvx::CArchive& archive, size_t leastItemSize, ReadItem readItem) {
    // The count goes through CheckCount before the vector is made, so a bad count is met before
    // memory is taken for it.
    std::vector<Item> items(archive.CheckCount(archive.ReadSmallValue(), leastItemSize));
    for (Item& item : items)
        item = readItem(archive);
    return items;
}

// Writes the count and then the values, which is what ReadArray(ReadSmallValue()) expects.
// Parameter types go out this way as one array but come back one byte at a time through ReadType,
// so Type has to stay one byte wide.
template <class T>
void WriteScalars(Cvx::CArchive& archive, const std::vector<T>& values) {
    archive.WriteSmallValue(static_cast<int32_t>(values.size()));
    archive.WriteArray<T>(values);
}

Type ReadType(Cvx::CArchive& archive) {
    const auto slot = archive.Read<uint8_t>();
    // Slot 0 is refused as well as those past the last type, so the cast gives only a slot within
    // the table.
    archive.Check(slot > 0 && slot < TypeSlotCount);
    return static_cast<Type>(slot);
}

CQelFunction ReadFunction(Cvx::CArchive& archive) {
    CQelFunction function;
    function.name = archive.ReadUnicodeString();
    function.parameters = ReadList<Type>(archive, 1, ReadType);
    function.result = ReadType(archive);
    function.code = archive.ReadArray<uint32_t>(archive.ReadSmallValue());
    return function;
}

void WriteFunction(Cvx::CArchive& archive, const CQelFunction& function) {
    archive.WriteUnicodeString(function.name);
    WriteScalars(archive, function.parameters);
    archive.Write<Type>(function.result);
    WriteScalars(archive, function.code);
}

CQelProgram ReadProgram(Cvx::CArchive& archive) {
    CQelProgram program;
    program.name = archive.ReadUnicodeString();
    // Braces evaluate their items from left to right, so the module is read before the slot, as
    // WriteProgram wrote them. A function call would not promise that order.
    if (archive.Read<bool>())
        program.binding = CQelNativeBinding{archive.Read<uint32_t>(), archive.Read<uint32_t>()};
    // The 4 is the least size of a function: at least one byte each for its name, parameter count,
    // result and code count.
    program.functions = ReadList<CQelFunction>(archive, 4, ReadFunction);
    program.procedures = archive.ReadArray<int32_t>(archive.ReadSmallValue());
    return program;
}

void WriteProgram(Cvx::CArchive& archive, const CQelProgram& program) {
    archive.WriteUnicodeString(program.name);
    archive.Write<bool>(program.binding.has_value());
    if (program.binding) {
        archive.Write<uint32_t>(program.binding->moduleId);
        archive.Write<uint32_t>(program.binding->entrySlot);
    }
    archive.WriteSmallValue(static_cast<int32_t>(program.functions.size()));
    for (const CQelFunction& function : program.functions)
        WriteFunction(archive, function);
    WriteScalars(archive, program.procedures);
}

}  // namespace

CQelFunction CQelFunction::OfShape(FunctionShape shape, std::u16string name) {
    CQelFunction function;
    function.name = std::move(name);
    // A shape without a row, such as Helper, gives a function with only its name set.
    if (const auto* found = std::ranges::find(Signatures, shape, &CSignature::shape); found != std::end(Signatures)) {
        function.parameters.assign(found->Parameters().begin(), found->Parameters().end());
        function.result = found->result;
    }
    return function;
}

// The parameters must match in number and order, while either of the row's two results will do.
// One context with a RuleResult is a Predicate, with a Length a Measure, and with an Image only a
// Helper.
FunctionShape CQelFunction::Shape() const {
    for (const CSignature& signature : Signatures) {
        if (std::ranges::equal(parameters, signature.Parameters()) &&
            (result == signature.result || result == signature.alikeResult))
            return signature.shape;
    }
    return FunctionShape::Helper;
}

// The single function has no code words, so it can run only through the binding.
CQelProgram CQelProgram::Native(std::u16string name, CQelNativeBinding binding, FunctionShape shape,
                                std::u16string functionName) {
    return {std::move(name), binding, {CQelFunction::OfShape(shape, std::move(functionName))}, {}};
}

void CQelAssemblyData::Read(Cvx::CArchive& archive) {
    const int version = archive.ReadSmallValue();
    // A higher version is reported as a version error. A lower one, such as 0, fails the plain
    // check on the next line.
    Cvx::CheckOrThrow(version <= FormatVersion, Cvx::ERR_BAD_ARCHIVE_VERSION, archive.Name());
    archive.Check(version == FormatVersion);
    compatibilityWord = archive.Read<uint32_t>();
    programs = ReadList<CQelProgram>(archive, 4, ReadProgram);
    // A program may refer to one that comes later, so the references can be checked only when the
    // list is complete. With 3 programs, 0 to 2 are accepted. CQelCode::ProcedureByIndex checks
    // only the place in the table and relies on the entry itself being in range.
    for (const CQelProgram& program : programs) {
        for (const int callee : program.procedures)
            archive.Check(callee >= 0 && callee < std::ssize(programs));
    }
}

void CQelAssemblyData::Write(Cvx::CArchive& archive) const {
    archive.WriteSmallValue(FormatVersion);
    archive.Write<uint32_t>(compatibilityWord);
    archive.WriteSmallValue(static_cast<int32_t>(programs.size()));
    for (const CQelProgram& program : programs)
        WriteProgram(archive, program);
}

// The reference is an index into `programs`, so the programs must have been read before it.
int CQelAssemblyData::ReadCodeReference(Cvx::CArchive& archive) const {
    const auto program = archive.Read<int32_t>();
    archive.Check(program >= 0 && program < std::ssize(programs));
    return program;
}

void CQelAssemblyData::WriteCodeReference(Cvx::CArchive& archive, int program) const {
    CVX_ASSERT(program >= 0 && program < std::ssize(programs));
    archive.Write<int32_t>(program);
}

}  // namespace Qel
