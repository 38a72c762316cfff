#pragma once
// A callback list that may change while it dispatches. Main thread only.
//
// A dispatch walks the list in place, without a copy per send, so a warm dispatch allocates
// nothing. While any dispatch of the list runs (nested ones count), an addition waits in a
// pending list and a removal only marks its entry; the outermost dispatch settles both when it
// ends, also when a listener throws (the exception goes on to the caller: the list's owner
// decides whether to log, wrap or stop). An entry whose owner is gone (`Alive()` false) is
// never called and is dropped. A list destroyed by one of its own listeners ends the
// dispatches running on it.
//
// An addition is never called by a dispatch already running. Where additions go last, a
// dispatch that starts later (a nested one) calls it; where they take a place among the others,
// it is heard from the first dispatch after the outermost one ended.
//
// Item: a copyable listener record with `bool Alive() const`.
// Place: where an addition goes (`GoesBefore(added, existing)`, scanned from the end).
// Rule: what a dispatch that is running does with an entry removed meanwhile.
// Alloc: where the settled entries' storage comes from (a pool where lists are made often).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Additions go last: listeners are called in the order they were added.
struct AddedLast {
    template <class Item>
    static bool GoesBefore(const Item&, const Item&) {
        return false;
    }
};

enum class Removal {
    Immediate,             // not called any more, not even by dispatches already running
    AfterRunningDispatches // dispatches already running still call it: each calls what it found
};

template <class Item, class Place = AddedLast, Removal Rule = Removal::Immediate,
          class Alloc = std::allocator<Item>>
class ListenerList {
    // Pending additions are walked after the settled entries, which is their order only here.
    static constexpr bool kWalkPending = std::is_same_v<Place, AddedLast>;

public:
    ListenerList() = default;
    // A copy takes the listeners (as they will stand once settled), not the dispatch state.
    ListenerList(const ListenerList& o) {
        for (const Item& item : o.Items()) entries_.push_back(Slot{item});
    }
    ListenerList& operator=(const ListenerList& o) {
        if (this == &o) return *this;
        std::vector<Item> items = o.Items();
        Clear();
        for (Item& item : items) Add(std::move(item));
        return *this;
    }
    ~ListenerList() {
        for (Frame* f = frames_; f; f = f->outer) f->destroyed = true;
    }

    // At its place now, or when the outermost dispatch ends.
    void Add(Item item) {
        Slot slot{std::move(item), clock_};
        if (!frames_) {
            Insert(entries_, std::move(slot));
            return;
        }
        pending_.push_back(std::make_unique<Slot>(std::move(slot)));
        dirty_ = true;
    }

    // Removes the first entry that matches (a settled one before a pending one); false when
    // none does.
    template <class Pred>
    bool Remove(Pred&& match) {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].removed || !match(std::as_const(entries_[i].item))) continue;
            if (frames_)
                Mark(entries_[i]);
            else
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
        for (auto& p : pending_) {
            if (p->removed || !match(std::as_const(p->item))) continue;
            Mark(*p);  // pending ones exist only during a dispatch
            return true;
        }
        return false;
    }

    void Clear() {
        if (!frames_) {
            entries_.clear();
            return;
        }
        for (auto& s : entries_) Mark(s);
        for (auto& p : pending_) Mark(*p);
    }

    // Whether a listener that is not removed matches (settled or pending).
    template <class Pred>
    bool Contains(Pred&& match) const {
        for (const auto& s : entries_)
            if (!s.removed && match(s.item)) return true;
        for (const auto& p : pending_)
            if (!p->removed && match(p->item)) return true;
        return false;
    }
    // Position of the first matching settled listener that is not removed, or -1.
    template <class Pred>
    int IndexOf(Pred&& match) const {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].removed && match(entries_[i].item)) return static_cast<int>(i);
        return -1;
    }

    // Listeners that can still be called, pending ones included.
    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& s : entries_) n += !s.removed && s.item.Alive();
        for (const auto& p : pending_) n += !p->removed && p->item.Alive();
        return n;
    }
    bool empty() const { return size() == 0; }
    bool Dispatching() const { return frames_ != nullptr; }

    // The listeners in call order as they will stand once settled (allocates: tests and
    // debug views).
    std::vector<Item> Items() const {
        std::vector<Slot> merged;
        for (const auto& s : entries_)
            if (!s.removed) merged.push_back(Slot{s.item});
        for (const auto& p : pending_)
            if (!p->removed) Insert(merged, Slot{p->item});
        std::vector<Item> out;
        out.reserve(merged.size());
        for (auto& s : merged) out.push_back(std::move(s.item));
        return out;
    }

    // call(Item&) for each listener due, first to last or last to first.
    template <class Call>
    void Dispatch(Call&& call) {
        Walk(call, false);
    }
    template <class Call>
    void DispatchReverse(Call&& call) {
        Walk(call, true);
    }

private:
    struct Slot {
        Item item;
        std::uint64_t added = 0;      // clock when it was added
        bool removed = false;
        std::uint64_t removedAt = 0;  // clock when it was removed (during a dispatch)
    };
    struct Frame {
        Frame* outer;
        std::uint64_t started;
        bool destroyed = false;
    };

    using SlotAlloc = typename std::allocator_traits<Alloc>::template rebind_alloc<Slot>;

    template <class List>
    static void Insert(List& list, Slot slot) {
        std::size_t at = list.size();
        while (at > 0 && Place::GoesBefore(slot.item, list[at - 1].item)) --at;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(slot));
    }

    void Mark(Slot& s) {
        if (s.removed) return;
        s.removed = true;
        s.removedAt = clock_;
        dirty_ = true;
    }

    bool Due(Slot& s, std::uint64_t started) {
        if (s.added >= started) return false;  // added after this dispatch began
        if (s.removed && (Rule == Removal::Immediate || s.removedAt < started)) return false;
        if (!s.item.Alive()) {
            Mark(s);
            return false;
        }
        return true;
    }

    template <class Call>
    void Walk(Call& call, bool reverse) {
        Frame frame{frames_, ++clock_};
        frames_ = &frame;
        struct Leave {
            ListenerList* list;
            Frame* frame;
            ~Leave() {
                if (frame->destroyed) return;
                list->frames_ = frame->outer;
                if (!list->frames_) list->Settle();
            }
        } leave{this, &frame};
        // Entries keep their places while any dispatch runs, so positions stay valid; pending
        // ones are heap slots that stay put while the pending list grows.
        const std::size_t settled = entries_.size();
        const std::size_t waiting = kWalkPending ? pending_.size() : 0;
        const std::size_t total = settled + waiting;
        for (std::size_t k = 0; k < total; ++k) {
            const std::size_t at = reverse ? total - 1 - k : k;
            Slot& s = at < settled ? entries_[at] : *pending_[at - settled];
            if (!Due(s, frame.started)) continue;
            call(s.item);
            if (frame.destroyed) return;
        }
    }

    void Settle() {
        if (!dirty_) return;
        dirty_ = false;
        std::erase_if(entries_, [](const Slot& s) { return s.removed; });
        // In the order of addition, so each takes the place it would have had if added at once.
        for (auto& p : pending_)
            if (!p->removed) Insert(entries_, std::move(*p));
        pending_.clear();
    }

    std::vector<Slot, SlotAlloc> entries_;
    std::vector<std::unique_ptr<Slot>> pending_;
    Frame* frames_ = nullptr;  // innermost dispatch running, linked to the outer ones
    std::uint64_t clock_ = 0;  // counts dispatches; orders additions and removals against them
    bool dirty_ = false;
};

} // namespace engine
