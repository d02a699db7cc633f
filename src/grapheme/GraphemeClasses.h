#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "grapheme/GridSet.h"

namespace Draveth {

/// Puts standard graphemes into classes whose members count as one shape. No grapheme is in two.
class CGraphemeClasses {
public:
    /// Each list of names is a class, headed by its first name.
    explicit CGraphemeClasses(std::initializer_list<std::string_view> classes);

    void AddClass(Grapheme representative, const CGridSet& members);

    /// The head of the grapheme's class; the grapheme itself when it is in none.
    Grapheme Representative(Grapheme grapheme) const {
        return static_cast<size_t>(grapheme) < heads.size() ? heads[grapheme] : grapheme;
    }
    const CGridSet& Representatives() const { return representatives; }

private:
    std::vector<Grapheme> heads;
    CGridSet representatives;
};

}  // namespace Draveth
