/*
 * Checks single rows of the operation tables, that is, what one operation word does with its
 * operands. Small helpers build the words of a literal of each type, and Code joins them behind
 * the operation word. Rows that only compute a value run through the fixture's Evaluate, which
 * also expects every word to be taken. Rows that act on a decision, a feature pair or a variable
 * use Start and then push those objects, so the order of the pushes must match the variable
 * numbers written in the code.
 */
#include "Codes.h"
#include "InterpreterFixture.h"
#include "classify/patterns/RecVariant.h"
#include "classify/structural/rules/DiffFeaturesVector.h"
#include "classify/structural/rules/FirstLevelDecision.h"

#include <bit>

namespace Draveth::Testing {
namespace {

using namespace Codes;
using Qel::Type;
using Words = std::vector<uint32_t>;

/// An angle or a direction from an integer literal.
Words Ang(int32_t value) {
    return {0, Integer::Literal, static_cast<uint32_t>(value)};
}
// A direction is built from an angle: word 2 is the direction operation, and the three words after
// it are the same as those of Ang.
Words Dir(int32_t value) {
    return {2, 0, Integer::Literal, static_cast<uint32_t>(value)};
}
// Direction operation 0 takes no operands, so this one word is the whole expression.
const Words UndefinedDirection = {0};

Words Str(std::u16string_view text) {
    Qel::CQelCodeBuilder code;
    code << String::Literal;
    code.String(text);
    return code.Words();
}

// The words are laid out as if the literal stood at the start of the code; Code lays them out
// again when other words come first.
Words Num(double value) {
    Qel::CQelCodeBuilder code;
    code << Number::Literal;
    code.Number(value);
    return code.Words();
}

// Reads variable 0, where Start puts the fixture's context.
const Words TheContext = {Context::Read, 0};

/// Operation words followed by operands. A number literal must stay on its eight-byte boundary, which the builder
/// keeps only when it writes the literal in place, so numbers are written through Code.
Words Code(std::initializer_list<Words> parts) {
    Words words;
    for (const Words& part : parts) {
        // A number literal is known by its first word; all other parts are copied unchanged.
        if (part.size() > 1 && part[0] == Number::Literal) {
            // The words gathered so far are replayed into a new builder, so that it knows the
            // literal's true position and can pad for it. Behind a single Round word, for
            // instance, the literal starts one word later than it did in Num.
            Qel::CQelCodeBuilder code;
            for (const uint32_t word : words)
                code << word;
            code << Number::Literal;
            // The double is taken from the end of the part, low word first, because padding may
            // come before it.
            code.Number(std::bit_cast<double>(uint64_t{part.back()} << 32 | part[part.size() - 2]));
            words = code.Words();
        } else {
            words.insert(words.end(), part.begin(), part.end());
        }
    }
    return words;
}

// Checks one table for each listed type and is true only if all of them are complete.
template <Qel::Type... Types>
bool AllComplete(std::integer_sequence<Qel::Type, Types...>) {
    return (Interp::IsTableComplete<Types>() && ...);
}

using RowsTest = CInterpreterFixture;

TEST_F(RowsTest, EveryTableIsComplete) {
    EXPECT_TRUE(Interp::IsTableComplete<Interp::Statement>());
    EXPECT_TRUE((AllComplete(
        std::integer_sequence<Qel::Type, Type::String, Type::Integer, Type::Boolean, Type::Number, Type::Length,
                              Type::Angle, Type::XCoordinate, Type::YCoordinate, Type::Direction, Type::Point,
                              Type::Line, Type::Segment, Type::Vector, Type::Rectangle, Type::ContourPixel,
                              Type::Decision, Type::RejectDecision, Type::Variant, Type::ContourPart,
                              Type::SingleContourPart, Type::ConnectedContour, Type::MultipleContourParts,
                              Type::FeaturePair, Type::FeatureOutput, Type::RuleResult, Type::Context, Type::Image,
                              Type::Arc, Type::Stick, Type::StickParameters, Type::ProbableGraphemes>())));
    EXPECT_EQ(Interp::Table<Type::Boolean>(OperationLibraryId::Second).size(), 99u);
    EXPECT_EQ(Interp::Table<Interp::Statement>(OperationLibraryId::Second).size(), 152u);
}

TEST_F(RowsTest, IntegerRows) {
    struct CCase {
        Words code;
        int32_t value;
    };
    // Integer arithmetic wraps at 32 bits: the absolute value of -2^31 is itself, and 65536 *
    // 65536 is 2^32, which leaves 0. Round adds one half and takes the floor, so 1.5 gives 2 but
    // -1.5 gives -1, and 511/1024 just misses 1. Rows written as bare numbers are constants
    // without operands.
    const CCase cases[] = {
        {Code({{Integer::Abs}, Int(INT32_MIN)}), INT32_MIN},
        {Code({{Integer::Abs}, Int(-5)}), 5},
        {Code({{Integer::Negate}, Int(INT32_MIN)}), INT32_MIN},
        {Code({{Integer::Add}, Int(INT32_MAX), Int(1)}), INT32_MIN},
        {Code({{Integer::Multiply}, Int(65536), Int(65536)}), 0},
        {Code({{Integer::Min}, Int(3), Int(-3)}), -3},
        {Code({{Integer::Max}, Int(3), Int(-3)}), 3},
        {Code({{Integer::Min3}, Int(4), Int(2), Int(9)}), 2},
        {Code({{Integer::Max4}, Int(4), Int(2), Int(9), Int(7)}), 9},
        {Code({{Integer::Two}}), 2},
        {Code({{14}}), 5},
        {Code({{15}}), 3},
        {Code({{16}}), 4},
        {Code({{17}}), 1},
        {Code({{18}}), 0},
        {Code({{Integer::Round}, Num(1.5)}), 2},
        {Code({{Integer::Round}, Num(-1.5)}), -1},
        {Code({{Integer::Round}, Num(511.0 / 1024)}), 0},
        {Code({{Integer::Round}, Num(0.5)}), 1},
        // The block image is 14 by 20 pixels, all black, with a stroke width of 3.
        {Code({{Integer::Scale}, TheContext}), 3},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Evaluate<Type::Integer>(cases[i].code), cases[i].value) << "case " << i;
}

TEST_F(RowsTest, TruthRows) {
    struct CCase {
        Words code;
        bool value;
    };
    // Angle order allows for the full turn: -160 is the same angle as 200, so 190 is less, and 180
    // and -180 are neither less than the other. Row 31 compares the stored values instead, so 0
    // and 360 differ. A sector from 350 to 10 runs through 0 and holds 355 and 0 but not 20; an
    // undefined direction is in no sector.
    const CCase cases[] = {
        {Code({{Boolean::IntegerLess}, Int(-1), Int(0)}), true},
        {Code({{Boolean::IntegerLess}, Int(0), Int(0)}), false},
        {Code({{Boolean::IntegerEqual}, Int(7), Int(7)}), true},
        {Code({{Boolean::StringEqual}, Str(u"Bold"), Str(u"Bold")}), true},
        {Code({{Boolean::StringEqual}, Str(u"Bol"), Str(u"Bold")}), false},
        {Code({{Boolean::AngleLess}, Ang(190), Ang(-160)}), true},
        {Code({{Boolean::AngleLess}, Ang(180), Ang(-180)}), false},
        {Code({{Boolean::AngleLessEqual}, Ang(180), Ang(-180)}), true},
        {Code({{31}, Ang(0), Ang(360)}), false},  // angles are equal as stored
        {Code({{Boolean::InSector}, Dir(355), Dir(350), Dir(10)}), true},
        {Code({{Boolean::InSector}, Dir(0), Dir(350), Dir(10)}), true},
        {Code({{Boolean::InSector}, Dir(20), Dir(350), Dir(10)}), false},
        {Code({{Boolean::InSector}, UndefinedDirection, Dir(350), Dir(10)}), false},
        {Code({{Boolean::True}}), true},
        {Code({{Boolean::False}}), false},
        {Code({{60}}), true},
        {Code({{63}}), true},
        {Code({{Boolean::Normal}, TheContext}), true},
        {Code({{Boolean::Bold}, TheContext}), false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Evaluate<Type::Boolean>(cases[i].code), cases[i].value) << "case " << i;
}

TEST_F(RowsTest, BothResultsGoIntoAVariable) {
    for (const bool first : {false, true}) {
        for (const bool second : {false, true}) {
            // A false result is read from variable 1; the two go into variable 2.
            Words code = {Boolean::BothResults};
            for (const bool result : {first, second}) {
                // Succeed is true without operands, while a false result needs two words, so the
                // code has 4 to 6 words depending on the case.
                const Words operand = result ? Words{RuleResult::Succeed} : Words{RuleResult::Read, 1};
                code.insert(code.end(), operand.begin(), operand.end());
            }
            // The number of the variable that receives the joint result comes after both operands.
            code.push_back(2);
            Qel::CQelProgramState state;
            Start(state, code);
            // Start has pushed variable 0, so this becomes variable 1 and the next one variable 2;
            // swapping them would break the numbers in the code.
            Interp::PushVariable(state.variables, false);
            state.variables.Push(std::make_unique<Interp::CVariable<bool>>());
            // The expression gives the opposite of what it stores: when both results are true,
            // variable 2 becomes true and the expression is false.
            EXPECT_EQ(Interp::Evaluate<Type::Boolean>(state), !(first && second));
            EXPECT_EQ(Interp::VariableAt<bool>(state, 2).Get(), first && second);
            // Both operands and the variable number are taken even when the first result is
            // already false.
            EXPECT_EQ(state.codeOffset, code.size() * 4);
        }
    }
}

TEST_F(RowsTest, RuleResultsRecordTheAnswer) {
    CRecVariant first;
    CRecVariant second;
    first.grapheme = "3"_grapheme;
    second.grapheme = "5"_grapheme;
    struct CCase {
        uint32_t row;
        StructDecision decision;
        DiffVerdict verdict;
        bool value;
    };
    const CCase cases[] = {
        {RuleResult::Approve, StructDecision::Approved, DiffVerdict::None, false},
        {RuleResult::Abstain, StructDecision::DontKnow, DiffVerdict::None, false},
        {RuleResult::Reject, StructDecision::Rejected, DiffVerdict::None, false},
        {RuleResult::FirstWins, StructDecision::DontKnow, DiffVerdict::FirstWins, false},
        {RuleResult::SecondWins, StructDecision::DontKnow, DiffVerdict::SecondWins, false},
        {7, StructDecision::DontKnow, DiffVerdict::FirstWins, false},
        {8, StructDecision::DontKnow, DiffVerdict::SecondWins, false},
        {RuleResult::Clear, StructDecision::DontKnow, DiffVerdict::None, false},
        {RuleResult::Succeed, StructDecision::DontKnow, DiffVerdict::None, true},
    };
    for (const CCase& test : cases) {
        // New objects for each case, since a decision cannot be made twice and a verdict would
        // carry over to the next row.
        CStructFirstLevelDecision decision;
        CDiffFeaturesVector features(first, second, context);
        // One feature is there beforehand so that Clear has something to remove; the other rows
        // must leave it alone.
        features.PushFeature(1024_fx);
        // Variable 1 is the decision, 2 the feature pair.
        const bool takesDecision = test.row <= RuleResult::Reject;
        // Succeed takes no operand. Rows up to Reject read the decision in variable 1, the others
        // the feature pair in variable 2. The same read word serves for both, because the row
        // decides which type's table its operand is looked up in.
        const Words code = test.row == RuleResult::Succeed ? Words{test.row}
                                                           : Words{test.row, Decision::Read, takesDecision ? 1u : 2u};
        Qel::CQelProgramState state;
        Start(state, code);
        Interp::PushVariable(state.variables, &decision);
        Interp::PushVariable(state.variables, &features);
        // Only Succeed gives true; the rows that decide or clear act on their operand and give
        // false.
        EXPECT_EQ(Interp::Evaluate<Type::RuleResult>(state), test.value) << test.row;
        EXPECT_EQ(decision.State(), test.decision) << test.row;
        EXPECT_EQ(features.Verdict(), test.verdict) << test.row;
        EXPECT_EQ(features.Features().size(), test.row == RuleResult::Clear ? 0u : 1u) << test.row;
    }
    // A decision is made once.
    CStructFirstLevelDecision decision;
    // Already rejected, so the approval below must fail instead of replacing the answer.
    decision.Reject();
    Qel::CQelProgramState state;
    const Words code = {RuleResult::Approve, Decision::Read, 1};
    Start(state, code);
    Interp::PushVariable(state.variables, &decision);
    EXPECT_THROW(Interp::Evaluate<Type::RuleResult>(state), Cvx::CAssertionFailure);
}

TEST_F(RowsTest, HostRecordRows) {
    CRecVariant first;
    CRecVariant second;
    CDiffFeaturesVector features(first, second, context);
    CStructFirstLevelDecision decision;
    decision.probableGraphemes.AddName(u"x");
    Qel::CQelProgramState state;
    // Four expressions in a row. Word 3 occurs twice with different meanings: as a variant it
    // gives the first reading of the pair, as an image the context's image. The type passed to
    // Evaluate picks the table.
    const Words code = {3, 1, 1, 4, 1, 1, ProbableGraphemes::OfDecision, Decision::Read, 2, 3, Context::Read, 0};
    Start(state, code);
    // The pair is variable 1 and the decision variable 2 here, the reverse of the test above.
    Interp::PushVariable(state.variables, &features);
    Interp::PushVariable(state.variables, &decision);
    // Each call goes on at the offset where the last one stopped, so the calls must keep the order
    // of the code. The expectations compare addresses: the rows hand out the host's own objects,
    // not copies.
    EXPECT_EQ(Interp::Evaluate<Type::Variant>(state), &first);
    EXPECT_EQ(Interp::Evaluate<Type::Variant>(state), &second);
    EXPECT_EQ(Interp::Evaluate<Type::ProbableGraphemes>(state), &decision.probableGraphemes);
    // The context's image, locked so that rules edit only copies.
    EXPECT_EQ(Interp::Evaluate<Type::Image>(state), image);
    EXPECT_TRUE(image->IsLocked());
    EXPECT_EQ(state.codeOffset, code.size() * 4);
}

}  // namespace
}  // namespace Draveth::Testing
