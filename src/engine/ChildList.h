#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

namespace orvak {

class Node;

// A node's children, in their order. Most nodes of a scene have none, so the list is one pointer, and its count and
// room live in the block with the children themselves.
class ChildList {
public:
    using Child = std::shared_ptr<Node>;

    ChildList() = default;
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;
    ~ChildList() { Free(); }

    std::size_t size() const { return block ? block->Size : 0; }
    bool empty() const { return size() == 0; }
    Child* begin() const { return block ? block->Items() : nullptr; }
    Child* end() const { return begin() + size(); }
    Child& operator[](std::size_t index) const {
        assert(index < size());
        return begin()[index];
    }
    Child& back() const { return (*this)[size() - 1]; }
    operator std::span<const Child>() const { return {begin(), size()}; }

    // Puts `child` before the one at `index`, or at the end.
    Child& Insert(std::size_t index, Child child) {
        const std::size_t count = size();
        assert(index <= count);
        if (count == Room())
            Grow(index, std::move(child));
        else {
            Child* items = begin();
            if (index == count)
                new (items + count) Child(std::move(child));
            else {
                new (items + count) Child(std::move(items[count - 1]));
                std::move_backward(items + index, items + count - 1, items + count);
                items[index] = std::move(child);
            }
        }
        ++block->Size;
        return (*this)[index];
    }
    Child& Append(Child child) { return Insert(size(), std::move(child)); }

    void Erase(std::size_t index) {
        assert(index < size());
        Child* items = begin();
        std::move(items + index + 1, end(), items + index);
        items[--block->Size].~Child();
    }

private:
    struct Block {
        std::uint32_t Size = 0, Room = 0;
        Child* Items() { return reinterpret_cast<Child*>(this + 1); }
    };
    static_assert(sizeof(Block) % alignof(Child) == 0);

    std::size_t Room() const { return block ? block->Room : 0; }

    // Into a block of twice the room, with `child` at `index` among the others.
    void Grow(std::size_t index, Child child) {
        const std::size_t count = size(), room = count == 0 ? 1 : 2 * count;
        auto* grown = new (::operator new(sizeof(Block) + room * sizeof(Child)))
            Block{.Size = static_cast<std::uint32_t>(count), .Room = static_cast<std::uint32_t>(room)};
        Child* from = begin();
        Child* to = grown->Items();
        for (std::size_t i = 0, j = 0; i <= count; ++i) {
            if (i == index)
                new (to + i) Child(std::move(child));
            else
                new (to + i) Child(std::move(from[j++]));
        }
        Free();
        block = grown;
    }

    void Free() {
        if (!block) return;
        for (Child& child : std::span(begin(), size())) child.~Child();
        ::operator delete(block);
        block = nullptr;
    }

    Block* block = nullptr;
};

}  // namespace orvak
