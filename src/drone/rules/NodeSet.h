#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace drone {

/// Some of a board's nodes, by id. It is one word, so that the solver can try millions of them.
class NodeSet {
public:
    /// Ids run from 1 to this; 0 stands for no node and is never a member.
    static constexpr int kLastId = 31;

    /// Walks the ids from the lowest up.
    struct Iterator {
        std::uint32_t rest;

        int operator*() const { return std::countr_zero(rest); }
        void operator++() { rest &= rest - 1; }
        bool operator==(const Iterator&) const = default;
    };

    NodeSet() = default;
    NodeSet(std::initializer_list<int> ids) {
        for (const int id : ids) Add(id);
    }

    void Add(int id) { bits |= (1u << id) & ~1u; }
    void Remove(int id) { bits &= ~(1u << id); }
    bool Contains(int id) const { return (bits >> id & 1u) != 0; }
    bool Empty() const { return bits == 0; }
    int Count() const { return std::popcount(bits); }
    std::uint32_t Bits() const { return bits; }

    /// One member, each as likely as the next, drawn by `range(0, Count())`. The set must not be empty.
    template <class Range>
    int Pick(Range range) const {
        Iterator member = begin();
        for (int skipped = range(0, Count()); skipped > 0; --skipped) ++member;
        return *member;
    }

    Iterator begin() const { return {bits}; }
    Iterator end() const { return {0}; }

    NodeSet operator|(NodeSet other) const { return FromBits(bits | other.bits); }
    NodeSet operator&(NodeSet other) const { return FromBits(bits & other.bits); }
    NodeSet operator-(NodeSet other) const { return FromBits(bits & ~other.bits); }
    bool operator==(const NodeSet&) const = default;

private:
    static NodeSet FromBits(std::uint32_t bits) {
        NodeSet set;
        set.bits = bits;
        return set;
    }

    std::uint32_t bits = 0;
};

}  // namespace drone
