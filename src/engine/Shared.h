#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_set>
#include <utility>

namespace orvak {

// A value that every holder of an equal one shares: a scene has tens of thousands of nodes, and only some hundreds of
// layouts, surfaces and text styles among them. It is kept once, for as long as anyone holds it, in a table of the
// process that the games of all threads share; each change finds the new value there or adds it. The value a
// default-made holder holds is never counted nor freed.
//
// `T` has `==`, and a `HashOf(const T&)` beside it or above.
// The names of nodes are kept once too.
inline std::size_t HashOf(const std::string& text) {
    return std::hash<std::string>{}(text);
}

template <class T>
class Shared {
public:
    Shared() : entry(&Usual()) {}
    explicit Shared(const T& value) : entry(Find(value)) {}
    Shared(const Shared& other) : entry(other.entry) { Hold(entry); }
    Shared& operator=(const Shared& other) {
        if (entry != other.entry) {
            Hold(other.entry);
            Release(std::exchange(entry, other.entry));
        }
        return *this;
    }
    ~Shared() { Release(entry); }

    const T& operator*() const { return entry->Value; }
    const T* operator->() const { return &entry->Value; }

    // Whether it changed.
    bool Set(const T& value) {
        if (entry->Value == value) return false;
        Release(std::exchange(entry, Find(value)));
        return true;
    }

private:
    struct Entry {
        T Value;
        std::size_t Holders = 0;
    };
    struct Hash {
        std::size_t operator()(const Entry* entry) const { return HashOf(entry->Value); }
    };
    struct Equal {
        bool operator()(const Entry* a, const Entry* b) const { return a->Value == b->Value; }
    };
    struct Table {
        std::mutex Lock;
        std::unordered_set<Entry*, Hash, Equal> Entries;
    };

    // Never destroyed, so that a holder that outlives the others at the program's end still finds them.
    static Table& Kept() {
        static Table* table = new Table;
        return *table;
    }
    static Entry& Usual() {
        static Entry* usual = new Entry{};
        return *usual;
    }

    static Entry* Find(const T& value) {
        if (value == Usual().Value) return &Usual();
        Table& table = Kept();
        Entry probe{value};
        const std::scoped_lock locked(table.Lock);
        auto found = table.Entries.find(&probe);
        if (found == table.Entries.end()) found = table.Entries.insert(new Entry{value}).first;
        ++(*found)->Holders;
        return *found;
    }
    static void Hold(Entry* held) {
        if (held == &Usual()) return;
        const std::scoped_lock locked(Kept().Lock);
        ++held->Holders;
    }
    static void Release(Entry* held) {
        if (held == &Usual()) return;
        Table& table = Kept();
        const std::scoped_lock locked(table.Lock);
        if (--held->Holders > 0) return;
        table.Entries.erase(held);
        delete held;
    }

    Entry* entry;
};

}  // namespace orvak
