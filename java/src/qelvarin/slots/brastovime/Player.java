package qelvarin.slots.brastovime;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * Plays the player lines of a script, one after another, through taps on the nodes the game shows, stepping
 * frames as the host does; the steps of {@link Verbs} call the actions here and in {@link LobbyPlayer},
 * {@link ShowPlayer} and {@link BonusPlayer}. Every line but wait and dump first waits until the game waits
 * for the player; a line that acts then waits again. A wait gives up after {@value #IDLE_LIMIT_SECONDS}
 * simulated seconds in which no spin was played (a long free-spin series or auto-spin run keeps it going).
 */
final class Player {
    /** Steps one frame of the host: the frame itself, the game's lines, the queued work. */
    interface Frames {
        void step();
    }

    /** A line the game cannot act on: the script stops. */
    static final class Refusal extends Exception {
        private static final long serialVersionUID = 1L;

        Refusal(String message) {
            super(message);
        }
    }

    static final double IDLE_LIMIT_SECONDS = 60.0;
    /** The spin button switches auto spin on after a hold of 0.7 s. */
    static final double HOLD_SECONDS = 0.8;
    /** The touch id of the player's finger. */
    private static final int FINGER = 0;
    /** The names a window gives the button that answers it and its close button. */
    private static final String ANSWER = "ok";
    static final String CLOSE = "close";

    private final Frames frames;
    private final SimulatedClock clock;
    private final Transcript transcript;
    private final LobbyPlayer lobby;
    private final ShowPlayer show;
    private final BonusPlayer bonus;

    Player(Frames frames, SimulatedClock clock, Transcript transcript) {
        this.frames = frames;
        this.clock = clock;
        this.transcript = transcript;
        this.lobby = new LobbyPlayer(this, frames, clock, transcript);
        this.show = new ShowPlayer(this);
        this.bonus = new BonusPlayer(this, transcript);
    }

    /** The lobby's lines: carousel, time bonus and prize wheel, coin shop. */
    LobbyPlayer lobby() {
        return lobby;
    }

    /** The double-up game's lines. */
    ShowPlayer show() {
        return show;
    }

    /** The bonus game's lines. */
    BonusPlayer bonus() {
        return bonus;
    }

    /**
     * Plays the lines in their order.
     *
     * @throws Refusal naming the source and line number of the first line the game could not act on
     */
    void play(String source, List<PlayerLine> lines) throws Refusal {
        for (PlayerLine line : lines) {
            transcript.print("play: " + line.text());
            try {
                line.step().play(this);
            } catch (Refusal e) {
                throw new Refusal(source + ":" + line.number() + ": " + line.text() + ": " + e.getMessage());
            }
        }
    }

    /** Taps the shown button of the game with this name. */
    void press(String button) throws Refusal {
        waitWithoutWindow();
        tap(shownNode(button));
        settleAndShowWindow();
    }

    /**
     * K spins, each window met on the way answered as a player would, and a bonus game that comes up played by
     * picking the first object still open each time.
     */
    void spins(int count) throws Refusal {
        for (int i = 0; i < count; ++i) {
            waitUntilIdle();
            answerWindows();
            bonus.playBonus();
            requireLowestStake(i, count);
            long bonusesBefore = SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_BONUS_TRIGGERS];
            tap(shownNode(Verbs.SPIN_BUTTON));
            settle();
            answerWindows();
            bonus.playBonus();
            if (SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_BONUS_TRIGGERS] != bonusesBefore) {
                bonus.reportBonusThatPlayedItself();
            }
        }
    }

    /** A balance below the lowest stake plays no spin: the run of spins ends there, saying how far it got. */
    private static void requireLowestStake(int played, int count) throws Refusal {
        long[] totals = SlotsRenderer.nativePlayerTotals();
        long balance = totals[SlotsRenderer.TOTAL_BALANCE];
        long lowest = totals[SlotsRenderer.TOTAL_LOWEST_STAKE];
        if (balance < lowest) {
            throw new Refusal(String.format(Locale.ROOT, "the balance of %d coins is below the lowest stake of %d"
                    + " coins; %d of %d spins played", balance, lowest, played, count));
        }
    }

    /**
     * A spin hurried as a player stops the reels early: the spin button tapped, and tapped again the seconds
     * later while the spin runs (on the frame after the first tap's at the earliest); then the grid the reels
     * landed on.
     */
    void hurry(double seconds) throws Refusal {
        waitWithoutWindow();
        tap(shownNode(Verbs.SPIN_BUTTON));
        stepFrames(Math.max(1, SimulatedClock.frameAt(seconds)));
        if (waitsForPlayer()) {
            throw new Refusal("the spin has ended before the second tap");
        }
        tap(shownNode(Verbs.SPIN_BUTTON));
        settle();
        transcript.print("landed: grid " + SlotsRenderer.nativeLandedGrid());
        showWindowIfAny();
    }

    /** Holds the spin button until auto spin is on, and lets the auto-spin run play out. */
    void hold() throws Refusal {
        waitWithoutWindow();
        float[] at = shownNode(Verbs.SPIN_BUTTON);
        SlotsRenderer.nativeTouchesBegin(FINGER, at[0], at[1]);
        stepFor(HOLD_SECONDS);
        SlotsRenderer.nativeTouchesEnd(FINGER, at[0], at[1]);
        settleAndShowWindow();
    }

    /** Taps the node at a tag path. */
    void tapPath(String path) throws Refusal {
        waitUntilIdle();
        if (!SlotsRenderer.nativeTapNode(path)) {
            throw new Refusal("no node at tag path " + path);
        }
        settleAndShowWindow();
    }

    void dump() {
        transcript.print("scene:");
        transcript.raw(SlotsRenderer.nativeDumpScene());
    }

    /** The balance, the level and the machine's bet. */
    void balance() throws Refusal {
        waitUntilIdle();
        transcript.print(balanceLine(SlotsRenderer.nativePlayerTotals()));
    }

    /** The balance and the level, where no machine's bet is on screen. */
    void standing() throws Refusal {
        waitUntilIdle();
        transcript.print(standingLine(SlotsRenderer.nativePlayerTotals()));
    }

    /** The next spin's grid: fifteen codes, the top row first. */
    void presetGrid(int[] cells) throws Refusal {
        waitUntilIdle();
        String error = SlotsRenderer.nativePresetNextSpin(cells);
        if (error != null) {
            throw new Refusal(error);
        }
    }

    /** Taps the button with this name of the window on top. */
    void answer(String button) throws Refusal {
        waitUntilIdle();
        if (SlotsRenderer.nativeWindow() == null) {
            throw new Refusal("no window is open");
        }
        tap(windowButton(button));
        settleAndShowWindow();
    }

    void showWindow() throws Refusal {
        waitUntilIdle();
        String[] window = SlotsRenderer.nativeWindow();
        transcript.print(window == null ? "window: none" : windowLine(window));
    }

    /** Once the game waits for the player, plays the step of the screen showing. */
    void onScreen(String verb, Map<Screen, Verb.Step> steps) throws Refusal {
        waitUntilIdle();
        Screen screen = Screen.showing();
        Verb.Step step = steps.getOrDefault(screen, steps.get(Screen.ANY));
        if (step == null) {
            List<String> screens = new ArrayList<>();
            for (Screen where : steps.keySet()) {
                screens.add(where.description());
            }
            throw new Refusal(verb + " is played on " + String.join(" or ", screens) + ", not on "
                    + (screen == null ? "this screen" : screen.description()));
        }
        step.play(this);
    }

    /**
     * Answers each window that is open, as a player who plays on would: its "ok" button when it shows one,
     * else its close button. A window that is still on top after its button is a refusal; a new window of the
     * same kind and texts is answered in its turn.
     */
    void answerWindows() throws Refusal {
        String[] window;
        while ((window = SlotsRenderer.nativeWindow()) != null) {
            long number = windowNumber();
            transcript.print(windowLine(window));
            String button = SlotsRenderer.nativeWindowButtonCentre(ANSWER) != null ? ANSWER : CLOSE;
            tap(windowButton(button));
            settle();
            if (windowNumber() == number) {
                throw new Refusal("the window " + window[0] + " stays open after its \"" + button + "\" button");
            }
        }
    }

    /** A tap at view coordinates {x, y}: a touch that begins and ends there. */
    static void tap(float[] at) {
        SlotsRenderer.nativeTouchesBegin(FINGER, at[0], at[1]);
        SlotsRenderer.nativeTouchesEnd(FINGER, at[0], at[1]);
    }

    static float[] shownNode(String name) throws Refusal {
        float[] at = SlotsRenderer.nativeShownNodeCentre(name);
        if (at == null) {
            throw new Refusal("no button named \"" + name + "\" is on screen");
        }
        return at;
    }

    static float[] windowButton(String name) throws Refusal {
        float[] at = SlotsRenderer.nativeWindowButtonCentre(name);
        if (at == null) {
            throw new Refusal("the window " + SlotsRenderer.nativeWindow()[0] + " shows no button named \"" + name
                    + "\"");
        }
        return at;
    }

    /** A window over the game takes every tap: the game's own buttons wait until it is answered. */
    void waitWithoutWindow() throws Refusal {
        waitUntilIdle();
        String[] window = SlotsRenderer.nativeWindow();
        if (window != null) {
            throw new Refusal("the window " + window[0] + " is open; answer it with ok or close first");
        }
    }

    /** The frame that delivers what the line did, then the wait until the game waits for the player again. */
    void settle() throws Refusal {
        frames.step();
        waitUntilIdle();
    }

    /** As settle, then the window the line led to, if any. */
    void settleAndShowWindow() throws Refusal {
        settle();
        showWindowIfAny();
    }

    void showWindowIfAny() {
        String[] window = SlotsRenderer.nativeWindow();
        if (window != null) {
            transcript.print(windowLine(window));
        }
    }

    /** "window: KIND: TEXT | TEXT | ...". */
    static String windowLine(String[] window) {
        // Line breaks escaped, so a window stays one line of the transcript.
        String texts = String.join(" | ", Arrays.asList(window).subList(1, window.length)).replace("\n", "\\n");
        return "window: " + window[0] + (texts.isEmpty() ? "" : ": " + texts);
    }

    void waitUntilIdle() throws Refusal {
        long limit = SimulatedClock.frameAt(IDLE_LIMIT_SECONDS);
        long progress = progressMade();
        long lastProgress = clock.frames();
        while (!waitsForPlayer()) {
            if (clock.frames() - lastProgress >= limit) {
                throw new Refusal(String.format(Locale.ROOT, "the game is not idle after %.0f simulated seconds",
                        IDLE_LIMIT_SECONDS));
            }
            frames.step();
            long now = progressMade();
            if (now != progress) {
                progress = now;
                lastProgress = clock.frames();
            }
        }
    }

    /** Spins played and the turns of a bonus game that plays by itself: the game moves on while either grows. */
    private static long progressMade() {
        long[] bonus = SlotsRenderer.nativeBonus();
        long turns = bonus != null && bonus[SlotsRenderer.BONUS_PLAYS_ITSELF] != 0 ? bonus[SlotsRenderer.BONUS_TURNS] : 0;
        return spinsPlayed() + turns;
    }

    /** Lets the seconds of simulated time pass. */
    void stepFor(double seconds) {
        stepFrames(SimulatedClock.frameAt(seconds));
    }

    private void stepFrames(long count) {
        long end = clock.frames() + count;
        while (clock.frames() < end) {
            frames.step();
        }
    }

    private static boolean waitsForPlayer() {
        return SlotsRenderer.nativePlayerView()[SlotsRenderer.VIEW_WAITS_FOR_PLAYER] != 0;
    }

    private static long windowNumber() {
        return SlotsRenderer.nativePlayerView()[SlotsRenderer.VIEW_WINDOW_NUMBER];
    }

    private static long spinsPlayed() {
        return SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_SPINS];
    }

    /** "balance: B coins, level L (experience E of N), line bet X x K lines = S". */
    private static String balanceLine(long[] totals) {
        return standingLine(totals) + String.format(Locale.ROOT, ", line bet %d x %d lines = %d",
                totals[SlotsRenderer.TOTAL_LINE_BET], totals[SlotsRenderer.TOTAL_ACTIVE_LINES],
                totals[SlotsRenderer.TOTAL_BET]);
    }

    /** "balance: B coins, level L (experience E of N)". */
    private static String standingLine(long[] totals) {
        return String.format(Locale.ROOT, "balance: %d coins, level %d (experience %d of %d)",
                totals[SlotsRenderer.TOTAL_BALANCE], totals[SlotsRenderer.TOTAL_LEVEL],
                totals[SlotsRenderer.TOTAL_EXPERIENCE], totals[SlotsRenderer.TOTAL_EXPERIENCE_FOR_NEXT_LEVEL]);
    }

    static String sessionLine(long[] totals) {
        return String.format(Locale.ROOT, "session: balance %d, level %d, experience %d, spins %d (%d free),"
                + " staked %d, won %d, free-spin triggers %d, bonus triggers %d",
                totals[SlotsRenderer.TOTAL_BALANCE], totals[SlotsRenderer.TOTAL_LEVEL],
                totals[SlotsRenderer.TOTAL_EXPERIENCE], totals[SlotsRenderer.TOTAL_SPINS],
                totals[SlotsRenderer.TOTAL_FREE_SPINS], totals[SlotsRenderer.TOTAL_STAKED],
                totals[SlotsRenderer.TOTAL_WON], totals[SlotsRenderer.TOTAL_FREE_SPIN_TRIGGERS],
                totals[SlotsRenderer.TOTAL_BONUS_TRIGGERS]);
    }
}
