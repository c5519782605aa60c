/*
 * Marks promos by trigger type and hands them out one check at a time; a raise reassigns every
 * entry's mark, so promos still waiting for another type are dropped.
 */
#include "rules/AdTable.h"

#include <algorithm>

void AdTable::set(const std::vector<int>& ids, const std::vector<int>& types) {
    entries.clear();
    const size_t count = std::min(ids.size(), types.size());
    for (size_t k = 0; k < count; ++k) entries.push_back(Entry{ids[k], types[k], false});
}

void AdTable::raise(int type) {
    for (Entry& entry : entries) entry.pending = entry.type == type;
    check = true;
}

std::optional<int> AdTable::serve() {
    check = false;
    for (Entry& entry : entries) {
        if (!entry.pending) continue;
        entry.pending = false;
        return entry.id;
    }
    return std::nullopt;
}
