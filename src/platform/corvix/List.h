#pragma once

#include <cstddef>
#include <iterator>

#include "platform/corvix/Assert.h"

namespace Cvx {

template <class T>
class CList;

/// Base of an element `T` that can stand in one `CList<T>` at a time. It leaves the list when it is destroyed.
template <class T>
class CListNode {
public:
    CListNode() = default;
    CListNode(const CListNode&) {}
    CListNode& operator=(const CListNode&) { return *this; }
    ~CListNode() { Detach(); }

    /// Null at the ends of the list.
    T* Next() const { return static_cast<T*>(next); }
    T* Prev() const { return static_cast<T*>(prev); }
    CList<T>* List() const { return list; }

    void Detach() {
        if (!list)
            return;
        (prev ? prev->next : list->first) = next;
        (next ? next->prev : list->last) = prev;
        list->count--;
        list = nullptr;
        prev = next = nullptr;
    }

private:
    friend class CList<T>;
    CList<T>* list = nullptr;
    CListNode* prev = nullptr;
    CListNode* next = nullptr;
};

/// An intrusive doubly linked list. It does not own its elements: they live in an arena, or `DeleteAll` frees them.
template <class T>
class CList {
public:
    struct CIterator {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        CListNode<T>* node = nullptr;

        T& operator*() const { return *static_cast<T*>(node); }
        T* operator->() const { return static_cast<T*>(node); }
        CIterator& operator++() { return *this = {node->next}; }
        CIterator operator++(int) {
            const CIterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const CIterator&) const = default;
    };

    CList() = default;
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;
    ~CList() { DetachAll(); }

    bool IsEmpty() const { return count == 0; }
    int Count() const { return count; }
    T* First() const { return static_cast<T*>(first); }
    T* Last() const { return static_cast<T*>(last); }
    CIterator begin() const { return {first}; }
    CIterator end() const { return {}; }

    void AddFirst(T* element) { Link(element, nullptr, first); }
    void AddLast(T* element) { Link(element, last, nullptr); }
    void InsertBefore(T* element, CListNode<T>* place) { Link(element, place->prev, place); }
    void InsertAfter(T* element, CListNode<T>* place) { Link(element, place, place->next); }

    void DetachAll() {
        while (first)
            first->Detach();
    }
    void DeleteAll() {
        while (T* element = First()) {
            first->Detach();
            delete element;
        }
    }

    /// A stable insertion sort, for short or nearly sorted lists.
    template <class IsBefore>
    void Sort(IsBefore isBefore) {
        for (CListNode<T>*node = first, *following; node; node = following) {
            following = node->next;
            CListNode<T>* place = node;
            while (place->prev && isBefore(*static_cast<T*>(node), *static_cast<T*>(place->prev)))
                place = place->prev;
            if (place != node) {
                node->Detach();
                Link(node, place->prev, place);
            }
        }
    }

private:
    friend class CListNode<T>;
    CListNode<T>* first = nullptr;
    CListNode<T>* last = nullptr;
    int count = 0;

    void Link(CListNode<T>* node, CListNode<T>* prev, CListNode<T>* next) {
        CVX_ASSERT(!node->list && (!prev || prev->list == this) && (!next || next->list == this));
        node->list = this;
        node->prev = prev;
        node->next = next;
        (prev ? prev->next : first) = node;
        (next ? next->prev : last) = node;
        count++;
    }
};

/// A list node that has a list of children.
template <class T>
class CTree : public CListNode<T> {
public:
    CTree() { children.owner = this; }

    CList<T>& Children() { return children; }
    const CList<T>& Children() const { return children; }
    /// Null for a root. A node that stands in a list must stand in a parent's.
    T* Parent() const { return this->List() ? static_cast<T*>(static_cast<CChildren*>(this->List())->owner) : nullptr; }

private:
    struct CChildren : CList<T> {
        CTree* owner = nullptr;
    } children;
};

}  // namespace Cvx
