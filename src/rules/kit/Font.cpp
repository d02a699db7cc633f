#include "rules/kit/Font.h"

#include <algorithm>
#include <array>

namespace Draveth::Rules {

Font FontByName(std::u16string_view name) {
    static constexpr std::array<std::u16string_view, FontCount - 1> Names = {u"Normal",  u"Bold",       u"Italic",
                                                                             u"Printer", u"Typewriter", u"Underline"};
    return static_cast<Font>(std::ranges::find(Names, name) - Names.begin());
}

}  // namespace Draveth::Rules
