/*
 * Gives names to the numbers from which tests put programs together word by word. Each namespace
 * is a numbering of its own, so a number has a meaning only where its kind of operation is
 * expected: 2 is Integer::Add, Boolean::And and String::Read. The numbers must stay equal to those
 * that the interpreter knows, or the test programs would run other operations.
 */
#pragma once

#include <cstdint>
#include <vector>

// The indexes of the operations that the tests write, as stored programs know them.

namespace Draveth::Testing::Codes {

namespace Integer {
// An operation is followed by its operands: Literal by the value itself, and Read by the number of
// a variable.
inline constexpr uint32_t Area = 0, Abs = 1, Add = 2, Subtract = 3, Negate = 4, Multiply = 5, Min = 6, Max = 7,
                          Min3 = 8, Max4 = 11, Two = 13, Round = 19, Conditional = 20, Read = 21, Literal = 22,
                          Call = 23, BlackPixels = 34, Scale = 37, NameCount = 45;
}
namespace Boolean {
inline constexpr uint32_t Not = 1, And = 2, Or = 3, IntegerLess = 5, StringEqual = 28, IntegerEqual = 30,
                          AngleLess = 24, AngleLessEqual = 26, RectEqual = 49, InSector = 53, True = 54, False = 55,
                          BothResults = 64, Conditional = 65, Read = 66, Call = 67, PointDefined = 68, BlackAt = 79,
                          Bold = 80, Normal = 82, HasName = 98;
}
namespace String {
inline constexpr uint32_t Concatenate = 0, Conditional = 1, Read = 2, Literal = 3, Call = 4;
}
namespace Number {
// Read has a number in each group, 31 here but 21 for integers and 66 for booleans, so it must be
// taken from the group of the variable's type.
inline constexpr uint32_t Conditional = 30, Read = 31, Literal = 32, Call = 33;
}
namespace RuleResult {
inline constexpr uint32_t Approve = 1, Abstain = 2, Reject = 3, FirstWins = 4, SecondWins = 5, Clear = 6, Succeed = 9,
                          Read = 10;
}
namespace Decision {
inline constexpr uint32_t Read = 1;
}
namespace Context {
inline constexpr uint32_t Read = 1;
}
namespace ProbableGraphemes {
inline constexpr uint32_t OfDecision = 1, Read = 2;
}
namespace Statement {
// Declaring and assigning are separate statements with their own numbers for each type.
inline constexpr uint32_t TraceInteger = 2, TraceString = 14, TraceZero = 15, Nothing = 16, Call = 17,
                          DeclareString = 18, DeclareInteger = 21, AssignInteger = 22, EvaluateInteger = 23,
                          DeclareBoolean = 24, AssignBoolean = 25, Condition = 26, DeclareNumber = 27,
                          AssignNumber = 28, PushInteger = 95, PushBoolean = 96, PushAngle = 97, PushNumber = 99,
                          PushUndefined = 100, SelectContext = 107, SetContextNumber = 108, AddProbableGrapheme = 147,
                          AddName = 148, DeclareRuleResult = 104, AssignRuleResult = 105;
}

/// An integer literal.
inline std::vector<uint32_t> Int(int32_t value) {
    // A negative value keeps its bit pattern: Int(-1) gives the words 22 and 0xFFFFFFFF.
    return {Integer::Literal, static_cast<uint32_t>(value)};
}

}  // namespace Draveth::Testing::Codes
