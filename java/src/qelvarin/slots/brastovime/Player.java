package qelvarin.slots.brastovime;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Locale;
import java.util.Map;

/**
 * Plays the player lines of a script, one after another, through taps on the nodes the game shows, stepping
 * frames as the host does; the steps of {@link Verbs} call the actions here. Every line but wait and dump
 * first waits until the game waits for the player; a line that acts then waits again. A wait gives up after
 * {@value #IDLE_LIMIT_SECONDS} simulated seconds in which no spin was played (a long free-spin series or
 * auto-spin run keeps it going).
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
    /** The prize wheel's window, the bottom panel's button that opens it and the wheel's free-spin button. */
    private static final String WHEEL = "CollectMegaBonus";
    private static final String MEGA_BONUS_BUTTON = "collectBonus";
    private static final String FREE_SPIN_BUTTON = "startRotateKoleso";
    /** The wheel turns 5.3 s and stays locked 5.1 s after it stops. */
    static final double WHEEL_SPIN_SECONDS = 10.6;
    /** The carousel's nodes: an icon is "icon" and its lobby position; the arrows. */
    private static final String ICON = "icon";
    private static final String PAGE_ON = "arrowRight";
    private static final String PAGE_BACK = "arrowLeft";
    /** The fields of nativeLobbyIcon and nativeLobbyState. */
    private static final int ICON_POSITION = 1;
    private static final int ICON_PAGE = 2;
    private static final int ICON_LABEL = 3;
    private static final int STATE_PAGE = 0;
    private static final int STATE_COUNTDOWN = 1;
    private static final int STATE_JACKPOT = 2;
    private static final int STATE_BALANCE = 3;
    /** The icon labels and countdown texts the player lines read. */
    private static final String DOWNLOADING = "DOWNLOAD";
    private static final String READY = "GET STARTED";
    private static final String BONUS_DUE = "Get bonus";
    private static final String OFFLINE = "OFFLINE";
    /** The time bonus comes every two hours; a countdown that stays offline this long has no times. */
    static final double BONUS_WAIT_LIMIT_SECONDS = 7200.0 + IDLE_LIMIT_SECONDS;
    static final double OFFLINE_LIMIT_SECONDS = 5.0;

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

    /**
     * Opens machine N from the lobby the player's way: the carousel's arrows to the page of its icon, then a
     * tap on the icon; a machine whose files are absent is downloaded by that tap, and a second tap opens it
     * once the download has ended.
     */
    void open(int machine) throws Refusal {
        waitWithoutWindow();
        String[] icon = lobbyIcon(machine);
        turnPages(Integer.parseInt(icon[ICON_PAGE]));
        String name = ICON + icon[ICON_POSITION];
        tap(shownNode(name));
        settle();
        if (Screen.showing() == Screen.LOBBY) {
            awaitDownload(machine);
            tap(shownNode(name));
            settle();
        }
        showWindowIfAny();
    }

    /** The icon of machine N, or the refusal that says why no tap opens it. */
    private static String[] lobbyIcon(int machine) throws Refusal {
        String[] icon = SlotsRenderer.nativeLobbyIcon(machine);
        if (icon.length == 1) {
            throw new Refusal(icon[0]);
        }
        return icon;
    }

    /** The carousel's arrows, one page at a time, until `page` shows. */
    private void turnPages(int page) throws Refusal {
        int shown;
        while ((shown = lobbyPage()) != page) {
            tap(shownNode(shown < page ? PAGE_ON : PAGE_BACK));
            settle();
            if (lobbyPage() == shown) {
                throw new Refusal("the carousel stays on page " + shown);
            }
        }
    }

    private static int lobbyPage() throws Refusal {
        return Integer.parseInt(lobbyState()[STATE_PAGE]);
    }

    private static String[] lobbyState() throws Refusal {
        String[] state = SlotsRenderer.nativeLobbyState();
        if (state == null) {
            throw new Refusal("the lobby is not on screen");
        }
        return state;
    }

    /** The tap on an absent machine's icon queued its download: its label reads so until it ends. */
    private void awaitDownload(int machine) throws Refusal {
        long limit = clock.frames() + SimulatedClock.frameAt(IDLE_LIMIT_SECONDS);
        String label;
        while ((label = lobbyIcon(machine)[ICON_LABEL]).equals(DOWNLOADING)) {
            if (clock.frames() >= limit) {
                throw new Refusal(String.format(Locale.ROOT, "the download of machine %d has not ended after %.0f"
                        + " simulated seconds", machine, IDLE_LIMIT_SECONDS));
            }
            frames.step();
        }
        if (!label.equals(READY)) {
            throw new Refusal("the download of machine " + machine + " did not end: its icon reads \"" + label
                    + "\"");
        }
    }

    /** A carousel arrow: "+" the next page, "-" the one before. */
    void page(String arrow) throws Refusal {
        waitWithoutWindow();
        int shown = lobbyPage();
        tap(shownNode(arrow.equals("+") ? PAGE_ON : PAGE_BACK));
        settleAndShowWindow();
        if (lobbyPage() == shown) {
            throw new Refusal("the carousel has no page " + (arrow.equals("+") ? "after" : "before") + " page "
                    + shown);
        }
    }

    /** Simulated time runs until the lobby's time bonus is due. */
    void waitBonus() throws Refusal {
        waitUntilIdle();
        long limit = clock.frames() + SimulatedClock.frameAt(BONUS_WAIT_LIMIT_SECONDS);
        long offlineLimit = clock.frames() + SimulatedClock.frameAt(OFFLINE_LIMIT_SECONDS);
        String countdown;
        while (!(countdown = lobbyState()[STATE_COUNTDOWN]).equals(BONUS_DUE)) {
            if (countdown.equals(OFFLINE) && clock.frames() >= offlineLimit) {
                throw new Refusal("the time bonus has no countdown: the lobby shows " + OFFLINE);
            }
            if (clock.frames() >= limit) {
                throw new Refusal(String.format(Locale.ROOT, "the time bonus is not due after %.0f simulated"
                        + " seconds (%s)", BONUS_WAIT_LIMIT_SECONDS, countdown));
            }
            frames.step();
        }
    }

    /** Prints the carousel's page, the countdown, the jackpot and the balance. */
    void lobbyStateLine() throws Refusal {
        waitUntilIdle();
        String[] state = lobbyState();
        transcript.print("lobby: page " + state[STATE_PAGE] + ", countdown " + state[STATE_COUNTDOWN] + ", jackpot "
                + state[STATE_JACKPOT] + ", balance " + state[STATE_BALANCE]);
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
            playBonus();
            requireLowestStake(i, count);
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

    /** Taps the double-up button: the game opens on the spin's win. */
    void openDoubleUp() throws Refusal {
        press(Verbs.DOUBLE_BUTTON);
        if (!doubleUpOpen()) {
            throw new Refusal("the double-up game did not open: the spin has no win to double");
        }
    }

    /** Turns the K-th card of the double-up game and waits until its deal is decided. */
    void turnCard(int card) throws Refusal {
        waitUntilIdle();
        if (!doubleUpOpen()) {
            throw new Refusal("no double-up game is open");
        }
        tap(shownNode(Verbs.CARD_PREFIX + card));
        settle();
    }

    /**
     * A whole double-up as a cautious player plays it: card K turned, again after an equal rank, the stake
     * taken after a higher one; a lower one ends it on its own.
     */
    void doubleUp(int card) throws Refusal {
        openDoubleUp();
        while (true) {
            turnCard(card);
            long[] state = SlotsRenderer.nativeDoubleUp();
            if (state[SlotsRenderer.DOUBLE_OPEN] == 0) {
                return;
            }
            if (state[SlotsRenderer.DOUBLE_LAST_OUTCOME] > 0) {
                press(Verbs.TAKE_BUTTON);
                return;
            }
        }
    }

    private static boolean doubleUpOpen() {
        return SlotsRenderer.nativeDoubleUp()[SlotsRenderer.DOUBLE_OPEN] != 0;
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

    /** Picks the K-th object the bonus game offers, counted in the game's order, and shows the window it led to. */
    void pick(int k) throws Refusal {
        pickOnOffer(k);
        showWindowIfAny();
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

    /**
     * Each bonus game that waits for picks, one after the other: the first object still open each time until
     * its result window shows, then its points and credit, and the windows that follow answered.
     */
    private void playBonus() throws Refusal {
        long[] bonus = SlotsRenderer.nativeBonus();
        while (bonus != null && bonus[SlotsRenderer.BONUS_ON_OFFER] > 0) {
            transcript.print(bonusLine(bonus));
            do {
                pickOnOffer(1);
                bonus = SlotsRenderer.nativeBonus();
            } while (bonus[SlotsRenderer.BONUS_ON_OFFER] > 0);
            printCredit(bonus);
            answerWindows();
            bonus = SlotsRenderer.nativeBonus();
        }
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

    /**
     * The ready time bonus: the Mega Bonus button opens the prize wheel, its spin button plays the free spin,
     * and once the turn and its result are over the wheel closes.
     */
    void collectTimeBonus() throws Refusal {
        long balance = balanceNow();
        press(MEGA_BONUS_BUTTON);
        requireWindow(WHEEL);
        tap(windowButton(FREE_SPIN_BUTTON));
        playOutWheel();
        if (balanceNow() == balance) {
            throw new Refusal("the time bonus is not ready: the wheel's free spin did not play");
        }
    }

    /** A paid spin of the prize wheel: bought through the store, turned, and the wheel closed afterwards. */
    void paidWheelSpin(String button) throws Refusal {
        waitUntilIdle();
        String[] window = SlotsRenderer.nativeWindow();
        if (window == null) {
            press(MEGA_BONUS_BUTTON);
        }
        requireWindow(WHEEL);
        long balance = balanceNow();
        tap(windowButton(button));
        settle();
        requireWindow(WHEEL);
        playOutWheel();
        if (balanceNow() == balance) {
            throw new Refusal("the paid spin was not bought");
        }
    }

    /** Taps the buy button of a coin package in the coin shop on top; the shop stays open. */
    void buy(String product) throws Refusal {
        waitUntilIdle();
        float[] at = SlotsRenderer.nativeShopBuyButtonCentre(product);
        if (at == null) {
            throw new Refusal("no coin shop on top sells " + product);
        }
        tap(at);
        settleAndShowWindow();
    }

    private void requireWindow(String kind) throws Refusal {
        String[] window = SlotsRenderer.nativeWindow();
        if (window == null || !window[0].equals(kind)) {
            throw new Refusal("the window on top is " + (window == null ? "none" : window[0]) + ", not " + kind);
        }
    }

    /** The wheel's turn and the result's lock run out; then the wheel closes and the balance label catches up. */
    private void playOutWheel() throws Refusal {
        stepFor(WHEEL_SPIN_SECONDS);
        tap(windowButton(CLOSE));
        settleAndShowWindow();
    }

    private static long balanceNow() {
        return SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_BALANCE];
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
    private void answerWindows() throws Refusal {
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
        showWindowIfAny();
    }

    private void showWindowIfAny() {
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
