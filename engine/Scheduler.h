/*
 * Declares the lists of frame updates and timers, driven by a caller that supplies the frame time
 * and a frame number. Node pointers are borrowed, so a node's entries must be unscheduled before
 * it is destroyed.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gx {

class Node;

// Frame updates and interval timers. Both start with the frame after the one in which they were scheduled,
// and both wait while their node is not running.
class Scheduler {
public:
    void scheduleUpdate(Node* target, uint64_t frame);
    void unscheduleUpdate(Node* target);
    void schedule(Node* target, const std::string& key, std::function<void(float)> callback, float interval,
                  unsigned repeat, float delay, uint64_t frame);
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    bool isUpdateScheduled(const Node* target) const;

    void runFrameUpdates(float dt, uint64_t frame);
    void runTimers(float dt, uint64_t frame);
    void clear();

    // As a repeat count this means no limit, so tick never retires such a timer by its count.
    static constexpr unsigned kRepeatForever = 0xffffffffu;

private:
    struct Update {
        Node* target;
        uint64_t startFrame;
        bool alive;
    };
    struct Timer {
        Node* target;
        std::string key;
        // Shared so that a running call can hold the function while the timer receives another.
        std::shared_ptr<const std::function<void(float)>> callback;
        float interval;
        unsigned repeat;
        float delay;
        // Time since the last call, including what that call left over, or since scheduling.
        double elapsed;
        unsigned executed;
        bool waitingForDelay;
        uint64_t startFrame;
        uint64_t generation;
        bool alive;
    };
    Timer* findTimer(const Node* target, const std::string& key) const;
    void tick(Timer& timer, float dt);
    void compact();

    std::vector<Update> updates_;
    // Held by pointer so that a Timer reference survives growth of the vector during a pass.
    std::vector<std::unique_ptr<Timer>> timers_;
    uint64_t nextGeneration_ = 1;
    // Number of passes under way; compact erases nothing until it is back to 0.
    int walking_ = 0;
    bool hasDead_ = false;
};

}  // namespace gx
