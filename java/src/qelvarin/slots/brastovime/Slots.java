package qelvarin.slots.brastovime;

/**
 * The functions the native game exports to the app's Java part. Every one of them acts on the game at once,
 * so each must be called on the renderer thread, the one thread that drives the frames. Strings must not be
 * null: the game logs a null string and ignores the call.
 */
public final class Slots {
    private Slots() {}

    /**
     * Registers the listener whose methods the game calls (see {@link ScriptedBackEnd} for the methods it must
     * have). Must come before the game's first call into Java, 2.9 s after launch at the earliest.
     */
    public static native void startTimer(Object listener);

    /** Stores the player id under "USER_ID" and writes the settings file at once. */
    public static native void setParseUserId(String userId);

    /** Stores a configuration key as text; it reaches the settings file with the next write. */
    public static native void setUserSettingString(String key, String value);

    /** Stores a configuration key as decimal text; it reaches the settings file with the next write. */
    public static native void setUserSettingInteger(String key, int value);

    /** The pushed configuration is in place: the game reads it and opens (once per run). */
    public static native void openGameParseId();

    /** The bonus-timer answer in seconds: the last collection (-1 when there is none) and the time now. */
    public static native void otvetBonusTimeId(long last, long now);

    /** A machine's files finished downloading; the download queue goes on. */
    public static native void downloadAtlasEnded(int machineNumber, int lobbyPosition);

    /** A machine download failed; the download queue is emptied. */
    public static native void downloadAtlasError(int lobbyPosition);

    /** The machine name of a number 1 to 30 (its download key); the empty text for any other number. */
    public static native String numberToName(int machineNumber);

    /** Opens the update notice with the given version text. */
    public static native void openUpdateWindow(String version);

    /** The product id of a finished purchase, or "ERROR" when it failed. */
    public static native void completeBuyInApp(String productId);

    /** The answer to a product-list request: 1 when the list is loaded. */
    public static native void completeLoadInApp(int loaded);

    /** Asks for the ad banner; it shows when the first two are both true. */
    public static native void iSopenBanner(boolean first, boolean second, boolean third);

    /** The answer to a time-bonus collection; when true, an open prize wheel starts its free spin. */
    public static native void collectBonusEndRequest(boolean collected);

    /** Coins earned on the offer wall; they are credited and saved. */
    public static native void completeOfferWall(int coins);

    /** The social login succeeded. */
    public static native void autorizeVKcomplete();

    /** The social login failed. */
    public static native void autorizeVKerror();

    /** The test-server version the game was built for: 0. */
    public static native int getTESTSERVERVERSION();
}
