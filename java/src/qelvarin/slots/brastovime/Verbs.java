package qelvarin.slots.brastovime;

import java.util.ArrayList;
import java.util.EnumMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

/**
 * The verbs of the player lines, one entry each: the parser, the player, the list of verbs a refused line
 * names and the host's help all come from this table. A verb whose meaning depends on the screen has one
 * entry per screen, all reading the same words; a line of it plays the entry of the screen showing, or the
 * verb's entry on any screen where that screen has none.
 */
final class Verbs {
    private Verbs() {}

    /** The names the machine scene gives its buttons. */
    static final String SPIN_BUTTON = "spin";

    /** The double-up game's take button and its four cards, card1 to card4 from the left. */
    static final String DOUBLE_BUTTON = "double";
    static final String TAKE_BUTTON = "take";
    static final String CARD_PREFIX = "card";
    static final int CARDS = 4;

    /** The most spins one line may ask for. */
    static final int MAX_SPINS = 100_000;

    private static final int GRID_ROWS = 3;
    private static final int GRID_REELS = 5;

    static final List<Verb> ALL = List.of(
            new Verb("open", "N", Screen.ANY, "pages the lobby's carousel to machine N's icon and taps it; an"
                    + " absent machine is downloaded by the tap and opened once it is here",
                    words -> {
                        int machine = wholeNumber("open", one("open", words), Integer.MAX_VALUE);
                        return player -> player.lobby().open(machine);
                    }),
            press("spin", SPIN_BUTTON, "taps the spin button once"),
            new Verb("spins", "K", Screen.ANY, "K spins, each window met on the way answered as a player would and a"
                    + " bonus game played by picking the first object still open each time, or waited for when it"
                    + " plays by itself",
                    words -> {
                        int count = wholeNumber("spins", one("spins", words), MAX_SPINS);
                        return player -> player.spins(count);
                    }),
            new Verb("hurry", "SECONDS", Screen.ANY,
                    "taps the spin button, and again SECONDS later to hurry the spin; prints the landed grid",
                    words -> {
                        double seconds = SimulatedClock.readSeconds("hurry", one("hurry", words));
                        return player -> player.hurry(seconds);
                    }),
            new Verb("pick", "K", Screen.ANY, "picks the K-th object of the bonus game on screen, in the game's order"
                    + " (refused for a game that plays by itself)",
                    words -> {
                        int k = wholeNumber("pick", one("pick", words), Integer.MAX_VALUE);
                        return player -> player.bonus().pick(k);
                    }),
            new Verb("bonus", "", Screen.ANY, "prints the bonus game's machine, stage, picks left and points so far",
                    words -> none("bonus", words, player -> player.bonus().showBonus())),
            new Verb("hold", "", Screen.ANY, "holds the spin button until auto spin is on and lets the run play out",
                    words -> none("hold", words, Player::hold)),
            plusMinus("bet", Screen.ANY, "betPlus", "betMinus", "taps the line bet's + or - button"),
            plusMinus("lines", Screen.ANY, "linesPlus", "linesMinus", "taps the lines' + or - button"),
            press("maxbet", "maxLines", "taps the max-bet button"),
            press("lobby", "lobby", "taps the button back to the lobby"),
            press("paytable", "payTable", "taps the machine's pay-table button"),
            plusMinus("page", Screen.PAY_TABLE, "pageNext", "pagePrevious", "turns to the next or the previous page"),
            press("back", "payTableBack", "taps the pay table's back button, back to play"),
            new Verb("page", "+|-", Screen.LOBBY, "taps the carousel's right (+) or left (-) arrow", words -> {
                String arrow = one("page", words);
                if (!arrow.equals("+") && !arrow.equals("-")) {
                    throw new IllegalArgumentException("page takes + or -, not " + arrow);
                }
                return player -> player.lobby().page(arrow);
            }),
            new Verb("wait-bonus", "", Screen.LOBBY, "lets simulated time run until the time bonus is due",
                    words -> none("wait-bonus", words, player -> player.lobby().waitBonus())),
            new Verb("lobby-state", "", Screen.LOBBY, "prints the carousel's page, the time-bonus countdown, the"
                    + " jackpot and the balance",
                    words -> none("lobby-state", words, player -> player.lobby().lobbyStateLine())),
            new Verb("wait", "SECONDS", Screen.ANY, "lets SECONDS of simulated time pass", words -> {
                double seconds = SimulatedClock.readSeconds("wait", one("wait", words));
                return player -> player.stepFor(seconds);
            }),
            new Verb("tap", "PATH", Screen.ANY, "taps the node at a tag path such as 3/12/1", words -> {
                String path = tagPath("tap", one("tap", words));
                return player -> player.tapPath(path);
            }),
            new Verb("dump", "", Screen.ANY, "prints the scene dump", words -> none("dump", words, Player::dump)),
            new Verb("balance", "", Screen.ANY, "prints the balance and the level",
                    words -> none("balance", words, Player::standing)),
            new Verb("balance", "", Screen.MACHINE, "prints the balance, the level and the bet",
                    words -> none("balance", words, Player::balance)),
            new Verb("collect", "", Screen.LOBBY,
                    "collects the ready time bonus: opens the prize wheel by the Mega Bonus button and spins it",
                    words -> none("collect", words, player -> player.lobby().collectTimeBonus())),
            new Verb("wheel", "silver|gold|platinum", Screen.LOBBY,
                    "buys a paid spin of the prize wheel and plays it, the wheel opened when it is not",
                    words -> {
                        String button = switch (one("wheel", words)) {
                            case "silver" -> "zapros_MegaBonus_Silver";
                            case "gold" -> "zapros_MegaBonus_Gold";
                            case "platinum" -> "zapros_MegaBonus_Diamond";
                            default -> throw new IllegalArgumentException(
                                    "wheel takes silver, gold or platinum, not " + words.get(0));
                        };
                        return player -> player.lobby().paidWheelSpin(button);
                    }),
            press("shop", "openMagazin", Screen.LOBBY, "opens the coin shop by the lobby's shop button"),
            press("shop", "shop", Screen.MACHINE, "opens the coin shop by the machine's shop button"),
            new Verb("buy", "ID", Screen.ANY, "taps the buy button of the coin package ID in the open coin shop",
                    words -> {
                        String product = one("buy", words);
                        return player -> player.lobby().buy(product);
                    }),
            press("vip", "openStatus", Screen.LOBBY, "opens the VIP status page by the lobby's VIP button"),
            answer("ok", "taps the ok button of the window on top"),
            answer("close", "taps the close button of the window on top"),
            new Verb("window", "", Screen.ANY, "prints the window on top and its texts",
                    words -> none("window", words, Player::showWindow)),
            new Verb("double", "[K]", Screen.ANY, "taps the double-up button; with K plays a whole double-up"
                    + " cautiously: turns card K, again after an equal rank, takes the stake after a higher one",
                    words -> {
                        if (words.isEmpty()) {
                            return player -> player.show().openDoubleUp();
                        }
                        int card = wholeNumber("double", one("double", words), CARDS);
                        return player -> player.show().doubleUp(card);
                    }),
            new Verb("card", "K", Screen.ANY, "turns the K-th of the double-up's four cards, 1 to 4 from the left",
                    words -> {
                        int card = wholeNumber("card", one("card", words), CARDS);
                        return player -> player.show().turnCard(card);
                    }),
            press("take", TAKE_BUTTON, "taps the double-up's take button"),
            new Verb("grid", "TOP MIDDLE BOTTOM", Screen.ANY,
                    "the next spin's rows, five symbol codes each, e.g. 1,2,3,4,5 66,1,66,2,66 7,7,7,7,7",
                    words -> {
                        int[] cells = grid(words);
                        return player -> player.presetGrid(cells);
                    }));

    static {
        checkScreens();
    }

    /**
     * The step of a line's words, the verb first.
     *
     * @throws IllegalArgumentException saying what is wrong with the line
     */
    static Verb.Step step(List<String> words) {
        String name = words.get(0);
        List<String> rest = words.subList(1, words.size());
        List<Verb> meanings = named(name);
        if (meanings.isEmpty()) {
            throw new IllegalArgumentException("no player line starts with " + name + " (" + String.join(", ", names())
                    + ")");
        }
        if (meanings.size() == 1 && meanings.get(0).screen() == Screen.ANY) {
            return meanings.get(0).reading().read(rest);
        }
        Map<Screen, Verb.Step> steps = new EnumMap<>(Screen.class);
        for (Verb verb : meanings) {
            steps.put(verb.screen(), verb.reading().read(rest));
        }
        return player -> player.onScreen(name, steps);
    }

    /** The verbs' names in the table's order, each once. */
    static List<String> names() {
        Set<String> names = new LinkedHashSet<>();
        for (Verb verb : ALL) {
            names.add(verb.name());
        }
        return List.copyOf(names);
    }

    /** The help's lines, one a verb: its usage, its screen when it has one, and what it does. */
    static List<String> help(String indent) {
        int width = 0;
        for (Verb verb : ALL) {
            width = Math.max(width, verb.usage().length());
        }
        List<String> lines = new ArrayList<>();
        for (Verb verb : ALL) {
            String where = verb.screen() == Screen.ANY ? "" : "on " + verb.screen().description() + ": ";
            lines.add(indent + String.format("%-" + width + "s  %s%s", verb.usage(), where, verb.help()));
        }
        return lines;
    }

    private static List<Verb> named(String name) {
        List<Verb> meanings = new ArrayList<>();
        for (Verb verb : ALL) {
            if (verb.name().equals(name)) {
                meanings.add(verb);
            }
        }
        return meanings;
    }

    /**
     * A verb of several entries has one per screen, all with the same words; an entry on any screen is its
     * meaning on the screens that have none of their own.
     */
    private static void checkScreens() {
        for (String name : names()) {
            List<Verb> meanings = named(name);
            Set<Screen> screens = new LinkedHashSet<>();
            for (Verb verb : meanings) {
                if (!screens.add(verb.screen()) || !verb.arguments().equals(meanings.get(0).arguments())) {
                    throw new IllegalStateException("the verb " + name + " needs one entry per screen, with the"
                            + " same words");
                }
            }
        }
    }

    /** A verb that taps the shown button of the game with this name. */
    private static Verb press(String name, String button, String help) {
        return press(name, button, Screen.ANY, help);
    }

    private static Verb press(String name, String button, Screen screen, String help) {
        return new Verb(name, "", screen, help, words -> none(name, words, player -> player.press(button)));
    }

    /** A verb of + or - that taps one of two buttons. */
    private static Verb plusMinus(String name, Screen screen, String plus, String minus, String help) {
        return new Verb(name, "+|-", screen, help, words -> {
            String button = switch (one(name, words)) {
                case "+" -> plus;
                case "-" -> minus;
                default -> throw new IllegalArgumentException(name + " takes + or -, not " + words.get(0));
            };
            return player -> player.press(button);
        });
    }

    /** A verb that taps the button with this name of the window on top. */
    private static Verb answer(String name, String help) {
        return new Verb(name, "", Screen.ANY, help, words -> none(name, words, player -> player.answer(name)));
    }

    static Verb.Step none(String verb, List<String> words, Verb.Step step) {
        if (!words.isEmpty()) {
            throw new IllegalArgumentException(verb + " takes nothing after it, not " + String.join(" ", words));
        }
        return step;
    }

    static String one(String verb, List<String> words) {
        if (words.size() != 1) {
            throw new IllegalArgumentException(verb + " takes one word after it, not " + words.size());
        }
        return words.get(0);
    }

    /** A whole number from 1 to `most`. */
    static int wholeNumber(String verb, String text, int most) {
        long value;
        try {
            value = Long.parseLong(text);
        } catch (NumberFormatException e) {
            // Digits beyond a long are a number too large, anything else no number.
            value = text.matches("[0-9]+") ? Long.MAX_VALUE : 0;
        }
        if (value <= 0) {
            throw new IllegalArgumentException(verb + " needs a whole number above 0, not " + text);
        }
        if (value > most) {
            throw new IllegalArgumentException(verb + " takes at most " + most + ", not " + text);
        }
        return (int) value;
    }

    /**
     * A tag path such as 3/12/1. A step of -1 is refused: that is the engine's mark of a node without a tag, and
     * would name the first untagged child.
     */
    static String tagPath(String what, String path) {
        for (String step : path.split("/", -1)) {
            if (isNoTag(step)) {
                throw new IllegalArgumentException(what + " takes the tags of a path, and -1 is no tag: " + path);
            }
        }
        return path;
    }

    private static boolean isNoTag(String step) {
        try {
            return Integer.parseInt(step) == -1;
        } catch (NumberFormatException e) {
            return false; // the engine reports a malformed path
        }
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
