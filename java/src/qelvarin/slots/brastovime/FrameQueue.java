package qelvarin.slots.brastovime;

import java.util.Comparator;
import java.util.PriorityQueue;

/**
 * Work for the game that waits for its simulated time: the back-end's answers and the script's calls. The
 * host delivers it between frames, on the thread that steps them, in the order of its times and, for equal
 * times, in the order it was queued.
 */
final class FrameQueue {
    private record Item(long dueFrame, long order, Runnable work) {}

    private final SimulatedClock clock;
    private final PriorityQueue<Item> items =
            new PriorityQueue<>(Comparator.comparingLong(Item::dueFrame).thenComparingLong(Item::order));
    private long queued;

    FrameQueue(SimulatedClock clock) {
        this.clock = clock;
    }

    /** Runs `work` at the first delivery when `seconds` have passed from now. */
    void after(double seconds, Runnable work) {
        atFrame(clock.frames() + SimulatedClock.frameAt(seconds), work);
    }

    void atFrame(long frame, Runnable work) {
        items.add(new Item(frame, queued++, work));
    }

    /**
     * Runs the work that is due. Work that it queues in turn waits for the next delivery, at least one frame
     * later, so the game and the back-end cannot answer each other for ever inside one delivery.
     */
    void deliverDue() {
        long queuedBefore = queued;
        while (!items.isEmpty() && items.peek().dueFrame() <= clock.frames()
                && items.peek().order() < queuedBefore) {
            items.poll().work().run();
        }
    }

    int pending() {
        return items.size();
    }
}
