/*
 * Builds a table of function pointers for the statements and for each type of the rule language,
 * indexed by row number. Table makes it on first use through Assemble, which takes the size from
 * Layouts, puts in the shared forms and the rows of the type's group, and fills the gaps with
 * Unbuilt last. The operations work on one shared program state and take their operands from the
 * code at its codeOffset, so the order of the reads inside an operation is part of the code
 * format. IsTableComplete tells whether a gap was left.
 */
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "interpreter/Calls.h"
#include "interpreter/operations/Groups.h"

// Assembles each table from its groups and from the rows that every table has.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

// Marks a form that a table does not have. Put asserts a non-negative index, so Assemble must not
// place a form whose layout says None.
constexpr int None = -1;

/// Where a table keeps the rows of forms that many tables share, and where the statements declare its variables (the
/// assignment and the evaluation follow the declaration).
struct CLayout {
    // Size of the table; the rows of shared forms and of groups must lie in 0 to count - 1.
    int count;
    int conditional;
    int variableRead;
    int literal;
    int call;
    // An index into the statements' table, not into the type's own. It claims three rows in
    // succession: 18 for strings takes 18, 19 and 20.
    int declaration;
};

// LayoutOf indexes this by the numeric value of the type, so the entries must stand in the order
// of the enumeration, with the statements at 0. The ranges that start at declaration must not
// overlap each other or the rows of StatementRows: integers take 21 to 23 and truth values start
// at 24, while connected contours end at 80 and the next type starts at 89, which leaves 81 to 88
// to other statements.
constexpr std::array<CLayout, Qel::TypeSlotCount> Layouts = {{
    {152, None, None, None, 17, None},  // statements
    {5, 1, 2, 3, 4, 18},                // string
    {46, 20, 21, 22, 23, 21},           // integer
    {99, 65, 66, None, 67, 24},         // truth value
    {40, 30, 31, 32, 33, 27},           // number
    {90, 32, 33, None, 34, 30},         // length
    {23, 16, 17, None, 18, 33},         // angle
    {20, 10, 11, None, 12, 36},         // x coordinate
    {22, 10, 11, None, 12, 39},         // y coordinate
    {23, 5, 6, None, 7, 42},            // direction
    {31, 7, 8, None, 9, 45},            // point
    {11, 3, 5, None, 6, 48},            // line
    {29, 12, 14, None, 15, 51},         // segment
    {10, 7, 8, None, 9, 54},            // vector
    {27, 13, 21, None, 22, 57},         // rectangle
    {33, 3, 6, None, 7, 60},            // contour pixel
    {3, 0, 1, None, 2, 63},             // decision
    {3, 0, 1, None, 2, 66},             // reject decision
    {5, 0, 1, None, 2, 69},             // variant
    {6, 0, 4, None, 5, 72},             // contour part
    {9, 0, 1, None, 2, 75},             // single contour part
    {13, 2, 3, None, 4, 78},            // connected contour
    {11, 0, 2, None, 3, 89},            // multiple contour parts
    {3, 0, 1, None, 2, 92},             // feature pair
    {3, 0, 1, None, 2, 101},            // feature output
    {12, 0, 10, None, 11, 104},         // rule result
    {3, 0, 1, None, 2, 111},            // context
    {9, 2, 5, None, 6, 126},            // image
    {7, 4, 5, None, 6, 129},            // arc
    {14, 2, 12, None, 13, 132},         // stick
    {4, 1, 2, None, 3, 144},            // stick parameters
    {4, 0, 2, None, 3, 149},            // probable graphemes
}};

// The index is not checked, and CodeWord (255) has no entry written above, so it must not be
// passed.
constexpr const CLayout& LayoutOf(Qel::Type type) {
    return Layouts[static_cast<int>(type)];
}

// Each group has a type of its own, so the choice must be made with if constexpr: the branches not
// taken are discarded and their returns need not convert to CRowGroup<T>. A type without a branch
// still compiles and gets no group rows; if its layout counts more than the shared forms, the rest
// become Unbuilt.
template <Qel::Type T>
CRowGroup<T> GroupOf() {
    if constexpr (T == Statement)
        return StatementRows;
    else if constexpr (T == String)
        return StringRows;
    else if constexpr (T == Integer)
        return IntegerRows;
    else if constexpr (T == Boolean)
        return BooleanRows;
    else if constexpr (T == Number)
        return NumberRows;
    else if constexpr (T == Length)
        return LengthRows;
    else if constexpr (T == Angle)
        return AngleRows;
    else if constexpr (T == XCoordinate)
        return XCoordinateRows;
    else if constexpr (T == YCoordinate)
        return YCoordinateRows;
    else if constexpr (T == Direction)
        return DirectionRows;
    else if constexpr (T == Point)
        return PointRows;
    else if constexpr (T == Line)
        return LineRows;
    else if constexpr (T == Segment)
        return SegmentRows;
    else if constexpr (T == Vector)
        return VectorRows;
    else if constexpr (T == Rectangle)
        return RectangleRows;
    else if constexpr (T == ContourPixel)
        return ContourPixelRows;
    else if constexpr (T == Variant)
        return VariantRows;
    else if constexpr (T == ContourPart)
        return ContourPartRows;
    else if constexpr (T == SingleContourPart)
        return SingleContourPartRows;
    else if constexpr (T == ConnectedContour)
        return ConnectedContourRows;
    else if constexpr (T == MultipleContourParts)
        return MultipleContourPartsRows;
    else if constexpr (T == RuleResult)
        return RuleResultRows;
    else if constexpr (T == Image)
        return ImageRows;
    else if constexpr (T == Arc)
        return ArcRows;
    else if constexpr (T == Stick)
        return StickRows;
    else if constexpr (T == StickParameters)
        return StickParametersRows;
    else if constexpr (T == ProbableGraphemes)
        return ProbableGraphemesRows;
    else
        return {};  // the records that only variables, calls and conditionals give
}

// The rows of shared forms.

template <Qel::Type T>
Value<T> ConditionalOp(CQelProgramState& state) {
    // Kept before any operand is evaluated, because the evaluations may move codeOffset and the
    // end is counted from here.
    const uint32_t header = state.codeOffset;
    // The condition is evaluated first, as the inner argument, and then just one branch: operand 2
    // when true, operand 3 when false. The other branch has no effect on the state.
    Value<T> value = EvaluateAt<T>(state, EvaluateAt<Boolean>(state, 1) ? 2 : 3);
    const auto end = static_cast<int32_t>(ReadCodeWord(state));
    // Leaves the offset past both branches, whichever ran: a header at 100 and an end of 40 give
    // 140. The sum is made in 64 bits so that it cannot wrap before SetCodeOffset receives it.
    SetCodeOffset(state, int64_t{header} + end);
    return value;
}

template <Qel::Type T>
Value<T> VariableRead(CQelProgramState& state) {
    // The operand is a raw word with the variable's index. The variable is looked up by its C++
    // type, which several rule types share: an angle and an integer are both int32_t.
    return VariableAt<Value<T>>(state, Evaluate<CodeWord>(state)).Get();
}

int32_t IntegerLiteral(CQelProgramState& state) {
    return Evaluate<CodeWord>(state);
}

/// UTF-16 units up to a zero unit, padded to a word.
std::u16string StringLiteral(CQelProgramState& state) {
    // codeOffset counts bytes while the code is held in words, so the scan needs a byte view.
    const auto bytes = std::as_bytes(state.words);
    std::u16string text;
    for (size_t at = state.codeOffset;; at += 2) {
        // Checked before each read, so a string whose zero unit is missing raises an error at the
        // end of the code and is not read beyond it.
        if (at + 2 > bytes.size())
            Qel::RaiseCodeError(state, "string without its end");
        char16_t unit;
        // Copied bytewise, which avoids reading the words through a pointer of another type. The
        // unit is taken in the byte order of the machine.
        std::memcpy(&unit, bytes.data() + at, 2);
        if (unit == 0)
            break;
        text.push_back(unit);
    }
    // Skips the text, its zero unit (2 bytes) and the padding; the 5 is those 2 plus 3 for
    // rounding up to a multiple of 4. Two units at offset 100 give 109, rounded down to 108; an
    // empty string there gives 105 and so 104.
    SetCodeOffset(state, (int64_t{state.codeOffset} + 2 * std::ssize(text) + 5) & ~int64_t{3});
    return text;
}

/// A double on an eight-byte boundary of the code.
CFixedNumber NumberLiteral(CQelProgramState& state) {
    // Rounds up to a multiple of 8: 100 becomes 104, and 104 stays as it is.
    SetCodeOffset(state, (int64_t{state.codeOffset} + 7) & ~int64_t{7});
    // The low word comes first. The two reads are separate statements because each moves the
    // offset, and inside one expression their order would not be fixed.
    const uint32_t low = ReadCodeWord(state);
    const uint32_t high = ReadCodeWord(state);
    // The 64 bits are reinterpreted, not converted: a low word of 0 and a high word of 0x3FF80000
    // make 1.5, which then becomes a fixed-point number.
    return FixedFromDouble(std::bit_cast<double>(uint64_t{high} << 32 | low));
}

// The statements that every type has.

template <Qel::Type T>
void DeclareVariableOp(CQelProgramState& state) {
    // The new variable passes into the ownership of state.variables. No code word is read here and
    // no value is set; that is left to AssignStatement.
    state.variables.Push(std::make_unique<CVariable<Value<T>>>());
}

template <Qel::Type T>
void AssignStatement(CQelProgramState& state) {
    // The value's expression precedes the variable's index in the code, so it must be evaluated in
    // a statement of its own. Written as the argument of Assign, it would be evaluated after the
    // index had been read.
    Value<T> value = Evaluate<T>(state);
    VariableAt<Value<T>>(state, Evaluate<CodeWord>(state)).Assign(std::move(value));
}

template <Qel::Type T>
void EvaluateStatement(CQelProgramState& state) {
    // The result is dropped; the expression is run for its effects on the state.
    Evaluate<T>(state);
}

// Stands in each row that nothing filled, so that a table with gaps can be used until such a row
// is run, which raises a code error. Its address also serves as the mark that IsTableComplete
// looks for.
template <Qel::Type T>
Value<T> Unbuilt(CQelProgramState& state) {
    Qel::RaiseCodeError(state, "operation not built");
}

template <class V>
void Put(std::vector<Operation<V>>& table, int index, Operation<V> operation) {
    // An empty slot is part of the condition, so two operations cannot claim one row unnoticed,
    // whichever is put first. It also means that all rows must be put before the gaps are filled.
    CVX_ASSERT(index >= 0 && index < std::ssize(table) && table[index] == nullptr);
    table[index] = operation;
}

template <Qel::Type T>
void PutVariableStatements(std::vector<Operation<void>>& statements) {
    // Statements have the value type void, of which there can be no variable; the constexpr test
    // keeps those templates from being instantiated.
    if constexpr (T != Statement) {
        const int declaration = LayoutOf(T).declaration;
        // For points the declaration is 45, the assignment 46 and the evaluation 47.
        Put<void>(statements, declaration, &DeclareVariableOp<T>);
        Put<void>(statements, declaration + 1, &AssignStatement<T>);
        Put<void>(statements, declaration + 2, &EvaluateStatement<T>);
    }
}

// Expands to one call for each type slot, from 0 upwards. Each slot therefore needs a TValue and,
// unless it is the statements, a valid declaration row.
template <size_t... Types>
void PutAllVariableStatements(std::vector<Operation<void>>& statements, std::index_sequence<Types...>) {
    (PutVariableStatements<static_cast<Qel::Type>(Types)>(statements), ...);
}

template <Qel::Type T>
std::vector<Operation<Value<T>>> Assemble() {
    using V = Value<T>;
    const CLayout& layout = LayoutOf(T);
    // Null marks a free row while the table is being built; none is null once it is returned.
    std::vector<Operation<V>> table(layout.count, nullptr);
    // The statements have no conditional, variable read or literal row, and take the variable
    // statements of all other types in exchange.
    if constexpr (T == Statement) {
        Put<void>(table, layout.call, &CallProcedure);
        PutAllVariableStatements(table, std::make_index_sequence<Qel::TypeSlotCount>());
    } else {
        Put<V>(table, layout.conditional, &ConditionalOp<T>);
        Put<V>(table, layout.variableRead, &VariableRead<T>);
        Put<V>(table, layout.call, &CallFunction<T>);
        // The types named here must be those whose literal row in Layouts is not None; a type left
        // out would have that row filled by its group or become Unbuilt.
        if constexpr (T == Integer)
            Put<V>(table, layout.literal, &IntegerLiteral);
        else if constexpr (T == String)
            Put<V>(table, layout.literal, &StringLiteral);
        else if constexpr (T == Number)
            Put<V>(table, layout.literal, &NumberLiteral);
    }
    // A group row that falls on a shared form trips the assertion in Put, so a group must leave
    // those indices out.
    for (const CRow<T>& row : GroupOf<T>())
        Put<V>(table, row.index, row.run);
    // Must come last, since Put accepts only rows that are still null.
    for (Operation<V>& operation : table) {
        if (operation == nullptr)
            operation = &Unbuilt<T>;
    }
    return table;
}

}  // namespace

template <Qel::Type T>
std::span<const Operation<Value<T>>> Table(OperationLibraryId instance) {
    // Both tables are assembled at the first call, whichever is asked for, and hold the same
    // operations at different addresses. The language makes the initialization of each safe
    // against concurrent calls. The vectors do not change afterwards, so the returned spans stay
    // valid until the program's exit.
    static const std::vector<Operation<Value<T>>> first = Assemble<T>();
    static const std::vector<Operation<Value<T>>> second = Assemble<T>();
    return instance == OperationLibraryId::Second ? second : first;
}

// Assembles the tables if that has not happened yet, then searches both for the address of
// Unbuilt<T>; true means that no row was left as a gap.
template <Qel::Type T>
bool IsTableComplete() {
    const auto complete = [](std::span<const Operation<Value<T>>> table) {
        return std::ranges::find(table, &Unbuilt<T>) == table.end();
    };
    return complete(Table<T>(OperationLibraryId::First)) && complete(Table<T>(OperationLibraryId::Second));
}

// The templates are defined in this source file, so other files can link only to the
// instantiations listed from here on. Each entry of Layouts has a pair, one for Table and one for
// IsTableComplete, and a new type needs its own.
template std::span<const Operation<Value<Statement>>> Table<Statement>(OperationLibraryId);
template bool IsTableComplete<Statement>();
template std::span<const Operation<Value<Qel::Type::String>>> Table<Qel::Type::String>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::String>();
template std::span<const Operation<Value<Qel::Type::Integer>>> Table<Qel::Type::Integer>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Integer>();
template std::span<const Operation<Value<Qel::Type::Boolean>>> Table<Qel::Type::Boolean>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Boolean>();
template std::span<const Operation<Value<Qel::Type::Number>>> Table<Qel::Type::Number>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Number>();
template std::span<const Operation<Value<Qel::Type::Length>>> Table<Qel::Type::Length>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Length>();
template std::span<const Operation<Value<Qel::Type::Angle>>> Table<Qel::Type::Angle>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Angle>();
template std::span<const Operation<Value<Qel::Type::XCoordinate>>> Table<Qel::Type::XCoordinate>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::XCoordinate>();
template std::span<const Operation<Value<Qel::Type::YCoordinate>>> Table<Qel::Type::YCoordinate>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::YCoordinate>();
template std::span<const Operation<Value<Qel::Type::Direction>>> Table<Qel::Type::Direction>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Direction>();
template std::span<const Operation<Value<Qel::Type::Point>>> Table<Qel::Type::Point>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Point>();
template std::span<const Operation<Value<Qel::Type::Line>>> Table<Qel::Type::Line>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Line>();
template std::span<const Operation<Value<Qel::Type::Segment>>> Table<Qel::Type::Segment>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Segment>();
template std::span<const Operation<Value<Qel::Type::Vector>>> Table<Qel::Type::Vector>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Vector>();
template std::span<const Operation<Value<Qel::Type::Rectangle>>> Table<Qel::Type::Rectangle>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Rectangle>();
template std::span<const Operation<Value<Qel::Type::ContourPixel>>> Table<Qel::Type::ContourPixel>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::ContourPixel>();
// Decisions and reject decisions have the same C++ value, but the static tables belong to the rule
// type, so each has its own.
template std::span<const Operation<Value<Qel::Type::Decision>>> Table<Qel::Type::Decision>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Decision>();
template std::span<const Operation<Value<Qel::Type::RejectDecision>>> Table<Qel::Type::RejectDecision>(
    OperationLibraryId);
template bool IsTableComplete<Qel::Type::RejectDecision>();
template std::span<const Operation<Value<Qel::Type::Variant>>> Table<Qel::Type::Variant>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Variant>();
template std::span<const Operation<Value<Qel::Type::ContourPart>>> Table<Qel::Type::ContourPart>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::ContourPart>();
template std::span<const Operation<Value<Qel::Type::SingleContourPart>>> Table<Qel::Type::SingleContourPart>(
    OperationLibraryId);
template bool IsTableComplete<Qel::Type::SingleContourPart>();
template std::span<const Operation<Value<Qel::Type::ConnectedContour>>> Table<Qel::Type::ConnectedContour>(
    OperationLibraryId);
template bool IsTableComplete<Qel::Type::ConnectedContour>();
template std::span<const Operation<Value<Qel::Type::MultipleContourParts>>> Table<Qel::Type::MultipleContourParts>(
    OperationLibraryId);
template bool IsTableComplete<Qel::Type::MultipleContourParts>();
template std::span<const Operation<Value<Qel::Type::FeaturePair>>> Table<Qel::Type::FeaturePair>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::FeaturePair>();
template std::span<const Operation<Value<Qel::Type::FeatureOutput>>> Table<Qel::Type::FeatureOutput>(
    OperationLibraryId);
template bool IsTableComplete<Qel::Type::FeatureOutput>();
template std::span<const Operation<Value<Qel::Type::RuleResult>>> Table<Qel::Type::RuleResult>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::RuleResult>();
template std::span<const Operation<Value<Qel::Type::Context>>> Table<Qel::Type::Context>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Context>();
template std::span<const Operation<Value<Qel::Type::Image>>> Table<Qel::Type::Image>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Image>();
template std::span<const Operation<Value<Qel::Type::Arc>>> Table<Qel::Type::Arc>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Arc>();
template std::span<const Operation<Value<Qel::Type::Stick>>> Table<Qel::Type::Stick>(OperationLibraryId);
template bool IsTableComplete<Qel::Type::Stick>();
template std::span<const Operation<Value<Qel::Type::StickParameters>>> Table<Qel::Type::StickParameters>(
    OperationLibraryId);
template bool IsTableComplete<Qel::Type::StickParameters>();
template std::span<const Operation<Value<Qel::Type::ProbableGraphemes>>> Table<Qel::Type::ProbableGraphemes>(
    OperationLibraryId);
template bool IsTableComplete<Qel::Type::ProbableGraphemes>();

}  // namespace Draveth::Interp
