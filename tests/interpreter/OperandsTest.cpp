/*
 * Checks how the interpreter reads operands from code words: their order, nesting limit, literal
 * layouts, skipped branches and trace reports. Most tests build words by hand or with the code
 * builder and pass them to the fixture's Evaluate, which also expects the code offset to end
 * exactly after the last word. Tests that need the state afterwards, or a different start offset
 * or descriptor, call Start and then the interpreter directly. The last tests check that each
 * library instance has its own table objects and that operands are looked up through the
 * descriptor held by the running state.
 */
#include <cmath>

#include "Codes.h"
#include "InterpreterFixture.h"
#include "platform/corvix/Text.h"

namespace Draveth::Testing {
namespace {

using namespace Codes;
using Qel::Type;
using Words = std::vector<uint32_t>;

// Concatenates the parts as they are, with no alignment, so it suits integer operands but not
// number literals, whose place depends on the words before them.
Words Join(std::initializer_list<Words> parts) {
    Words words;
    for (const Words& part : parts)
        words.insert(words.end(), part.begin(), part.end());
    return words;
}

using OperandsTest = CInterpreterFixture;

TEST_F(OperandsTest, OperandsAreEvaluatedInCodeOrder) {
    // Subtraction shows the order: operands taken the other way round would give -7.
    EXPECT_EQ(Evaluate<Type::Integer>(Join({{Integer::Subtract}, Int(10), Int(3)})), 7);
    EXPECT_EQ(Evaluate<Type::Integer>(Int(INT32_MIN)), INT32_MIN);
    // Nested: 2 * (5 - (-4)), through the table of each operand.
    EXPECT_EQ(Evaluate<Type::Integer>(
                  Join({{Integer::Multiply, Integer::Two, Integer::Subtract}, Int(5), {Integer::Negate}, Int(4)})),
              18);
}

TEST_F(OperandsTest, NestingTooDeepEndsTheRunAndUndoesTheCount) {
    // With the literal at the end this makes one expression more than MaxExpressionDepth, each
    // nested in the one before.
    Words words(Qel::MaxExpressionDepth, Integer::Negate);
    words.insert(words.end(), {Integer::Literal, 1});
    Qel::CQelProgramState state;
    Start(state, words);
    EXPECT_THROW(Interp::Evaluate<Type::Integer>(state), Qel::CQelCodeError);
    // The count has to return to zero even though the error left through every nested level.
    EXPECT_EQ(state.expressionDepth, 0);
    // One negation fewer is exactly the permitted depth. The result is -1 because an odd number of
    // negations is left around the literal 1, so this expectation also relies on
    // MaxExpressionDepth being even.
    words.erase(words.begin());
    EXPECT_EQ(Evaluate<Type::Integer>(words), -1);
}

TEST_F(OperandsTest, StringLiteralsTakeWholeWords) {
    for (const std::u16string text : {u"", u"a", u"ab", u"abc", u"abcd", u"abcde"}) {
        Qel::CQelCodeBuilder code;
        code << String::Literal;
        code.String(text);
        // A string takes two bytes for each UTF-16 unit and two more, rounded up to four-byte
        // words: "ab" needs 6 bytes and so 2 words, "abc" needs 8 and also 2. The operation word
        // is not counted.
        EXPECT_EQ(code.Words().size() - 1, (2 * text.size() + 2 + 3) / 4) << Cvx::ToUtf8(text);
        EXPECT_EQ(Evaluate<Type::String>(code.Words()), text);
    }
    Qel::CQelCodeBuilder code;
    // The empty right operand still occupies a word of its own, which the concatenation must step
    // over.
    code << String::Concatenate << String::Literal;
    code.String(u"Да");
    code << String::Literal;
    code.String(u"");
    EXPECT_EQ(Evaluate<Type::String>(code.Words()), u"Да");
}

TEST_F(OperandsTest, NumberLiteralsAreAlignedDoublesTruncatedToFixedPoint) {
    for (const bool padded : {false, true}) {
        // Behind an and-header the literal's index word may fall on either half of an eight-byte block.
        Qel::CQelCodeBuilder code;
        if (padded)
            code << Statement::Nothing;
        code << Number::Literal;
        code.Number(1.5);
        Qel::CQelProgramState state;
        Start(state, code.Words());
        // Offsets count bytes, so 4 steps over the one Nothing word, which is there only to shift
        // the literal.
        state.codeOffset = padded ? 4 : 0;
        EXPECT_EQ(Interp::Evaluate<Type::Number>(state), 1536_fx);
        EXPECT_EQ(state.codeOffset, code.Words().size() * 4);
    }
    // Towards zero; beyond the range of a number the literal wraps, and NaN gives the word -2^31.
    const std::pair<double, int32_t> literals[] = {
        {-0.0005, 0}, {2097152.0, INT32_MIN}, {-3e6, 1222967296}, {std::nan(""), INT32_MIN}};
    // The raw value is the literal times 1024, cut to 32 bits. -0.0005 gives -0.512 and so 0;
    // 2097152 gives 2^31, which wraps to -2^31; -3e6 gives -3072000000, and adding 2^32 makes
    // 1222967296.
    for (const auto& [literal, raw] : literals) {
        Qel::CQelCodeBuilder code;
        code << Number::Literal;
        code.Number(literal);
        EXPECT_EQ(Evaluate<Type::Number>(code.Words()), CFixedNumber::FromRaw(raw)) << literal;
    }
}

TEST_F(OperandsTest, ConditionalEvaluatesOneBranchAndEndsAfterTheConstruct) {
    for (const bool condition : {true, false}) {
        Qel::CQelCodeBuilder code;
        code << Integer::Conditional;
        // The true case proves two things: the read of variable 99, which does not exist, is not
        // run, and the offset still moves past that skipped branch, since Evaluate expects all
        // words to be taken.
        code.Header({[&](auto& c) { c << (condition ? Boolean::True : Boolean::False); },
                     [](auto& c) { c << Integer::Literal << 1; },
                     // A branch that would fail if it ran.
                     [](auto& c) { c << Integer::Read << 99; }});
        if (condition)
            EXPECT_EQ(Evaluate<Type::Integer>(code.Words()), 1);
        else
            EXPECT_THROW(Evaluate<Type::Integer>(code.Words()), Qel::CQelCodeError);
    }
}

TEST_F(OperandsTest, AndOrSkipTheRightOperandAndReportEachEvaluatedOne) {
    struct CCase {
        uint32_t operation;
        uint32_t left;
        std::u16string reports;
        bool result;
    };
    // The right operand is False in every case, so the reports and not only the result tell
    // whether it was evaluated: And after False and Or after True must report the left operand
    // alone.
    const CCase cases[] = {
        {Boolean::And, Boolean::False, u"левый_аргумент_и = false\r\n", false},
        {Boolean::And, Boolean::True, u"левый_аргумент_и = true\r\nправый_аргумент_и = false\r\n", false},
        {Boolean::Or, Boolean::True, u"левый_аргумент_или = true\r\n", true},
        {Boolean::Or, Boolean::False, u"левый_аргумент_или = false\r\nправый_аргумент_или = false\r\n", false},
    };
    for (const CCase& test : cases) {
        // A silent tracer must change the reports only; the result stays the same.
        for (const bool silent : {false, true}) {
            // The tracer appends to its text, so it is emptied before each run.
            tracer.reports.clear();
            tracer.silent = silent;
            Qel::CQelCodeBuilder code;
            code << test.operation;
            // The header here is end, left, right; the builder puts the end first.
            code.Header({[&](auto& c) { c << test.left; }, [](auto& c) { c << Boolean::False; }});
            EXPECT_EQ(Evaluate<Type::Boolean>(code.Words()), test.result);
            EXPECT_EQ(tracer.reports, silent ? u"" : test.reports);
        }
    }
    tracer.reports.clear();
    // The loop above ends with a silent tracer, which would hide the report expected from Not.
    tracer.silent = false;
    EXPECT_TRUE(Evaluate<Type::Boolean>({Boolean::Not, Boolean::False}));
    EXPECT_EQ(tracer.reports, u"аргумент_не = false\r\n");
}

TEST_F(OperandsTest, ConditionEvaluatorReadsOneOperation) {
    Qel::CQelProgramState state;
    // The trailing Nothing is not part of the condition. The comparison takes one word and each
    // integer operand two, so reading must stop after 5 of the 6 words, at byte 20.
    const Words words = Join({{Boolean::IntegerLess}, Int(-1), Int(0), {Statement::Nothing}});
    Start(state, words);
    EXPECT_TRUE(state.library->evaluateCondition(state));
    EXPECT_EQ(state.codeOffset, 5 * 4);
    EXPECT_EQ(Interp::OperationLibrary(OperationLibraryId::First).id, 0x0212CAA2u);
    EXPECT_EQ(Interp::OperationLibrary(OperationLibraryId::Second).id, 0x5EA7A07Du);
    EXPECT_EQ(Interp::OperationLibrary(OperationLibraryId::First).interpreters[0], nullptr);
}

/// Whether the table object of each type slot in the descriptor holds that type's table of the instance.
template <size_t... Slots>
bool HoldTheirTables(const Qel::CQelOperationLibrary& library, OperationLibraryId id,
                     std::index_sequence<0, Slots...>) {
    // The index sequence in the signature splits off slot 0, which has no table object to cast;
    // the other slots are each cast to the interpreter of the type with the same number.
    const auto holds = [&]<size_t Slot>() {
        using Interpreter = Interp::CQelInterpreter<static_cast<Type>(Slot)>;
        const auto& operations = static_cast<const Interpreter*>(library.interpreters[Slot])->operations;
        const auto table = Interp::Table<static_cast<Type>(Slot)>(id);
        // Comparing addresses as well as sizes proves that it is the instance's own table and not
        // another with equal contents.
        return operations.data() == table.data() && operations.size() == table.size();
    };
    return (holds.template operator()<Slots>() && ...);
}

TEST_F(OperandsTest, EachInstanceHasItsOwnTableObjectsWithTheOperationsOfTheirTypes) {
    const auto& first = Interp::OperationLibrary(OperationLibraryId::First);
    const auto& second = Interp::OperationLibrary(OperationLibraryId::Second);
    for (const OperationLibraryId id : {OperationLibraryId::First, OperationLibraryId::Second}) {
        const auto& library = Interp::OperationLibrary(id);
        EXPECT_EQ(library.typeCount, 32u);
        EXPECT_TRUE(HoldTheirTables(library, id, std::make_index_sequence<Qel::TypeSlotCount>()));
        EXPECT_EQ(library.statements.data(), Interp::Table<Interp::Statement>(id).data());
    }
    EXPECT_EQ(static_cast<const Interp::CQelInterpreter<Type::Length>*>(first.interpreters[5])->operations.size(), 90u);
    // Starts at 1 because slot 0 is null and has no object to compare.
    for (size_t slot = 1; slot < first.interpreters.size(); ++slot)
        EXPECT_NE(first.interpreters[slot], second.interpreters[slot]) << slot;
    EXPECT_NE(first.statements.data(), second.statements.data());
    EXPECT_NE(Interp::Table<Type::Integer>(OperationLibraryId::First).data(),
              Interp::Table<Type::Integer>(OperationLibraryId::Second).data());
    EXPECT_NE(first.evaluateCondition, second.evaluateCondition);
}

TEST_F(OperandsTest, OperandsAreEvaluatedThroughTheRunningDescriptorsTableObjects) {
    // A descriptor whose integers all read one word and give 7: the comparison of the first instance's boolean table
    // takes its operands from it.
    const Interp::Operation<int32_t> seven = [](Qel::CQelProgramState& state) {
        Qel::ReadCodeWord(state);
        return int32_t{7};
    };
    // Every entry is the same operation, so whichever integer word the code names below, the
    // result is 7.
    const std::vector<Interp::Operation<int32_t>> sevens(46, seven);
    const Interp::CQelInterpreter<Type::Integer> integers(sevens);
    // A copy, so that replacing its integer entry leaves the first instance's shared descriptor as
    // it was for other tests.
    Qel::CQelOperationLibrary library = Interp::OperationLibrary(OperationLibraryId::First);
    library.interpreters[static_cast<int>(Type::Integer)] = &integers;
    const Words words = Join({{Boolean::IntegerLess}, Int(-1), Int(0)});
    EXPECT_TRUE(Evaluate<Type::Boolean>(words));
    Qel::CQelProgramState state;
    Start(state, words);
    // Must follow Start, which sets the library itself. The same words now compare 7 with 7
    // instead of -1 with 0, so the answer turns from true to false.
    state.library = &library;
    EXPECT_FALSE(Interp::Evaluate<Type::Boolean>(state));
    EXPECT_EQ(state.codeOffset, words.size() * 4);
}

}  // namespace
}  // namespace Draveth::Testing
