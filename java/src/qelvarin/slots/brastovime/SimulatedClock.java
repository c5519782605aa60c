package qelvarin.slots.brastovime;

import java.util.Locale;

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

    /** The longest stretch of simulated time a script or an option may ask for: a year. */
    static final double MAX_SECONDS = 365.0 * 24 * 60 * 60;

    /**
     * A number of seconds from zero to {@link #MAX_SECONDS}, as the host's options and scripts write it.
     *
     * @param what the line or option that gives it, as its error names it
     * @throws IllegalArgumentException when the text is not such a number
     */
    static double readSeconds(String what, String text) {
        double seconds;
        try {
            seconds = Double.parseDouble(text);
        } catch (NumberFormatException e) {
            seconds = Double.NaN;
        }
        if (!(seconds >= 0.0)) {
            throw new IllegalArgumentException(what + " needs a number of seconds, zero or more, not " + text);
        }
        if (seconds > MAX_SECONDS) {
            throw new IllegalArgumentException(String.format(Locale.ROOT,
                    "%s takes at most %.0f seconds (a year of simulated time), not %s", what, MAX_SECONDS, text));
        }
        return seconds;
    }

    /** The first frame count at which `seconds` has passed since the launch. */
    static long frameAt(double seconds) {
        return (long) Math.ceil(seconds * FRAMES_PER_SECOND - 1e-6);
    }
}
