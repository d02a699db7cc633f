#pragma once

#include <memory>

namespace Draveth {

class CGLDVertex;

/// An arc of the line-division graph: the piece between two division points, with whatever was read for it.
class CGLDArc {
public:
    virtual ~CGLDArc() = default;
    CGLDArc& operator=(const CGLDArc&) = delete;

    /// Whether this arc is to be tried after the other one.
    virtual bool IsWorseThan(const CGLDArc& other) const = 0;
    /// A copy that belongs to no vertex yet.
    virtual std::unique_ptr<CGLDArc> Clone() const = 0;

    /// The vertex the arc leaves; null until the arc is added to one.
    CGLDVertex* Owner() const { return owner; }
    CGLDVertex* Target() const { return target; }
    /// How many arcs the owner had when this one was added; a copy taken over from another vertex keeps what the copy
    /// gave it.
    int Index() const { return index; }

    /// A settled arc has been rejected and is not offered to its owner again.
    bool IsSettled() const { return rejected; }
    bool IsOpen() const { return !rejected; }
    void Reject() { rejected = true; }
    void Reopen() { rejected = false; }
    /// Whether the arc was made because its owner had found nothing else.
    bool IsFallback() const { return fallback; }

protected:
    CGLDArc() = default;
    /// A copy starts open and unattached.
    CGLDArc(const CGLDArc&) {}

private:
    friend class CGLDVertex;

    CGLDVertex* owner = nullptr;
    CGLDVertex* target = nullptr;
    int index = 0;
    bool rejected = false;
    bool fallback = false;
};

/// Positive when `a` sorts after `b`, negative otherwise; never 0.
inline int CompareArcs(const CGLDArc& a, const CGLDArc& b) {
    return a.IsWorseThan(b) ? 1 : -1;
}

}  // namespace Draveth
