package qelvarin.slots.brastovime;

/**
 * The host's time: frames of 1/60 s counted from the launch. Nothing in the host reads the wall clock, so a
 * run with the same options prints the same lines.
 */
final class SimulatedClock {
    static final int FRAMES_PER_SECOND = 60;
    /** The back-end's time at the launch, in seconds since 1970: a fixed point so that runs repeat. */
    static final long LAUNCH_EPOCH_SECONDS = 1_700_000_000L;

    private long frames;

    /** Frames stepped so far. While a frame runs, it counts as stepped: its time is the time it ends at. */
    long frames() {
        return frames;
    }

    double seconds() {
        return (double) frames / FRAMES_PER_SECOND;
    }

    /** The back-end's time now, in whole seconds since 1970. */
    long epochSeconds() {
        return LAUNCH_EPOCH_SECONDS + frames / FRAMES_PER_SECOND;
    }

    void startFrame() {
        ++frames;
    }

    /** A number of seconds, zero or more, as the host's options and scripts write it; null when the text is not. */
    static Double parseSeconds(String text) {
        try {
            double seconds = Double.parseDouble(text);
            return seconds >= 0.0 && !Double.isInfinite(seconds) ? seconds : null;
        } catch (NumberFormatException e) {
            return null;
        }
    }

    /** The first frame count at which `seconds` has passed since the launch. */
    static long frameAt(double seconds) {
        return (long) Math.ceil(seconds * FRAMES_PER_SECOND - 1e-6);
    }
}
