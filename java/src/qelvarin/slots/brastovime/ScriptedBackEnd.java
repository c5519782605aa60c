package qelvarin.slots.brastovime;

import java.util.Set;

/**
 * The listener the game calls, standing in for the app's network, store, banner, notification, download and
 * social-network services. Its seventeen public methods are the ones the game looks up by name and
 * signature. It prints every call and answers like a small scripted back-end: the answers wait in the frame
 * queue and reach the game between frames, or, with {@code answerAtOnce}, come from inside the call. A
 * machine download copies the machine's files from the package into the data folder before it ends.
 */
public final class ScriptedBackEnd {
    /** The names of the listener methods; a test may make any of them throw. */
    static final Set<String> METHODS = Set.of("getInternetConnect", "zaprosBonusTimeFirst", "zaprosBonusTimeLast",
            "collectBonus", "isSettings", "downloadAtlas", "openURLС", "loadInApp", "buyInApp", "openBanner",
            "openOfferWall", "loadMoneyOfferWall", "pushLocal", "inizializeVK", "loginVK", "logoutVK", "PostVK");

    /** The product id the store answers with when a purchase fails. */
    static final String PURCHASE_FAILED = "ERROR";
    /** How long a machine download takes. */
    static final double DOWNLOAD_SECONDS = 1.0;

    /**
     * How the back-end answers.
     *
     * @param bonusSecondsAgo how long before the launch the time bonus was last collected; null when never
     * @param throwingMethods listener methods that throw instead of answering
     */
    record Behaviour(boolean offline, PushedConfig config, Long bonusSecondsAgo, boolean storeFails,
            boolean downloadsFail, boolean answerAtOnce, Set<String> throwingMethods) {}

    private final Behaviour behaviour;
    private final GameCalls game;
    private final FrameQueue queue;
    private final SimulatedClock clock;
    private final Transcript transcript;
    private final MachineDownloads downloads;
    private long lastCollection;

    ScriptedBackEnd(Behaviour behaviour, GameCalls game, FrameQueue queue, SimulatedClock clock,
            Transcript transcript, MachineDownloads downloads) {
        this.behaviour = behaviour;
        this.downloads = downloads;
        this.game = game;
        this.queue = queue;
        this.clock = clock;
        this.transcript = transcript;
        Long ago = behaviour.bonusSecondsAgo();
        this.lastCollection = ago == null ? -1 : clock.epochSeconds() - ago;
    }

    /** How the transcript names the listener. */
    @Override
    public String toString() {
        return "ScriptedBackEnd";
    }

    public boolean getInternetConnect() {
        return answered("getInternetConnect", !behaviour.offline());
    }

    public void zaprosBonusTimeFirst() {
        called("zaprosBonusTimeFirst");
        answerBonusTime();
    }

    public void zaprosBonusTimeLast() {
        called("zaprosBonusTimeLast");
        answerBonusTime();
    }

    public void collectBonus() {
        called("collectBonus");
        lastCollection = clock.epochSeconds();
        answer(0, () -> game.collectBonusEndRequest(true));
    }

    public void isSettings() {
        called("isSettings");
        answer(0, this::pushConfiguration);
    }

    public void downloadAtlas(int machineNumber, int lobbyPosition) {
        called("downloadAtlas", machineNumber, lobbyPosition);
        if (behaviour.downloadsFail()) {
            answer(DOWNLOAD_SECONDS, () -> game.downloadAtlasError(lobbyPosition));
        } else {
            answer(DOWNLOAD_SECONDS, () -> deliver(machineNumber, lobbyPosition));
        }
    }

    /** The machine's files reach the data folder, then the game hears that the download ended. */
    private void deliver(int machineNumber, int lobbyPosition) {
        String failure = downloads.fetch(game.numberToName(machineNumber));
        if (failure != null) {
            transcript.print("host: the download of machine " + machineNumber + " fails: " + failure);
            game.downloadAtlasError(lobbyPosition);
            return;
        }
        game.downloadAtlasEnded(machineNumber, lobbyPosition);
    }

    /** Opens a web page; the last letter of the name is the Cyrillic capital Es, U+0421. */
    public void openURLС(String url) {
        called("openURLС", url);
    }

    public void loadInApp() {
        called("loadInApp");
        answer(0, () -> game.completeLoadInApp(1));
    }

    public void buyInApp(String productId) {
        called("buyInApp", productId);
        String completion = behaviour.storeFails() ? PURCHASE_FAILED : productId;
        answer(0, () -> game.completeBuyInApp(completion));
    }

    public void openBanner() {
        called("openBanner");
    }

    public void openOfferWall() {
        called("openOfferWall");
    }

    public void loadMoneyOfferWall() {
        called("loadMoneyOfferWall");
    }

    public void pushLocal(int seconds) {
        called("pushLocal", seconds);
    }

    /** The desktop has no social network: the player is never logged in. */
    public boolean inizializeVK() {
        return answered("inizializeVK", false);
    }

    /** The desktop has no social network: every login fails. */
    public void loginVK() {
        called("loginVK");
        answer(0, game::autorizeVKerror);
    }

    public void logoutVK() {
        called("logoutVK");
    }

    public void PostVK(String text) {
        called("PostVK", text);
    }

    private void answerBonusTime() {
        long last = lastCollection;
        answer(0, () -> game.otvetBonusTimeId(last, clock.epochSeconds()));
    }

    /** The keys of the configuration file, in its order, then the signal that the game may open. */
    private void pushConfiguration() {
        for (PushedConfig.Entry entry : behaviour.config().entries()) {
            if (entry.isInteger()) {
                game.setUserSettingInteger(entry.key(), Integer.parseInt(entry.value()));
            } else {
                game.setUserSettingString(entry.key(), entry.value());
            }
        }
        game.openGameParseId();
    }

    private void answer(double delaySeconds, Runnable answer) {
        if (behaviour.answerAtOnce()) {
            answer.run();
        } else {
            queue.after(delaySeconds, answer);
        }
    }

    private void called(String name, Object... args) {
        transcript.javaCall(name, args);
        throwIfTold(name);
    }

    private boolean answered(String name, boolean answer) {
        if (behaviour.throwingMethods().contains(name)) {
            called(name);
        }
        transcript.javaCallAnswered(name, answer);
        return answer;
    }

    private void throwIfTold(String name) {
        if (behaviour.throwingMethods().contains(name)) {
            transcript.print("host: " + name + " throws, as --throw-in asks");
            throw new IllegalStateException("the desktop host was told to fail in " + name);
        }
    }
}
