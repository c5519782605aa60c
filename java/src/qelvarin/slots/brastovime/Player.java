package qelvarin.slots.brastovime;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * Plays the player lines of a script, one after another, through taps on the nodes the game shows, stepping
 * frames as the host does; the steps of {@link Verbs} call the actions here. Every line but wait and dump first waits until the game waits for the player; a
 * line that acts then waits again. A wait gives up after {@value #IDLE_LIMIT_SECONDS} simulated seconds in
 * which no spin was played (a long free-spin series or auto-spin run keeps it going).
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
    private static final String CLOSE = "close";

    private final Frames frames;
    private final SimulatedClock clock;
    private final Transcript transcript;

    Player(Frames frames, SimulatedClock clock, Transcript transcript) {
        this.frames = frames;
        this.clock = clock;
        this.transcript = transcript;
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

    /** Opens machine N from the lobby, as a tap on its icon does. */
    void open(int machine) throws Refusal {
        waitWithoutWindow();
        String error = SlotsRenderer.nativeOpenMachine(machine);
        if (error != null) {
            throw new Refusal(error);
        }
        settleAndShowWindow();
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
            long bonusesBefore = SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_BONUS_TRIGGERS];
            tap(shownNode(Verbs.SPIN_BUTTON));
            settle();
            answerWindows();
            playBonus();
            if (SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_BONUS_TRIGGERS] != bonusesBefore) {
                reportBonusThatPlayedItself();
            }
        }
    }

    /** Picks the K-th object the bonus game offers, counted in the game's order, and shows the window it led to. */
    void pick(int k) throws Refusal {
        pickOnOffer(k);
        String[] window = SlotsRenderer.nativeWindow();
        if (window != null) {
            transcript.print(windowLine(window));
        }
    }

    /** The pick and its prize. */
    private void pickOnOffer(int k) throws Refusal {
        long[] open = SlotsRenderer.nativeBonus();
        if (open != null && open[SlotsRenderer.BONUS_PLAYS_ITSELF] != 0) {
            throw new Refusal("the bonus game of machine " + open[SlotsRenderer.BONUS_MACHINE]
                    + " plays by itself and takes no pick; spins waits for it to end");
        }
        waitUntilIdle();
        long[] bonus = SlotsRenderer.nativeBonus();
        if (bonus == null || bonus[SlotsRenderer.BONUS_ON_OFFER] == 0) {
            throw new Refusal("no bonus game waits for a pick");
        }
        float[] at = SlotsRenderer.nativeBonusPickCentre(k);
        if (at == null) {
            throw new Refusal("the bonus game offers " + bonus[SlotsRenderer.BONUS_ON_OFFER] + " objects, not " + k);
        }
        tap(at);
        settle();
        long[] after = SlotsRenderer.nativeBonus();
        long gained = after[SlotsRenderer.BONUS_POINTS] - bonus[SlotsRenderer.BONUS_POINTS];
        transcript.print("bonus: pick " + k + (after[SlotsRenderer.BONUS_LAST_WON] != 0 ? ": won " + gained : ": lost")
                + ", points " + after[SlotsRenderer.BONUS_POINTS]);
    }

    void showBonus() throws Refusal {
        waitUntilIdle();
        long[] bonus = SlotsRenderer.nativeBonus();
        transcript.print(bonus == null ? "bonus: none" : bonusLine(bonus));
    }

    /** A bonus game that waits for picks: the first object still open each time, then its points and credit. */
    private void playBonus() throws Refusal {
        long[] bonus = SlotsRenderer.nativeBonus();
        if (bonus == null || bonus[SlotsRenderer.BONUS_ON_OFFER] == 0) {
            return;
        }
        transcript.print(bonusLine(bonus));
        while (bonus != null && bonus[SlotsRenderer.BONUS_ON_OFFER] > 0) {
            pickOnOffer(1);
            answerWindows();
            bonus = SlotsRenderer.nativeBonus();
        }
        printCredit(bonus);
    }

    /** A bonus game that played by itself while its windows were answered: its turns, points and credit. */
    private void reportBonusThatPlayedItself() {
        long[] bonus = SlotsRenderer.nativeBonus();
        if (bonus == null || bonus[SlotsRenderer.BONUS_PLAYS_ITSELF] == 0) {
            return;
        }
        transcript.print(String.format(Locale.ROOT, "bonus: machine %d played by itself: %d turns",
                bonus[SlotsRenderer.BONUS_MACHINE], bonus[SlotsRenderer.BONUS_TURNS]));
        printCredit(bonus);
    }

    private void printCredit(long[] bonus) {
        long points = bonus[SlotsRenderer.BONUS_POINTS];
        long bet = SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_BET];
        transcript.print(String.format(Locale.ROOT, "bonus: machine %d: %d points, credit %d x %d = %d",
                bonus[SlotsRenderer.BONUS_MACHINE], points, points, bet, points * bet));
    }

    static String bonusLine(long[] bonus) {
        if (bonus[SlotsRenderer.BONUS_PLAYS_ITSELF] != 0) {
            return String.format(Locale.ROOT, "bonus: machine %d, plays by itself, turn %d, tries left %d, points %d",
                    bonus[SlotsRenderer.BONUS_MACHINE], bonus[SlotsRenderer.BONUS_TURNS],
                    bonus[SlotsRenderer.BONUS_TRIES_LEFT], bonus[SlotsRenderer.BONUS_POINTS]);
        }
        return String.format(Locale.ROOT, "bonus: machine %d, stage %d%s, picks left %d, points %d",
                bonus[SlotsRenderer.BONUS_MACHINE], bonus[SlotsRenderer.BONUS_STAGE],
                bonus[SlotsRenderer.BONUS_SUPER] != 0 ? " (super game)" : "", bonus[SlotsRenderer.BONUS_PICKS_LEFT],
                bonus[SlotsRenderer.BONUS_POINTS]);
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

    void balance() throws Refusal {
        waitUntilIdle();
        transcript.print(balanceLine(SlotsRenderer.nativePlayerTotals()));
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
        Verb.Step step = steps.get(screen);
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
     * else its close button. A window that stays as it was after its button is a refusal.
     */
    private void answerWindows() throws Refusal {
        String[] window;
        while ((window = SlotsRenderer.nativeWindow()) != null) {
            transcript.print(windowLine(window));
            String button = SlotsRenderer.nativeWindowButtonCentre(ANSWER) != null ? ANSWER : CLOSE;
            tap(windowButton(button));
            settle();
            if (Arrays.equals(window, SlotsRenderer.nativeWindow())) {
                throw new Refusal("the window " + window[0] + " stays open after its \"" + button + "\" button");
            }
        }
    }

    /** A tap at view coordinates {x, y}: a touch that begins and ends there. */
    private static void tap(float[] at) {
        SlotsRenderer.nativeTouchesBegin(FINGER, at[0], at[1]);
        SlotsRenderer.nativeTouchesEnd(FINGER, at[0], at[1]);
    }

    private static float[] shownNode(String name) throws Refusal {
        float[] at = SlotsRenderer.nativeShownNodeCentre(name);
        if (at == null) {
            throw new Refusal("no button named \"" + name + "\" is on screen");
        }
        return at;
    }

    private static float[] windowButton(String name) throws Refusal {
        float[] at = SlotsRenderer.nativeWindowButtonCentre(name);
        if (at == null) {
            throw new Refusal("the window " + SlotsRenderer.nativeWindow()[0] + " shows no button named \"" + name
                    + "\"");
        }
        return at;
    }

    /** A window over the game takes every tap: the game's own buttons wait until it is answered. */
    private void waitWithoutWindow() throws Refusal {
        waitUntilIdle();
        String[] window = SlotsRenderer.nativeWindow();
        if (window != null) {
            throw new Refusal("the window " + window[0] + " is open; answer it with ok or close first");
        }
    }

    /** The frame that delivers what the line did, then the wait until the game waits for the player again. */
    private void settle() throws Refusal {
        frames.step();
        waitUntilIdle();
    }

    /** As settle, then the window the line led to, if any. */
    private void settleAndShowWindow() throws Refusal {
        settle();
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

    private void waitUntilIdle() throws Refusal {
        long limit = SimulatedClock.frameAt(IDLE_LIMIT_SECONDS);
        long progress = progressMade();
        long lastProgress = clock.frames();
        while (!SlotsRenderer.nativeIsIdle()) {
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
        long end = clock.frames() + SimulatedClock.frameAt(seconds);
        while (clock.frames() < end) {
            frames.step();
        }
    }

    private static long spinsPlayed() {
        return SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_SPINS];
    }

    static String balanceLine(long[] totals) {
        return String.format(Locale.ROOT, "balance: %d coins, level %d (experience %d of %d), line bet %d x %d lines"
                + " = %d", totals[SlotsRenderer.TOTAL_BALANCE], totals[SlotsRenderer.TOTAL_LEVEL],
                totals[SlotsRenderer.TOTAL_EXPERIENCE], totals[SlotsRenderer.TOTAL_EXPERIENCE_FOR_NEXT_LEVEL],
                totals[SlotsRenderer.TOTAL_LINE_BET], totals[SlotsRenderer.TOTAL_ACTIVE_LINES],
                totals[SlotsRenderer.TOTAL_BET]);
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
