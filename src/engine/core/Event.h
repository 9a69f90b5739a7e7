#pragma once
// Multicast events. A raise walks a snapshot of the handlers, so a handler may add or remove handlers (or destroy
// objects) without disturbing the raise in progress; a handler removed mid-raise still runs this once.
//
// Handlers are keyed by (object, method) so that `Remove` finds them again; duplicates are allowed and `Remove`
// takes the last match. `Set` replaces every handler, as assignment would.

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

// Identifies a handler: the object it belongs to and, for member functions, which method.
struct HandlerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 16> method{};

    bool operator==(const HandlerKey&) const = default;

    template <class C, class M>
    static HandlerKey Of(const C* owner, M C::*method)
    {
        static_assert(sizeof(method) <= 16, "member function pointer larger than expected");
        HandlerKey key{owner, {}};
        std::memcpy(key.method.data(), &method, sizeof(method));
        return key;
    }
    static HandlerKey Of(const void* owner) { return HandlerKey{owner, {}}; }
};

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // Adds a member function of `owner`.
    template <class C, class R, class... P>
    void Add(C* owner, R (C::*method)(P...))
    {
        handlers_.push_back({HandlerKey::Of(owner, method), [owner, method](Args... a) { (owner->*method)(a...); }});
    }
    // Adds any callable under the key `owner`; remove it again with Remove(owner).
    void Add(const void* owner, Fn fn) { handlers_.push_back({HandlerKey::Of(owner), std::move(fn)}); }

    template <class C, class R, class... P>
    void Remove(C* owner, R (C::*method)(P...))
    {
        RemoveKey(HandlerKey::Of(owner, method));
    }
    void Remove(const void* owner) { RemoveKey(HandlerKey::Of(owner)); }

    // Removes every handler that belongs to `owner`, whichever method.
    void RemoveAllOf(const void* owner)
    {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.key.owner == owner; });
    }

    // Replaces all handlers by this one (or by none).
    template <class C, class R, class... P>
    void Set(C* owner, R (C::*method)(P...))
    {
        handlers_.clear();
        Add(owner, method);
    }
    void Set(const void* owner, Fn fn)
    {
        handlers_.clear();
        Add(owner, std::move(fn));
    }
    void Clear() { handlers_.clear(); }

    bool Empty() const { return handlers_.empty(); }
    size_t Count() const { return handlers_.size(); }

    void Raise(Args... args) const
    {
        if (handlers_.empty())
            return;
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot)
            e.fn(args...);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Entry {
        HandlerKey key;
        Fn fn;
    };
    void RemoveKey(const HandlerKey& key)
    {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (it->key == key) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    std::vector<Entry> handlers_;
};

} // namespace engine
