package qelvarin.slots.brastovime;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;
import java.util.Properties;

/**
 * Runs the native game core on the desktop: loads the library, starts the renderer with a 1024 x 768 view
 * and steps frames of 1/60 s, all on the main thread, printing every log and audio line with its simulated
 * time.
 */
public final class DesktopHost {
    private static final int WIDTH = 1024;
    private static final int HEIGHT = 768;
    private static final int FRAMES_PER_SECOND = 60;
    private static final String USAGE = String.join("\n",
            "usage: DesktopHost [options]",
            "  --library FILE  the native library (default: the build tree's libslots.so,",
            "                  or the system property slots.library)",
            "  --package DIR   the package directory (default: the repository's assets/)",
            "  --data DIR      the writable directory (default: ~/.cache/slots/data)",
            "  --seconds S     simulated seconds to run (default 10)",
            "  --realtime      run at 60 frames a second instead of as fast as possible",
            "  --tap PATH      tap the node at a tag path such as 3/12/1 before the first frame (repeatable)",
            "  --dump          print the scene dump at the end");

    private final Options options;
    private final PrintStream out;
    private long frames;
    private long events;

    private DesktopHost(Options options, PrintStream out) {
        this.options = options;
        this.out = out;
    }

    public static void main(String[] args) {
        PrintStream out = new PrintStream(new FileOutputStream(FileDescriptor.out), false, StandardCharsets.UTF_8);
        Options options;
        try {
            options = Options.parse(args, BuildDefaults.load());
        } catch (IllegalArgumentException e) {
            System.err.println("host: " + e.getMessage());
            System.err.println(USAGE);
            System.exit(2);
            return;
        }
        if (options.help) {
            out.println(USAGE);
            out.flush();
            return;
        }
        int code = new DesktopHost(options, out).run();
        out.flush();
        System.exit(code);
    }

    private int run() {
        try {
            Files.createDirectories(options.dataDir);
        } catch (IOException e) {
            System.err.println("host: cannot create the data directory " + options.dataDir + ": " + e);
            return 1;
        }
        try {
            SlotsRenderer.loadLibrary(options.library);
        } catch (UnsatisfiedLinkError e) {
            System.err.println("host: cannot load the native library: " + e.getMessage());
            return 1;
        }
        print("host: library " + (options.library == null ? "slots (library path)" : options.library));
        print("host: package " + options.packageDir + " data " + options.dataDir);
        SlotsRenderer.nativeSetDirectories(options.packageDir.toString(), options.dataDir.toString());
        SlotsRenderer.nativeInit(WIDTH, HEIGHT);
        int version = SlotsRenderer.nativeJniVersion();
        print("jni: version " + (version >> 16) + "." + (version & 0xffff));
        for (String path : options.taps) {
            print("tap: " + path + (SlotsRenderer.nativeTapNode(path) ? " -> queued" : " -> no node"));
        }
        printEvents();
        stepFrames();
        if (options.dump) {
            print("scene:");
            out.print(SlotsRenderer.nativeDumpScene());
            printEvents();
        }
        out.println(String.format(Locale.ROOT, "summary: frames=%d seconds=%.3f events=%d", frames, seconds(),
                events));
        return 0;
    }

    private void stepFrames() {
        long total = Math.round(options.seconds * FRAMES_PER_SECOND);
        long start = System.nanoTime();
        while (frames < total) {
            SlotsRenderer.nativeRender();
            ++frames;
            printEvents();
            if (options.realtime) {
                out.flush();
                sleepUntil(start + frames * 1_000_000_000L / FRAMES_PER_SECOND);
            }
        }
    }

    private static void sleepUntil(long nanoTime) {
        long wait = nanoTime - System.nanoTime();
        if (wait <= 0) {
            return;
        }
        try {
            Thread.sleep(wait / 1_000_000L, (int) (wait % 1_000_000L));
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private void printEvents() {
        String[] lines = SlotsRenderer.nativeDrainEvents();
        if (lines == null) {
            return;
        }
        for (String line : lines) {
            if (line != null) {
                print(line);
                ++events;
            }
        }
    }

    private double seconds() {
        return (double) frames / FRAMES_PER_SECOND;
    }

    private void print(String line) {
        out.println(String.format(Locale.ROOT, "[t=%.3f] %s", seconds(), line));
    }

    /** Paths the build tree wrote into the jar (host.properties), with fallbacks when run from elsewhere. */
    private record BuildDefaults(String library, Path packageDir) {
        static BuildDefaults load() {
            Properties properties = new Properties();
            try (InputStream in = DesktopHost.class.getResourceAsStream("host.properties")) {
                if (in != null) {
                    properties.load(in);
                }
            } catch (IOException e) {
                System.err.println("host: cannot read the build defaults: " + e);
            }
            String library = System.getProperty("slots.library", properties.getProperty("library"));
            Path packageDir = Path.of(properties.getProperty("package", "assets")).toAbsolutePath();
            return new BuildDefaults(library, packageDir);
        }
    }

    private static final class Options {
        String library;
        Path packageDir;
        Path dataDir = defaultDataDir();
        double seconds = 10.0;
        boolean realtime;
        boolean dump;
        boolean help;
        final List<String> taps = new ArrayList<>();

        static Options parse(String[] args, BuildDefaults defaults) {
            Options options = new Options();
            options.library = defaults.library();
            options.packageDir = defaults.packageDir();
            for (int i = 0; i < args.length; ++i) {
                switch (args[i]) {
                    case "--library" -> options.library = Path.of(value(args, ++i)).toAbsolutePath().toString();
                    case "--package" -> options.packageDir = Path.of(value(args, ++i)).toAbsolutePath();
                    case "--data" -> options.dataDir = Path.of(value(args, ++i)).toAbsolutePath();
                    case "--seconds" -> options.seconds = seconds(value(args, ++i));
                    case "--realtime" -> options.realtime = true;
                    case "--tap" -> options.taps.add(value(args, ++i));
                    case "--dump" -> options.dump = true;
                    case "--help", "-h" -> options.help = true;
                    default -> throw new IllegalArgumentException("unknown option " + args[i]);
                }
            }
            return options;
        }

        private static String value(String[] args, int i) {
            if (i >= args.length) {
                throw new IllegalArgumentException(args[i - 1] + " needs a value");
            }
            return args[i];
        }

        private static double seconds(String text) {
            double seconds;
            try {
                seconds = Double.parseDouble(text);
            } catch (NumberFormatException e) {
                throw new IllegalArgumentException("--seconds needs a number, not " + text);
            }
            if (!(seconds >= 0.0) || Double.isInfinite(seconds)) {
                throw new IllegalArgumentException("--seconds must be zero or more, not " + text);
            }
            return seconds;
        }

        private static Path defaultDataDir() {
            String cache = System.getenv("XDG_CACHE_HOME");
            Path base = cache != null && !cache.isEmpty()
                    ? Path.of(cache)
                    : Path.of(System.getProperty("user.home"), ".cache");
            return base.resolve("slots").resolve("data").toAbsolutePath();
        }
    }
}
