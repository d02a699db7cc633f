#include <gmock/gmock.h>

#include "interpreter/Variables.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Draveth::Testing {
namespace {

using Interp::CVariable;

TEST(StackTest, GrowsByHalfItsRoomAndKeepsThePlaces) {
    Qel::CQelInterpreterStack stack;
    EXPECT_EQ(stack.Capacity(), 32);
    // Past the inline room the array grows by half, but by 32 at least.
    const std::pair<int, int> growth[] = {{32, 32}, {33, 64}, {64, 64}, {65, 96}, {96, 96}, {97, 144}, {145, 216}};
    int pushed = 0;
    for (const auto& [count, capacity] : growth) {
        while (pushed < count)
            Interp::PushVariable(stack, int32_t{pushed++});
        EXPECT_EQ(stack.Capacity(), capacity) << count;
    }
    for (int position = 0; position < pushed; ++position)
        EXPECT_EQ(static_cast<CVariable<int32_t>*>(stack.At(position))->Get(), position);

    // A large request is met at once; cutting back keeps the array.
    Qel::CQelInterpreterStack small;
    for (int value = 0; value < 5; ++value)
        Interp::PushVariable(small, value);
    small.SetSize(200);
    EXPECT_EQ(small.Capacity(), 200);
    EXPECT_EQ(small.At(199), nullptr);
    EXPECT_EQ(static_cast<CVariable<int32_t>*>(small.At(4))->Get(), 4);
    small.SetSize(5);
    small.PopTo(0);
    small.SetSize(0);
    EXPECT_EQ(small.Capacity(), 200);
}

TEST(StackTest, ReservesExactlyOrTheInlineRoomAndKeepsTheVariables) {
    Qel::CQelInterpreterStack stack;
    for (int value = 0; value < 5; ++value)
        Interp::PushVariable(stack, value);
    const auto* first = stack.At(0);
    // Past the inline room a reserve gets what it asks for, not the growth step; back within it, the inline room.
    const std::pair<int, int> reserves[] = {{100, 100}, {40, 40}, {33, 33}, {32, 32}, {10, 32}, {5, 32}, {64, 64}};
    for (const auto& [wanted, capacity] : reserves) {
        stack.Reserve(wanted);
        EXPECT_EQ(stack.Capacity(), capacity) << wanted;
        ASSERT_EQ(stack.Count(), 5);
        EXPECT_EQ(stack.At(0), first);
        for (int position = 0; position < 5; ++position)
            EXPECT_EQ(static_cast<CVariable<int32_t>*>(stack.At(position))->Get(), position);
    }
    // From an exact reserve the array grows by the usual step.
    for (int value = 5; value < 65; ++value)
        Interp::PushVariable(stack, value);
    EXPECT_EQ(stack.Capacity(), 96);
    EXPECT_THROW(stack.Reserve(64), Cvx::CAssertionFailure);
    EXPECT_EQ(stack.Count(), 65);
}

TEST(StackTest, VariablesOfOneSizeReuseTheirBlocks) {
    Qel::CQelInterpreterStack stack;
    stack.Push(std::make_unique<CVariable<bool>>());
    stack.Push(std::make_unique<CVariable<int32_t>>());
    const void* flag = stack.At(0);
    const void* number = stack.At(1);
    stack.PopTo(0);
    // The last block returned to a pool is the next one taken from it.
    stack.Push(std::make_unique<CVariable<bool>>());
    stack.Push(std::make_unique<CVariable<int32_t>>());
    EXPECT_EQ(stack.At(0), flag);
    EXPECT_EQ(stack.At(1), number);

    // Blocks of one pool do not overlap.
    std::vector<std::unique_ptr<CVariable<CImageArc>>> arcs;
    for (int i = 0; i < 1000; ++i)
        arcs.push_back(std::make_unique<CVariable<CImageArc>>());
    std::vector<const std::byte*> starts;
    for (const auto& arc : arcs)
        starts.push_back(reinterpret_cast<const std::byte*>(arc.get()));
    std::ranges::sort(starts);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], static_cast<ptrdiff_t>(sizeof(CVariable<CImageArc>)));
}

#if defined(__SANITIZE_ADDRESS__)
TEST(StackTest, TheSanitizerSeesADestroyedVariable) {
    // A block back in its pool cannot be touched unnoticed, and is usable again once it is handed out.
    auto first = std::make_unique<CVariable<CImageStick>>();
    const auto* block = reinterpret_cast<const std::byte*>(first.get());
    EXPECT_EQ(__asan_region_is_poisoned(const_cast<std::byte*>(block), sizeof(CVariable<CImageStick>)), nullptr);
    first.reset();
    EXPECT_TRUE(__asan_address_is_poisoned(block));
    EXPECT_TRUE(__asan_address_is_poisoned(block + sizeof(CVariable<CImageStick>) - 1));
    first = std::make_unique<CVariable<CImageStick>>();
    EXPECT_EQ(reinterpret_cast<const std::byte*>(first.get()), block);
    EXPECT_FALSE(__asan_address_is_poisoned(block));
}
#endif

}  // namespace
}  // namespace Draveth::Testing
