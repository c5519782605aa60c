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
}
