#pragma once
// The registration list shared by every form of game event: registration order, each listener
// at most once, membership by identity with a linear scan (an event has few listeners).
//
// Entries are tracked handles. A listener always unregisters when it is disabled, so a dead entry
// only appears when a listener's event was swapped while it was enabled; the raise then skips
// that entry instead of calling a destroyed component.

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace Brenvale::SharedAssets::GameEvents::detail {

template <typename Listener>
class ListenerList {
public:
    std::size_t size() const { return entries_.size(); }

    void Register(Listener* listener) {
        if (IndexOf(listener) == entries_.size()) {
            entries_.emplace_back(listener);
        }
    }

    void Unregister(Listener* listener) {
        const std::size_t index = IndexOf(listener);
        if (index < entries_.size()) {
            entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }

    // Calls `call` on each entry from the last registered down to the first. The count is read
    // once; each step indexes the list as it stands then, so responses may register and
    // unregister listeners of this event while the walk runs. When responses removed so many
    // entries that the next position lies at or past the end, the walk stops there.
    template <typename Call>
    void WalkDownward(std::size_t count, Call&& call) const {
        for (std::size_t i = count; i-- > 0;) {
            if (i >= entries_.size()) {
                return;
            }
            if (Listener* listener = entries_[i].get()) {
                call(*listener);
            }
        }
    }

private:
    std::size_t IndexOf(const Listener* listener) const {
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].get() == listener) {
                return i;
            }
        }
        return entries_.size();
    }

    std::vector<engine::Ref<Listener>> entries_;
};

}  // namespace Brenvale::SharedAssets::GameEvents::detail
