#pragma once

// The state cache. It holds what a simulated session was told; a real session neither reads nor writes it.

#include "platform/fixed_string.h"
#include "platform/text.h"
#include "runtime/properties/compare_policy.h"

#include <array>
#include <memory>
#include <string>

namespace cvm {

/// The cache key "Interface.Property" of a row. Rows are constants that outlive every cache, so a key's address tells
/// it from all others.
struct alignas(8) CacheKey
{
    consteval CacheKey(std::initializer_list<std::string_view> pieces) : text(pieces) {}

    FixedString text;
};

class CCacheEntryBase
{
public:
    virtual ~CCacheEntryBase() = default;

    virtual void Invalidate() noexcept { m_valid = false; }
    void Validate() noexcept { m_valid = true; }
    bool IsValid() const noexcept { return m_valid; }

private:
    bool m_valid = false;
};

/// How an entry holds a value of type `T`.
template <class T>
struct DefaultCacheEntryTraits
{
    using Stored = T;
    static Stored Store(T value) noexcept { return value; }
    static T Load(Stored value) noexcept { return value; }
};

template <>
struct DefaultCacheEntryTraits<BSTR>
{
    using Stored = std::wstring;
    static Stored Store(BSTR value) { return Stored(View(value)); }
    static BSTR Load(const Stored& value) { return Bstr(value).Detach(); }
};

/// The compare policies that apply to an entry: its property's own, else those of its type.
template <class T>
class CacheComparer
{
public:
    explicit CacheComparer(std::string_view key)
    {
        if (const CComparePolicyMap<T>* const own = FindComparePolicyMap<T>(key))
            m_policies = own;
    }

    const CComparePolicyMap<T>& GetComparePolicies() const noexcept { return *m_policies; }

private:
    const CComparePolicyMap<T>* m_policies = &GetDefaultComparePolicyMap<T>();
};

template <class T, class Traits = DefaultCacheEntryTraits<T>>
class CCacheEntry final : public CCacheEntryBase, public CacheComparer<T>
{
public:
    using CacheComparer<T>::CacheComparer;

    /// False, and `*value` untouched, while the entry is invalid. A string is a new one, which the caller owns.
    template <class Value>
    bool GetValue(Value* value) const
    {
        if (IsValid())
            *value = static_cast<Value>(Traits::Load(m_value));
        return IsValid();
    }

    void SetValue(T value)
    {
        m_value = Traits::Store(value);
        Validate();
    }

    void Invalidate() noexcept override
    {
        CCacheEntryBase::Invalidate();
        std::exchange(m_value, {});
    }

private:
    typename Traits::Stored m_value{};
};

class CCacheManager
{
public:
    /// Integers and enumerations of every width share one kind of entry, so a key may be written as one and read as
    /// another.
    template <class T>
    using Entry = CCacheEntry<std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, long, T>>;

    virtual ~CCacheManager() = default;

    virtual CCacheManager* GetChildCacheManager(std::string_view collection, long index) noexcept = 0;
    virtual CCacheManager* GetRootCacheManager() noexcept = 0;
    virtual void InvalidateChildCaches() noexcept = 0;

    /// The entry of "Interface.Property", created invalid when there is none.
    template <class T>
    Entry<T>& GetEntry(std::string_view key)
    {
        return static_cast<Entry<T>&>(FindEntry(key, MakeEntry<T>));
    }

    /// The same for a row's key. A simulated call should cost little more than its frame, so the entry that a key
    /// finds is remembered, by the key's address, until the entries are removed.
    template <class T>
    Entry<T>& GetEntry(const CacheKey& key)
    {
        Remembered& remembered = m_remembered[reinterpret_cast<uintptr_t>(&key) / alignof(CacheKey) % kRemembered];
        if (remembered.key != &key) [[unlikely]]
            remembered = {&key, &FindEntry(key.text, MakeEntry<T>)};
        return static_cast<Entry<T>&>(*remembered.entry);
    }

    void InvalidateAll() noexcept
    {
        for (const auto& [key, entry] : m_entries)
            entry->Invalidate();
        InvalidateChildCaches();
    }

protected:
    void RemoveAllEntries() noexcept
    {
        m_remembered = {};
        m_entries.clear();
    }

private:
    using EntryMaker = std::unique_ptr<CCacheEntryBase> (*)(std::string_view key);

    template <class T>
    static std::unique_ptr<CCacheEntryBase> MakeEntry(std::string_view key)
    {
        return std::make_unique<Entry<T>>(key);
    }

    CCacheEntryBase& FindEntry(std::string_view key, EntryMaker make);

    /// Keys that meet in one slot take turns in it.
    struct Remembered
    {
        const CacheKey* key = nullptr;
        CCacheEntryBase* entry = nullptr;
    };
    static constexpr size_t kRemembered = 64;

    StringMap<std::unique_ptr<CCacheEntryBase>> m_entries;
    std::array<Remembered, kRemembered> m_remembered;
};

} // namespace cvm
