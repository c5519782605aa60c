package qelvarin.slots.brastovime;

/**
 * The Java side of the native renderer. All native methods must be called on the renderer thread, the one
 * thread that drives the frames.
 */
public final class SlotsRenderer {
    private SlotsRenderer() {}

    /** Loads the native library from an absolute path, or by its name "slots" when the path is null. */
    public static void loadLibrary(String absolutePath) {
        if (absolutePath == null) {
            System.loadLibrary("slots");
        } else {
            System.load(absolutePath);
        }
    }

    /** Tells the native side where the shipped files are and where it may write; call before nativeInit. */
    public static native void nativeSetDirectories(String packageDir, String writableDir);

    /** Creates the view and launches the application; once a view exists, nothing is reloaded. */
    public static native void nativeInit(int width, int height);

    /** Steps one frame of the director's animation interval. */
    public static native void nativeRender();

    public static native void nativeOnPause();

    public static native void nativeOnResume();

    /* Touches in view coordinates, origin at the top left. */
    public static native void nativeTouchesBegin(int id, float x, float y);

    public static native void nativeTouchesMove(int id, float x, float y);

    public static native void nativeTouchesEnd(int id, float x, float y);

    public static native void nativeTouchesCancel(int id, float x, float y);

    /** The running scene as an indented text dump, one line per node. */
    public static native String nativeDumpScene();

    /** The texts shown on screen, one a line. */
    public static native String nativeVisibleTexts();

    /** Taps the node at a tag path such as "3/12/1"; false when there is no such node. */
    public static native boolean nativeTapNode(String tagPath);

    /** The log and audio lines since the last call, each starting with "log: " or "audio: ". */
    public static native String[] nativeDrainEvents();

    /** The JNI version the library reported when it was loaded. */
    public static native int nativeJniVersion();

    /**
     * Makes every random stream and the clock of the game's platform follow the seed, so that a run repeats;
     * call before nativeInit. Without it the streams are the real ones.
     */
    public static native void nativeSetSeed(long seed);

    /** The view coordinates {x, y} of the centre of the first shown node with the name; null when none is. */
    public static native float[] nativeShownNodeCentre(String name);

    /**
     * Where the player taps to open machine N in the lobby: {"", position, page, status label} of its first
     * lobby icon, or {why not} when no tap opens it (no lobby on screen, no position shows it, locked by level,
     * coming soon). The icon is the node named "icon" followed by its position.
     */
    public static native String[] nativeLobbyIcon(int machine);

    /** The lobby as the player reads it: {page, countdown text, jackpot text, balance}; null without a lobby. */
    public static native String[] nativeLobbyState();

    /**
     * The kind of the window the player sees (the topmost on the root layer) followed by its visible texts; null
     * when no window is open.
     */
    public static native String[] nativeWindow();

    /** As nativeShownNodeCentre, among the nodes of the window the player sees. */
    public static native float[] nativeWindowButtonCentre(String name);

    /** The view coordinates {x, y} of the coin shop's buy button for the product; null unless the shop is on top. */
    public static native float[] nativeShopBuyButtonCentre(String productId);

    /**
     * What the player faces, indexed by the VIEW_ constants: 1 when the game waits for the player (it has
     * opened, no loading overlay is up, and a window is open, or the lobby shows, or the open machine is built
     * and no spin runs), else 0; the screen under the windows, one of the SCREEN_ constants; the number of the
     * window the player sees, counted in the order the game makes its windows, so that a window tells apart
     * from a later one of the same kind and texts, or 0 when no window is open.
     */
    public static native long[] nativePlayerView();

    public static final int VIEW_WAITS_FOR_PLAYER = 0;
    public static final int VIEW_SCREEN = 1;
    public static final int VIEW_WINDOW_NUMBER = 2;

    public static final int SCREEN_NONE = 0;
    public static final int SCREEN_LOBBY = 1;
    public static final int SCREEN_MACHINE = 2;
    public static final int SCREEN_PAY_TABLE = 3;

    /** The player's standing and the run's play, indexed by the TOTAL_ constants. */
    public static native long[] nativePlayerTotals();

    public static final int TOTAL_BALANCE = 0;
    public static final int TOTAL_LEVEL = 1;
    public static final int TOTAL_EXPERIENCE = 2;
    public static final int TOTAL_EXPERIENCE_FOR_NEXT_LEVEL = 3;
    public static final int TOTAL_LINE_BET = 4;
    public static final int TOTAL_ACTIVE_LINES = 5;
    public static final int TOTAL_BET = 6;
    public static final int TOTAL_SPINS = 7;
    public static final int TOTAL_FREE_SPINS = 8;
    public static final int TOTAL_STAKED = 9;
    public static final int TOTAL_WON = 10;
    public static final int TOTAL_FREE_SPIN_TRIGGERS = 11;
    public static final int TOTAL_BONUS_TRIGGERS = 12;
    /** The smallest stake the open machine takes; 0 outside a machine. */
    public static final int TOTAL_LOWEST_STAKE = 13;

    /**
     * The codes the open machine's reels show since they last landed, the top row first as a grid line writes
     * them ("1,2,3,4,5 66,1,66,2,66 7,7,7,7,7"); null before the machine's first landing.
     */
    public static native String nativeLandedGrid();

    /** The open machine's bonus game, indexed by the BONUS_ constants; null before its first bonus. */
    public static native long[] nativeBonus();

    public static final int BONUS_MACHINE = 0;
    public static final int BONUS_STAGE = 1;
    public static final int BONUS_PICKS_LEFT = 2;
    public static final int BONUS_POINTS = 3;
    public static final int BONUS_SUPER = 4;
    public static final int BONUS_LAST_WON = 5;
    /** The objects the bonus game takes a pick on now; 0 while it waits for nothing. */
    public static final int BONUS_ON_OFFER = 6;
    /** 1 for a bonus game that plays by itself, without picks; then its turns so far and its tries left. */
    public static final int BONUS_PLAYS_ITSELF = 7;
    public static final int BONUS_TURNS = 8;
    public static final int BONUS_TRIES_LEFT = 9;

    /** Where a tap picks the K-th object (from 1) the bonus game offers, {x, y} in view coordinates; or null. */
    public static native float[] nativeBonusPickCentre(int k);

    /** The double-up game, indexed by the DOUBLE_ constants: open (1) or not (0), deals decided, and the
     * last deal's outcome (-1 lower, 0 equal, 1 higher). */
    public static native long[] nativeDoubleUp();

    public static final int DOUBLE_OPEN = 0;
    public static final int DOUBLE_DEALS = 1;
    public static final int DOUBLE_LAST_OUTCOME = 2;

    /**
     * A test seam for scripts: the next spin of the open machine shows the fifteen codes, five a row, the top
     * row first. Null when the grid is set, else why it is not.
     */
    public static native String nativePresetNextSpin(int[] cells);
}
