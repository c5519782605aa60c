package qelvarin.slots.brastovime;

import java.util.List;

/**
 * One line of a script that plays the game the way a player does, with its number in the script and its
 * text:
 *
 * <pre>
 * open 1            spin            spins 20        hold            maxbet          lobby
 * bet +   bet -     lines +         lines -         wait 2.5        tap 3/12/1      dump
 * balance           ok              close           window
 * grid 1,2,3,4,5 66,1,66,2,66 7,7,7,7,7
 * </pre>
 */
record PlayerLine(int number, String text, Step step) {
    /** What a line does. */
    sealed interface Step {}

    /** Opens machine N from the lobby, as a tap on its icon does. */
    record Open(int machine) implements Step {}

    /** Taps the shown button of the game with this name. */
    record Press(String button) implements Step {}

    /** K spins, each window met on the way answered as a player would. */
    record Spins(int count) implements Step {}

    /** Holds the spin button until auto spin is on, and lets the auto-spin run play out. */
    record Hold() implements Step {}

    record Wait(double seconds) implements Step {}

    /** Taps the node at a tag path. */
    record Tap(String path) implements Step {}

    record Dump() implements Step {}

    record Balance() implements Step {}

    /** Taps the button with this name of the window on top. */
    record Answer(String button) implements Step {}

    record ShowWindow() implements Step {}

    /** The next spin's grid: fifteen codes, the top row first. */
    record Grid(int[] cells) implements Step {}

    /** The names the machine scene gives its buttons. */
    static final String SPIN_BUTTON = "spin";

    private static final int GRID_ROWS = 3;
    private static final int GRID_REELS = 5;

    /** @throws IllegalArgumentException saying what is wrong with the line */
    static PlayerLine parse(int number, String text) {
        List<String> words = List.of(text.strip().split("\\s+"));
        return new PlayerLine(number, String.join(" ", words), step(words));
    }

    private static Step step(List<String> words) {
        String verb = words.get(0);
        List<String> args = words.subList(1, words.size());
        return switch (verb) {
            case "open" -> new Open(positiveInt(verb, one(verb, args)));
            case "spin" -> none(verb, args, new Press(SPIN_BUTTON));
            case "spins" -> new Spins(positiveInt(verb, one(verb, args)));
            case "hold" -> none(verb, args, new Hold());
            case "bet" -> new Press(plusMinus(verb, one(verb, args), "betPlus", "betMinus"));
            case "lines" -> new Press(plusMinus(verb, one(verb, args), "linesPlus", "linesMinus"));
            case "maxbet" -> none(verb, args, new Press("maxLines"));
            case "lobby" -> none(verb, args, new Press("lobby"));
            case "wait" -> new Wait(seconds(one(verb, args)));
            case "tap" -> new Tap(one(verb, args));
            case "dump" -> none(verb, args, new Dump());
            case "balance" -> none(verb, args, new Balance());
            case "ok" -> none(verb, args, new Answer("ok"));
            case "close" -> none(verb, args, new Answer("close"));
            case "window" -> none(verb, args, new ShowWindow());
            case "grid" -> new Grid(grid(args));
            default -> throw new IllegalArgumentException("no player line starts with " + verb + " (open, spin,"
                    + " spins, hold, bet, lines, maxbet, lobby, wait, tap, dump, balance, ok, close, window, grid)");
        };
    }

    private static Step none(String verb, List<String> args, Step step) {
        if (!args.isEmpty()) {
            throw new IllegalArgumentException(verb + " takes nothing after it, not " + String.join(" ", args));
        }
        return step;
    }

    private static String one(String verb, List<String> args) {
        if (args.size() != 1) {
            throw new IllegalArgumentException(verb + " takes one word after it, not " + args.size());
        }
        return args.get(0);
    }

    private static int positiveInt(String verb, String text) {
        try {
            int value = Integer.parseInt(text);
            if (value > 0) {
                return value;
            }
        } catch (NumberFormatException e) {
            // reported below
        }
        throw new IllegalArgumentException(verb + " needs a whole number above 0, not " + text);
    }

    private static String plusMinus(String verb, String text, String plus, String minus) {
        return switch (text) {
            case "+" -> plus;
            case "-" -> minus;
            default -> throw new IllegalArgumentException(verb + " takes + or -, not " + text);
        };
    }

    private static double seconds(String text) {
        Double seconds = SimulatedClock.parseSeconds(text);
        if (seconds == null) {
            throw new IllegalArgumentException("wait needs a number of seconds, zero or more, not " + text);
        }
        return seconds;
    }

    /** The rows top first, each five comma-separated codes. */
    private static int[] grid(List<String> rows) {
        if (rows.size() != GRID_ROWS) {
            throw new IllegalArgumentException("grid takes three rows, the top one first, not " + rows.size());
        }
        int[] cells = new int[GRID_ROWS * GRID_REELS];
        for (int row = 0; row < GRID_ROWS; ++row) {
            String[] codes = rows.get(row).split(",", -1);
            if (codes.length != GRID_REELS) {
                throw new IllegalArgumentException("a grid row has five codes separated by commas, not "
                        + rows.get(row));
            }
            for (int reel = 0; reel < GRID_REELS; ++reel) {
                try {
                    cells[row * GRID_REELS + reel] = Integer.parseInt(codes[reel]);
                } catch (NumberFormatException e) {
                    throw new IllegalArgumentException("a grid cell is a symbol code, not " + codes[reel]);
                }
            }
        }
        return cells;
    }
}
