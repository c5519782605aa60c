package qelvarin.slots.brastovime;

import java.io.PrintStream;
import java.util.Locale;

/**
 * What the host prints: one line per event, stamped with the simulated time. The game's own log and audio
 * lines are drained before every line the host prints, so the transcript keeps the order in which things
 * happened even when the game calls Java in the middle of a frame.
 */
final class Transcript {
    private final PrintStream out;
    private final SimulatedClock clock;
    private final boolean quiet;
    private boolean gameRunning;
    private long events;

    /** With `quiet`, the game's own log and audio lines are left out; its play reports are printed. */
    Transcript(PrintStream out, SimulatedClock clock, boolean quiet) {
        this.out = out;
        this.clock = clock;
        this.quiet = quiet;
    }

    /** From now on the game collects its log and audio lines for the host (the renderer is initialised). */
    void gameRunning() {
        gameRunning = true;
    }

    long events() {
        return events;
    }

    /** A line of the host itself: "[t=...] TEXT". */
    void print(String text) {
        printGameEvents();
        stamp(text);
    }

    /** The game calling Java: "java: NAME(ARGS)". */
    void javaCall(String name, Object... args) {
        print("java: " + call(name, args));
    }

    /** The game calling a Java method that answers: "java: NAME(ARGS) -> ANSWER". */
    void javaCallAnswered(String name, Object answer, Object... args) {
        print("java: " + call(name, args) + " -> " + literal(answer));
    }

    /** The host calling the game: "native: NAME(ARGS)". */
    void nativeCall(String name, Object... args) {
        print("native: " + call(name, args));
    }

    /** The host calling a game function that returns a value: "native: NAME(ARGS) -> RESULT". */
    void nativeCallReturned(String name, Object result, Object... args) {
        print("native: " + call(name, args) + " -> " + literal(result));
    }

    /** The lines the game logged or played since the last drain. */
    void printGameEvents() {
        if (!gameRunning) {
            return;
        }
        String[] lines = SlotsRenderer.nativeDrainEvents();
        if (lines == null) {
            return;
        }
        for (String line : lines) {
            if (line == null) {
                continue;
            }
            ++events;
            if (!quiet || !(line.startsWith("log: ") || line.startsWith("audio: "))) {
                stamp(line);
            }
        }
    }

    /** The last lines of a run: what the player has and played, then the run itself. */
    void summary() {
        printGameEvents();
        if (gameRunning) {
            out.println(Player.sessionLine(SlotsRenderer.nativePlayerTotals()));
        }
        out.println(String.format(Locale.ROOT, "summary: frames=%d seconds=%.3f events=%d", clock.frames(),
                clock.seconds(), events));
    }

    void flush() {
        out.flush();
    }

    void raw(String text) {
        out.print(text);
    }

    private void stamp(String text) {
        out.println(String.format(Locale.ROOT, "[t=%.3f] %s", clock.seconds(), text));
    }

    static String call(String name, Object... args) {
        StringBuilder text = new StringBuilder(name).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) {
                text.append(", ");
            }
            text.append(literal(args[i]));
        }
        return text.append(')').toString();
    }

    /** A value as the host's scripts write it: strings quoted with backslash escapes, null as null. */
    static String literal(Object value) {
        if (value instanceof String text) {
            return quoted(text);
        }
        return String.valueOf(value);
    }

    private static String quoted(String text) {
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            switch (c) {
                case '"' -> out.append("\\\"");
                case '\\' -> out.append("\\\\");
                case '\n' -> out.append("\\n");
                case '\t' -> out.append("\\t");
                case '\r' -> out.append("\\r");
                default -> {
                    if (c < 0x20 || c == 0x7f) {
                        out.append(String.format(Locale.ROOT, "\\u%04x", (int) c));
                    } else {
                        out.append(c);
                    }
                }
            }
        }
        return out.append('"').toString();
    }
}
