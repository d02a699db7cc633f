#include "platform/regexp/RegExpCompiler.h"

#include <algorithm>

#include "platform/regexp/ExpressionParser.h"

namespace RegExp {
namespace {

using namespace Tongara::Literals;
using Tongara::CLetterSet;
using Tongara::Letter;

constexpr Letter UnknownLetter = "UNKNOWN"_letter;

class CExpressionMachine final : public IMachine {
public:
    CExpressionMachine(std::vector<CSite> parsed, const LetterSetsByPosition& letters, bool passesUnknown)
        : sites(std::move(parsed)), readable(letters) {
        const CLetterSet known = (letters[0] | letters[1] | letters[2]) - CLetterSet{UnknownLetter};
        CLetterSet used;
        for (CSite& site : sites) {
            site.letters &= known;
            if (passesUnknown && !site.letters.IsEmpty())
                site.letters.Add(UnknownLetter);
            used |= site.letters;
        }
        for (CLetterSet& set : readable)
            set &= used;
    }

    Cvx::CPtr<IMachineState> CreateState(const Cvx::CPtr<IMachineState>& parent) const override;
    bool HasFewStates() const override { return true; }
    LetterSetsByPosition GetLetterSets() const override { return readable; }

    const CSite& Site(int index) const { return sites[index]; }
    bool Reads(int site, Tongara::LetterView letters, int scriptPosition) const {
        return std::ranges::any_of(letters, [&](Letter letter) {
            return sites[site].letters.Has(letter) && readable.at(scriptPosition).Has(letter);
        });
    }

private:
    std::vector<CSite> sites;
    LetterSetsByPosition readable;
};

/// The site that read the last letter.
class CExpressionState final : public IMachineState {
public:
    CExpressionState(const CExpressionMachine& machine, int site, const Cvx::CPtr<IMachineState>& parent)
        : machine(&machine), site(site), parent(parent) {}

    int Step(Tongara::LetterView letters, int scriptPosition, IStepCallback& callback) override {
        for (int next : machine->Site(site).next)
            if (machine->Reads(next, letters, scriptPosition))
                callback.OnNextState(Cvx::MakeObject<CExpressionState>(*machine, next, parent));
        return machine->Site(site).endsWord && parent ? parent->Step(letters, scriptPosition, callback) : 0;
    }

    bool IsAccepting() const override { return machine->Site(site).endsWord && (!parent || parent->IsAccepting()); }
    const IMachine& GetMachine() const override { return *machine; }

    int Compare(const IMachineState& otherState) const override {
        const auto& other = static_cast<const CExpressionState&>(otherState);
        if (site != other.site)
            return site < other.site ? -1 : 1;
        return CompareStates(parent.Ptr(), other.parent.Ptr());
    }

    void Dump(std::string& text) const override { text += "\tExpression Machine " + std::to_string(site) + "\r\n"; }

private:
    const Cvx::CPtr<const CExpressionMachine> machine;
    const int site;
    const Cvx::CPtr<IMachineState> parent;
};

Cvx::CPtr<IMachineState> CExpressionMachine::CreateState(const Cvx::CPtr<IMachineState>& parent) const {
    return Cvx::MakeObject<CExpressionState>(*this, 0, parent);
}

class CRegExpCompiler final : public IRegExpCompiler {
public:
    Cvx::CPtr<IMachine> Compile(std::u16string_view expression, const LetterSetsByPosition& letters,
                                bool isLanguage) override {
        return Cvx::MakeObject<CExpressionMachine>(ParseExpression(expression), letters, isLanguage);
    }
};

}  // namespace

Cvx::CPtr<IRegExpCompiler> CreateRegExpCompiler() {
    return Cvx::MakeObject<CRegExpCompiler>();
}

}  // namespace RegExp
