#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "platform/tongara/LetterSet.h"

namespace RegExp {

/// A place in an expression at which one letter is read.
struct CSite {
    Tongara::CLetterSet letters;
    /// The sites that may read the next letter.
    std::set<int> next;
    bool endsWord = false;
};

/// The automaton of an expression. It starts at site 0, which reads nothing. Raises `ERR_BAD_EXPRESSION`.
std::vector<CSite> ParseExpression(std::u16string_view expression);

}  // namespace RegExp
