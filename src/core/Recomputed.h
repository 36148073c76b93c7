#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

namespace orvak {

// What the recomputation writes outside the state: the bonuses, outputs and counts that the managers keep of it. Each
// manager names its own as it is made, so that a copy of them can be taken beside a copy of the state, and the two put
// back together: a game returns to a state it has worked out before without working it out again.
class Recomputed {
public:
    // The fields are copied as they are, so each holds its value in itself.
    template <class... T>
    void Keep(T&... fields) {
        (Add(&fields, sizeof(T)), ...);
    }
    template <class T, std::size_t Extent>
    void Keep(std::span<T, Extent> fields) {
        Add(fields.data(), fields.size_bytes());
    }

    // Every kept field, in the order named.
    using Copy = std::vector<std::byte>;
    Copy Take() const {
        Copy copy(size);
        std::byte* to = copy.data();
        for (const Field& field : fields)
            to = static_cast<std::byte*>(std::memcpy(to, field.At, field.Size)) + field.Size;
        return copy;
    }
    // Takes every kept field into a copy taken before, in the room it has, and tells whether each was to the bit what
    // that copy held: the recomputation asks this of each pass against the one before, and a pass copies them all.
    bool TakeAgain(Copy& copy) const {
        if (copy.size() != size) {
            copy = Take();
            return false;
        }
        bool alike = true;
        std::byte* to = copy.data();
        for (const Field& field : fields) {
            alike = alike && std::memcmp(to, field.At, field.Size) == 0;
            to = static_cast<std::byte*>(std::memcpy(to, field.At, field.Size)) + field.Size;
        }
        return alike;
    }
    void PutBack(const Copy& copy) const {
        const std::byte* from = copy.data();
        for (const Field& field : fields) {
            std::memcpy(field.At, from, field.Size);
            from += field.Size;
        }
    }

    // The fields, by their place in the order named, whose values differ from the copy's: none for a game put back
    // where it was worked out.
    std::vector<std::size_t> Differing(const Copy& copy) const {
        std::vector<std::size_t> differing;
        const std::byte* from = copy.data();
        for (std::size_t index = 0; index < fields.size(); ++index) {
            if (!fields[index].Alike(fields[index].At, from, fields[index].Size)) differing.push_back(index);
            from += fields[index].Size;
        }
        return differing;
    }
    std::size_t Count() const { return fields.size(); }

private:
    template <class T>
    void Add(T* at, std::size_t bytes) {
        static_assert(std::is_trivially_copyable_v<T>, "a kept field holds its value in itself");
        fields.push_back({reinterpret_cast<std::byte*>(at), bytes, &Same<T>});
        size += bytes;
    }

    // Alike to the bit, or equal as values: a bonus that holds a whole number leaves the rest of its room as it was.
    template <class T>
    static bool Same(const std::byte* left, const std::byte* right, std::size_t bytes) {
        if (std::memcmp(left, right, bytes) == 0) return true;
        if constexpr (std::equality_comparable<T>) {
            using Bits = std::array<std::byte, sizeof(T)>;
            const auto read = [](const std::byte* from) {
                Bits bits;
                std::memcpy(bits.data(), from, sizeof(T));
                return std::bit_cast<T>(bits);
            };
            for (std::size_t at = 0; at < bytes; at += sizeof(T))
                if (!(read(left + at) == read(right + at))) return false;
            return true;
        }
        return false;
    }

    struct Field {
        std::byte* At;
        std::size_t Size;
        bool (*Alike)(const std::byte*, const std::byte*, std::size_t);
    };
    std::vector<Field> fields;
    std::size_t size = 0;
};

}  // namespace orvak
