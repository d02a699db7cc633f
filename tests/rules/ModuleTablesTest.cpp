// What the tables of both modules must make together; a new folder of rules needs nothing but its rows.

#include <gmock/gmock.h>

#include "RuleSamples.h"
#include "platform/corvix/Errors.h"

namespace Draveth::Testing {
namespace {

using namespace Rules;

// The ids, slot counts and index entries that the stored rule files name the modules by.
TEST(ModuleTables, TheIndexTableFollowsTheRowsAndHasTheModulesEntries) {
    struct CShape {
        uint32_t id;
        int slots;
        size_t entries;
    };
    const CShape shapes[] = {{0xd43f57ab, 4146, 3698}, {0xcbdb4236, 1744, 1736}};
    const std::vector<CNamedModule> modules = Modules();
    ASSERT_EQ(modules.size(), std::size(shapes));
    for (size_t i = 0; i < modules.size(); ++i) {
        const auto& [module, letter] = modules[i];
        SCOPED_TRACE(letter);
        EXPECT_EQ(module.Id(), shapes[i].id);
        EXPECT_EQ(module.SlotCount(), shapes[i].slots);

        size_t entries = module.FirstLevel().size() + module.Differential().size();
        for (const CUnitSlot& row : module.Units())
            entries += row.place == UnitPlace::Entry ? 1 : 0;
        const std::span<const uint32_t> starts = module.UnitStarts();
        EXPECT_EQ(starts.size(), entries + 1);
        EXPECT_EQ(starts.size(), shapes[i].entries);
        EXPECT_TRUE(std::ranges::is_sorted(starts) && std::ranges::adjacent_find(starts) == starts.end());
        EXPECT_EQ(starts.front(), 0u);
        EXPECT_EQ(starts.back(), static_cast<uint32_t>(module.SlotCount()));
    }
}

// A folder of differential rules covers a stretch of slots; rows of the other kinds, such as a sub-function numbered
// among them, may fill some of it.
TEST(ModuleTables, NoSlotInsideAFolderOfRulesIsEmpty) {
    for (const auto& [module, letter] : Modules()) {
        for (const auto& [first, last] : module.DifferentialRanges()) {
            for (int slot = first; slot <= last; ++slot)
                EXPECT_TRUE(module.FindDifferential(slot) || module.FindUnitSlot(slot)) << letter << slot;
        }
    }
}

// Entries and what lies inside units are where rule files find them, or nothing for those that run nothing.
TEST(ModuleTables, EveryRowIsFoundAtItsSlotWithItsShape) {
    for (const auto& [module, letter] : Modules()) {
        for (const CFirstLevelSlot& row : module.FirstLevel())
            EXPECT_EQ(module.Function(row.slot)->Shape(), Qel::FunctionShape::FirstLevel) << letter << row.slot;
        for (const CDiffSlot& row : module.Differential())
            EXPECT_EQ(module.Function(row.slot)->Shape(), Qel::FunctionShape::Differential) << letter << row.slot;
        for (const CUnitSlot& row : module.Units()) {
            const Qel::INativeFunction* function = module.Function(row.slot);
            switch (row.kind) {
                case CUnitSlot::Kind::EmptyEntry:
                case CUnitSlot::Kind::CalledDirectly:
                    EXPECT_EQ(function, nullptr) << letter << row.slot;
                    break;
                case CUnitSlot::Kind::Predicate:
                    EXPECT_EQ(function->Shape(), Qel::FunctionShape::Predicate) << letter << row.slot;
                    break;
                case CUnitSlot::Kind::PairScore:
                    EXPECT_EQ(function->Shape(), Qel::FunctionShape::PairScore) << letter << row.slot;
                    break;
                case CUnitSlot::Kind::Selection:
                    EXPECT_EQ(function->Shape(), Qel::FunctionShape::Helper) << letter << row.slot;
                    break;
            }
        }
    }
}

// Predicates, selection rules and pair scores on awkward images: nothing but a failed check ends one, and none
// leaves a mark on the image or answers differently a second time.
TEST(ModuleTables, RulesOfTheContextLeaveItAloneAndAnswerAlike) {
    const std::vector<CRuleSample> samples = HostileSamples();
    for (const auto& [module, letter] : Modules()) {
        for (const CUnitSlot& row : module.Units()) {
            if (row.kind == CUnitSlot::Kind::EmptyEntry || row.kind == CUnitSlot::Kind::CalledDirectly)
                continue;
            for (size_t i = 0; i < samples.size(); ++i) {
                SCOPED_TRACE(letter + std::to_string(row.slot) + " on " + samples[i].name);
                const auto answer = [&] {
                    auto context = samples[i].Context();
                    const CTextArt pixels = ArtFromImage(context.ImageDescriptor().image);
                    std::string said;
                    try {
                        if (row.kind == CUnitSlot::Kind::Predicate)
                            said = row.predicate(context) ? "yes" : "no";
                        else if (row.kind == CUnitSlot::Kind::Selection)
                            row.selection(context);
                        else
                            said = std::to_string(ScorePair(row, context, samples[i].Context().TouchImage(),
                                                            samples[(i + 1) % samples.size()].Context().TouchImage())
                                                      .Raw());
                    } catch (const Cvx::CAssertionFailure&) {
                        said = "failed";
                    }
                    EXPECT_EQ(ArtFromImage(context.ImageDescriptor().image), pixels);
                    return said + (context.ContextStrings().empty() ? "" : " marked");
                };
                EXPECT_EQ(answer(), answer());
            }
        }
    }
}

}  // namespace
}  // namespace Draveth::Testing
