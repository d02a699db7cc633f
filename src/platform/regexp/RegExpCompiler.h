#pragma once

#include <string_view>

#include "platform/corvix/Errors.h"
#include "platform/regexp/Machine.h"

namespace RegExp {

inline constexpr Cvx::CError ERR_BAD_EXPRESSION{"ERR_BAD_EXPRESSION"};

/// An expression describes a whole word:
///
///     a  \.              a letter; a backslash makes a plain letter of any sign
///     .  \d              any letter; a digit
///     [A-Z_]  [^aeiou]   one of these letters; any other
///     (ab|c)             a group, and a choice
///     *  +  ?            any number of times, at least once, at most once
///     {3}  {2,}  {2,4}   so many times
class IRegExpCompiler : public Cvx::IObject {
public:
    /// A machine that reads the expression with these letters. `isLanguage` is true when it is to guide a search: then
    /// UNKNOWN, where it is among the letters, passes for any other. Bad syntax raises `ERR_BAD_EXPRESSION`.
    virtual Cvx::CPtr<IMachine> Compile(std::u16string_view expression, const LetterSetsByPosition& letters,
                                        bool isLanguage) = 0;
};

Cvx::CPtr<IRegExpCompiler> CreateRegExpCompiler();

}  // namespace RegExp
