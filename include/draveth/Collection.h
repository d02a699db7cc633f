#pragma once

namespace Draveth {

/// A read-only sequence that belongs to the object which hands it out, and lives as long as that object.
template <class Item>
class ICollection {
public:
    virtual int GetCount() const = 0;
    virtual Item& GetAt(int index) const = 0;

    class CIterator {
    public:
        CIterator(const ICollection& collection, int index) : collection(&collection), index(index) {}

        Item& operator*() const { return collection->GetAt(index); }
        CIterator& operator++() {
            ++index;
            return *this;
        }
        bool operator==(const CIterator&) const = default;

    private:
        const ICollection* collection;
        int index;
    };

    CIterator begin() const { return {*this, 0}; }
    CIterator end() const { return {*this, GetCount()}; }

protected:
    ~ICollection() = default;
};

}  // namespace Draveth
