#pragma once

#include <memory>

#include "geometry/FixedNumber.h"
#include "platform/corvix/Object.h"
#include "platform/qel/CompiledNativeCode.h"

namespace Qel {
class CQelCode;
}

namespace Draveth {

class CCalligraphAnalyzerContext;
class CDiffFeaturesVector;
class CRecognizerImage;
class CStructFirstLevelDecision;

/// The modules of compiled rules, as rule files name them.
inline constexpr uint32_t RuleModuleAId = 0xD43F57AB;
inline constexpr uint32_t RuleModuleBId = 0xCBDB4236;

/// The two instances of the interpreter's operation library, by their ids. A rule file is built for one of them.
enum class OperationLibraryId : uint32_t { First = 0x0212CAA2, Second = 0x5EA7A07D };

/// The body of a rule function, compiled or interpreted. It has the one operation that its Shape() names; the others
/// are assertion failures. Every native function of a rule module is one of these.
class IRuleBody : public Qel::INativeFunction {
public:
    virtual void Decide(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& decision) const;
    virtual void Differentiate(CDiffFeaturesVector& features) const;
    virtual CFixedNumber ScorePair(CCalligraphAnalyzerContext& context, const Cvx::CPtr<CRecognizerImage>& first,
                                   const Cvx::CPtr<CRecognizerImage>& second) const;
    virtual bool Test(CCalligraphAnalyzerContext& context) const;
    virtual CFixedNumber Measure(CCalligraphAnalyzerContext& context) const;

protected:
    ~IRuleBody() = default;
};

/// Gives a body to a function that has code words but no compiled form.
using RuleInterpreter = std::shared_ptr<const IRuleBody>(OperationLibraryId library, const Qel::CQelCode& code,
                                                         int function);
/// Set at start-up. Without an interpreter, running such a function is an assertion failure.
void SetRuleInterpreter(RuleInterpreter* interpreter);

/// A function of a rule program, ready to be run; or none. It is valid as long as the set it came from.
/// Whatever the rule throws passes on, after its temporaries have been released.
class CRuleFunction {
public:
    CRuleFunction() = default;
    /// None when the function has neither a compiled form nor code words.
    CRuleFunction(OperationLibraryId library, const Qel::CQelCode& code, int index);
    /// A function as its program names it, which is run even when it has neither form: the interpreter then finds no
    /// code and fails the run as broken code, by name, as any other broken rule of a patterns file.
    static CRuleFunction Named(OperationLibraryId library, const Qel::CQelCode& code, int index);

    explicit operator bool() const { return code != nullptr; }

    void Decide(CCalligraphAnalyzerContext& context, CStructFirstLevelDecision& decision) const;
    void Differentiate(CDiffFeaturesVector& features) const;
    /// The context is that of the image which the two pieces make together.
    CFixedNumber ScorePair(CCalligraphAnalyzerContext& context, const Cvx::CPtr<CRecognizerImage>& first,
                           const Cvx::CPtr<CRecognizerImage>& second) const;
    bool Test(CCalligraphAnalyzerContext& context) const;
    CFixedNumber Measure(CCalligraphAnalyzerContext& context) const;

private:
    OperationLibraryId library = OperationLibraryId::First;
    const Qel::CQelCode* code = nullptr;
    int index = 0;

    template <class Call>
    auto Run(Qel::FunctionShape shape, Call call) const;
};

}  // namespace Draveth
