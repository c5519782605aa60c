#pragma once

#include <optional>
#include <vector>

// The lobby's ad table: promo ids, each with the event (trigger type) on which it is shown. A trigger marks
// the entries of its type as waiting (and unmarks all others) and arms a check; each check serves the first
// waiting entry, one promo at a time, and the promo window arms the next check when it closes.
class AdTable {
public:
    // One entry per id that has a type; a shorter list of types drops the ids past its end.
    void set(const std::vector<int>& ids, const std::vector<int>& types);
    void raise(int type);
    // The check is armed: a served promo closed, or a trigger came.
    void arm() { check = true; }
    bool isArmed() const { return check; }
    // One check: the id of the first waiting entry, which stops waiting; nothing when none waits. The check
    // is used up either way.
    std::optional<int> serve();

private:
    struct Entry {
        int id = 0;
        int type = 0;
        bool pending = false;
    };
    std::vector<Entry> entries;
    bool check = false;
};
