#include "interpreter/operations/Groups.h"

// Rows of the string table.

namespace Draveth::Interp {

namespace {

using enum Qel::Type;

constexpr CRow<String> Rows[] = {
    {0, Op<String, String>([](const std::u16string& a, const std::u16string& b) { return a + b; })},
};

}  // namespace

constinit const CRowGroup<String> StringRows = Rows;

}  // namespace Draveth::Interp
