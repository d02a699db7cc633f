#pragma once

#include <string_view>

#include "platform/regexp/Machine.h"

namespace RegExp {

class IRegExpCompiler : public Cvx::IObject {
public:
    /// A machine that reads the expression with these letters. `isLanguage` is true when it is to guide a search, and
    /// false when it only tests finished words.
    virtual Cvx::CPtr<IMachine> Compile(std::u16string_view expression, const LetterSetsByPosition& letters,
                                        bool isLanguage) = 0;
};

Cvx::CPtr<IRegExpCompiler> CreateRegExpCompiler();

}  // namespace RegExp
