package qelvarin.slots.brastovime;

import java.util.Locale;

import qelvarin.slots.brastovime.Player.Refusal;

/**
 * The lobby's lines, the carousel, the time bonus and its prize wheel, the coin shop; the shared waits and taps
 * are the {@link Player}'s.
 */
final class LobbyPlayer {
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
    static final double BONUS_WAIT_LIMIT_SECONDS = 7200.0 + Player.IDLE_LIMIT_SECONDS;
    static final double OFFLINE_LIMIT_SECONDS = 5.0;

    private final Player player;
    private final Player.Frames frames;
    private final SimulatedClock clock;
    private final Transcript transcript;

    LobbyPlayer(Player player, Player.Frames frames, SimulatedClock clock, Transcript transcript) {
        this.player = player;
        this.frames = frames;
        this.clock = clock;
        this.transcript = transcript;
    }

    /**
     * Opens machine N from the lobby the player's way: the carousel's arrows to the page of its icon, then a
     * tap on the icon; a machine whose files are absent is downloaded by that tap, and a second tap opens it
     * once the download has ended.
     */
    void open(int machine) throws Refusal {
        player.waitWithoutWindow();
        String[] icon = lobbyIcon(machine);
        turnPages(Integer.parseInt(icon[ICON_PAGE]));
        String name = ICON + icon[ICON_POSITION];
        Player.tap(Player.shownNode(name));
        player.settle();
        if (Screen.showing() == Screen.LOBBY) {
            awaitDownload(machine);
            Player.tap(Player.shownNode(name));
            player.settle();
        }
        player.showWindowIfAny();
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
            Player.tap(Player.shownNode(shown < page ? PAGE_ON : PAGE_BACK));
            player.settle();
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
        long limit = clock.frames() + SimulatedClock.frameAt(Player.IDLE_LIMIT_SECONDS);
        String label;
        while ((label = lobbyIcon(machine)[ICON_LABEL]).equals(DOWNLOADING)) {
            if (clock.frames() >= limit) {
                throw new Refusal(String.format(Locale.ROOT, "the download of machine %d has not ended after %.0f"
                        + " simulated seconds", machine, Player.IDLE_LIMIT_SECONDS));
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
        player.waitWithoutWindow();
        int shown = lobbyPage();
        Player.tap(Player.shownNode(arrow.equals("+") ? PAGE_ON : PAGE_BACK));
        player.settleAndShowWindow();
        if (lobbyPage() == shown) {
            throw new Refusal("the carousel has no page " + (arrow.equals("+") ? "after" : "before") + " page "
                    + shown);
        }
    }

    /** Simulated time runs until the lobby's time bonus is due. */
    void waitBonus() throws Refusal {
        player.waitUntilIdle();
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
        player.waitUntilIdle();
        String[] state = lobbyState();
        transcript.print("lobby: page " + state[STATE_PAGE] + ", countdown " + state[STATE_COUNTDOWN] + ", jackpot "
                + state[STATE_JACKPOT] + ", balance " + state[STATE_BALANCE]);
    }


    /**
     * The ready time bonus: the Mega Bonus button opens the prize wheel, its spin button plays the free spin,
     * and once the turn and its result are over the wheel closes.
     */
    void collectTimeBonus() throws Refusal {
        long balance = balanceNow();
        player.press(MEGA_BONUS_BUTTON);
        requireWindow(WHEEL);
        Player.tap(Player.windowButton(FREE_SPIN_BUTTON));
        playOutWheel();
        if (balanceNow() == balance) {
            throw new Refusal("the time bonus is not ready: the wheel's free spin did not play");
        }
    }

    /** A paid spin of the prize wheel: bought through the store, turned, and the wheel closed afterwards. */
    void paidWheelSpin(String button) throws Refusal {
        player.waitUntilIdle();
        String[] window = SlotsRenderer.nativeWindow();
        if (window == null) {
            player.press(MEGA_BONUS_BUTTON);
        }
        requireWindow(WHEEL);
        long balance = balanceNow();
        Player.tap(Player.windowButton(button));
        player.settle();
        requireWindow(WHEEL);
        playOutWheel();
        if (balanceNow() == balance) {
            throw new Refusal("the paid spin was not bought");
        }
    }

    /** Taps the buy button of a coin package in the coin shop on top; the shop stays open. */
    void buy(String product) throws Refusal {
        player.waitUntilIdle();
        float[] at = SlotsRenderer.nativeShopBuyButtonCentre(product);
        if (at == null) {
            throw new Refusal("no coin shop on top sells " + product);
        }
        Player.tap(at);
        player.settleAndShowWindow();
    }

    private void requireWindow(String kind) throws Refusal {
        String[] window = SlotsRenderer.nativeWindow();
        if (window == null || !window[0].equals(kind)) {
            throw new Refusal("the window on top is " + (window == null ? "none" : window[0]) + ", not " + kind);
        }
    }

    /** The wheel's turn and the result's lock run out; then the wheel closes and the balance label catches up. */
    private void playOutWheel() throws Refusal {
        player.stepFor(WHEEL_SPIN_SECONDS);
        Player.tap(Player.windowButton(Player.CLOSE));
        player.settleAndShowWindow();
    }

    private static long balanceNow() {
        return SlotsRenderer.nativePlayerTotals()[SlotsRenderer.TOTAL_BALANCE];
    }
}
