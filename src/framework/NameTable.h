#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// A table from names to values for look-ups by the hundred thousand (the values an object reads, the
// elements of a long list): one array with open addressing and a cheap hash of the characters. Keys are
// viewed in place, never copied: the text an entry points at must live as long as the entry. The hash is
// seeded once per process, so that names from a file cannot be chosen to fall on one slot.
class NameTableSeed
{
public:
    static std::uint32_t value();
};

template <typename Char, typename Value>
class NameTable
{
public:
    static std::uint32_t hashOf(const Char *text, std::size_t size)
    {
        std::uint32_t h = NameTableSeed::value() ^ std::uint32_t(size);
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ std::uint32_t(text[i])) * 16777619u;
        return h ^ (h >> 15);
    }

    std::size_t size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }

    void clear()
    {
        m_slots.clear();
        m_count = 0;
    }

    // Room for count names without growing.
    void reserve(std::size_t count)
    {
        std::size_t wanted = 8;
        while (wanted < count * 2)
            wanted *= 2;
        if (wanted > m_slots.size())
            rehash(wanted);
    }

    // Enters the name unless it has an entry already (the first one stays); true when entered.
    bool insertFirst(const Char *text, std::size_t size, Value value)
    {
        if ((m_count + 1) * 2 > m_slots.size())
            rehash(m_slots.empty() ? 8 : m_slots.size() * 2);
        const std::uint32_t hash = hashOf(text, size);
        Slot *slot = find(text, size, hash);
        if (slot->text)
            return false;
        *slot = {text, size, hash, value};
        ++m_count;
        return true;
    }

    // The value entered for the name; fallback when there is none.
    Value value(const Char *text, std::size_t size, Value fallback = Value()) const
    {
        if (m_slots.empty())
            return fallback;
        const Slot *slot = const_cast<NameTable *>(this)->find(text, size, hashOf(text, size));
        return slot->text ? slot->value : fallback;
    }

private:
    struct Slot
    {
        const Char *text = nullptr;
        std::size_t size = 0;
        std::uint32_t hash = 0;
        Value value{};
    };

    // The slot holding the name, or the empty slot where it would go.
    Slot *find(const Char *text, std::size_t size, std::uint32_t hash)
    {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (!slot.text)
                return &slot;
            if (slot.hash == hash && slot.size == size && std::memcmp(slot.text, text, size * sizeof(Char)) == 0)
                return &slot;
        }
    }

    void rehash(std::size_t count)
    {
        std::vector<Slot> old(count);
        old.swap(m_slots);
        const std::size_t mask = m_slots.size() - 1;
        for (const Slot &slot : old)
            if (slot.text) {
                std::size_t i = slot.hash & mask;
                while (m_slots[i].text)
                    i = (i + 1) & mask;
                m_slots[i] = slot;
            }
    }

    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};
