#include "interpreter/operations/Groups.h"

// Rows of the integer table.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

constexpr CRow<Integer> Rows[] = {
    {0, Op<Integer, Integer>([](int32_t a, int32_t b) { return WrapAdd(a, b); })},
};

}  // namespace

constinit const CRowGroup<Integer> IntegerRows = Rows;

}  // namespace Draveth::Interp
