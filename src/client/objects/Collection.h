#pragma once

#include <draveth/Collection.h>

#include <vector>

namespace Draveth::Client {

/// A vector of `Stored` objects, which the engine sees as a collection of their interface.
template <class Interface, class Stored>
class CCollection final : public ICollection<Interface> {
public:
    mutable std::vector<Stored> items;

    int GetCount() const override { return static_cast<int>(items.size()); }
    Interface& GetAt(int index) const override {
        if constexpr (std::is_base_of_v<Interface, Stored>)
            return items.at(index);
        else
            return *items.at(index);
    }
};

template <class Interface>
const ICollection<Interface>& EmptyCollection() {
    static const CCollection<Interface, Interface*> empty;
    return empty;
}

}  // namespace Draveth::Client
