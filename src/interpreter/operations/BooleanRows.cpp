#include "interpreter/operations/Groups.h"

// Rows of the truth-value table.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

constexpr CRow<Boolean> Rows[] = {
    {1, Op<Boolean>([](bool value) { return !value; })},
};

}  // namespace

constinit const CRowGroup<Boolean> BooleanRows = Rows;

}  // namespace Draveth::Interp
