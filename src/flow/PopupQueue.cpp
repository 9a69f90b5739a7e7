/*
 * Keeps waiting popup entries in a vector and hands them to the opener by descending order, then
 * by arrival.
 */
#include "flow/PopupQueue.h"

#include <algorithm>

void PopupQueue::AddPop(Entry entry, bool repeatAllowed)
{
    if (!entry || (!repeatAllowed && Waiting(entry->Prefab)))
        return;
    m_PopQue.push_back(std::move(entry));
}

PopupQueue::Entry PopupQueue::Waiting(std::string_view prefab) const
{
    for (auto& entry : m_PopQue)
        if (entry->Prefab == prefab)
            return entry;
    return nullptr;
}

void PopupQueue::OpenNext(const std::function<bool()>& hasPopup, const Opener& open)
{
    // With orders 101, 50, 101 queued, both 101s go first, in the sequence they came.
    std::stable_sort(m_PopQue.begin(), m_PopQue.end(),
                     [](const Entry& a, const Entry& b) { return a->Order > b->Order; });
    // The index advances only past a skipped entry; after an erase the next entry already sits at
    // i.
    for (size_t i = 0; i < m_PopQue.size();) {
        const Entry entry = m_PopQue[i];
        if (!entry->IgnorePop && hasPopup()) {
            ++i;
            continue;
        }
        // Taken out before opening: the popup may queue entries of its own while it is created.
        m_PopQue.erase(m_PopQue.begin() + std::ptrdiff_t(i));
        if (open(entry))
            return;
    }
}
