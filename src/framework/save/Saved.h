#pragma once
// One value of the save store under one key, read and written there on every access, so that nothing is cached
// and a value written by one feature is seen by every other at once. A property of the game is one declaration:
//
//     static inline const Saved<int> CurFtueStep{"CurFtueStep", 0};
//     static inline const SavedKey<int> CarLock{"CarLock_{0}", 0};      CarLock("10100").Set(3)
//
// Flags are ints 0 and 1 and read true only when exactly 1; an InvertedFlag stores 0 for true, so that an absent
// key reads true. Date-times are texts of engine::DateTime; one that is absent or does not parse reads as the
// default given.

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "framework/save/VukPlayerPrefs.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

namespace VukFramework {

// A flag stored inverted: 0 is true.
struct InvertedFlag {
    bool value = true;
};

template <class T>
struct SavedTraits;

template <>
struct SavedTraits<int> {
    static int Read(const std::string& key, int fallback) { return VukPlayerPrefs::GetInt(key, fallback); }
    static void Write(const std::string& key, int v) { VukPlayerPrefs::SetInt(key, v); }
};

template <>
struct SavedTraits<float> {
    static float Read(const std::string& key, float fallback) { return VukPlayerPrefs::GetFloat(key, fallback); }
    static void Write(const std::string& key, float v) { VukPlayerPrefs::SetFloat(key, v); }
};

template <>
struct SavedTraits<std::string> {
    static std::string Read(const std::string& key, const std::string& fallback)
    {
        return VukPlayerPrefs::GetString(key, fallback);
    }
    static void Write(const std::string& key, const std::string& v) { VukPlayerPrefs::SetString(key, v); }
};

template <>
struct SavedTraits<bool> {
    static bool Read(const std::string& key, bool fallback) { return VukPlayerPrefs::GetInt(key, fallback) == 1; }
    static void Write(const std::string& key, bool v) { VukPlayerPrefs::SetInt(key, v ? 1 : 0); }
};

template <>
struct SavedTraits<InvertedFlag> {
    static bool Read(const std::string& key, InvertedFlag) { return VukPlayerPrefs::GetInt(key, 0) == 0; }
    static void Write(const std::string& key, bool v) { VukPlayerPrefs::SetInt(key, v ? 0 : 1); }
};

template <>
struct SavedTraits<engine::DateTime> {
    static engine::DateTime Read(const std::string& key, engine::DateTime fallback)
    {
        return engine::DateTime::Parse(VukPlayerPrefs::GetString(key)).value_or(fallback);
    }
    static void Write(const std::string& key, engine::DateTime v) { VukPlayerPrefs::SetString(key, v.ToString()); }
};

template <class T>
class Saved {
public:
    // What a read gives: T itself, except that an inverted flag reads as a bool.
    using Value = std::conditional_t<std::is_same_v<T, InvertedFlag>, bool, T>;

    Saved(std::string key, T fallback = T{}, int floor = INT_MIN)
        : key_(std::move(key)), fallback_(std::move(fallback)), floor_(floor)
    {}

    Value Get() const { return SavedTraits<T>::Read(key_, fallback_); }
    // A whole number below the floor is stored as the floor.
    void Set(const Value& v) const
    {
        if constexpr (std::is_same_v<T, int>)
            SavedTraits<T>::Write(key_, std::max(v, floor_));
        else
            SavedTraits<T>::Write(key_, v);
    }
    operator Value() const { return Get(); }
    const Saved& operator=(const Value& v) const
    {
        Set(v);
        return *this;
    }
    bool Has() const { return VukPlayerPrefs::HasKey(key_); }
    const std::string& Key() const { return key_; }

private:
    std::string key_;
    T fallback_;
    int floor_;
};

// A family of saved values whose key embeds an argument: "{0}" is the argument as text (numbers in decimals).
template <class T>
class SavedKey {
public:
    SavedKey(std::string pattern, T fallback = T{}) : pattern_(std::move(pattern)), fallback_(std::move(fallback)) {}

    template <class A>
    Saved<T> operator()(const A& arg) const
    {
        return Saved<T>(engine::Format(pattern_, arg), fallback_);
    }

private:
    std::string pattern_;
    T fallback_;
};

} // namespace VukFramework
