package qelvarin.slots.brastovime;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.PrintStream;
import java.nio.channels.FileChannel;
import java.nio.channels.FileLock;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Properties;
import java.util.Set;

/**
 * Runs the native game core on the desktop as the app's Java part: loads the library, registers the
 * listener (a scripted back-end), starts the renderer with a 1024 x 768 view and steps frames of 1/60 s.
 * Everything runs on the main thread: the back-end's answers and the script's calls wait in a queue and reach
 * the game between frames. Every log and audio line of the game and every call in either direction is
 * printed with its simulated time.
 */
public final class DesktopHost {
    private static final int WIDTH = 1024;
    private static final int HEIGHT = 768;
    /** The file in the data folder whose lock says that a host runs on the folder. */
    private static final String LOCK_FILE = "host.lock";
    private static final String USAGE = String.join("\n", String.join("\n",
            "usage: DesktopHost [options]",
            "  with no options at all the host plays a short session quietly: open machine 4 (the lobby's",
            "  first), 20 spins, back to the lobby, then a summary",
            "  --library FILE      the native library (default: the build tree's libslots.so,",
            "                      or the system property slots.library)",
            "  --package DIR       the package directory (default: the repository's assets/)",
            "  --data DIR          the writable directory (default: ~/.cache/slots/data); one host at a time",
            "  --seconds S         simulated seconds to run at least (default 10, or none with player lines)",
            "  --seed N            every random stream of the game and its clock follow N, so runs repeat",
            "  --quiet             leave the game's own log and audio lines out",
            "  --realtime          run at 60 frames a second instead of as fast as possible",
            "  --tap PATH          tap the node at a tag path such as 3/12/1 before the first frame (repeatable)",
            "  --dump              print the scene dump at the end",
            "the scripted back-end:",
            "  --offline           the network is off (default: on)",
            "  --config FILE       key=value lines pushed when the game asks for its settings (default: none)",
            "  --bonus-last S      the time bonus was last collected S seconds before the launch",
            "                      (default: never)",
            "  --store-fails       every purchase completes with \"ERROR\"",
            "  --downloads-fail    every machine download fails",
            "  --answer-at-once    answer inside the game's call instead of between frames",
            "  --throw-in NAME     the listener method NAME throws (repeatable)",
            "  --script FILE       calls of the game's exports at simulated times, one a line:",
            "                      4.5 completeBuyInApp(\"36000\")",
            "                      and player lines, played one after another, each once the game waits:"),
            String.join("\n", Verbs.help("                        ")),
            "exit status: 0 done, 1 the host failed or a player line could not be played, 2 bad options");

    private final Options options;
    private final SimulatedClock clock = new SimulatedClock();
    private final Transcript transcript;
    private final FrameQueue queue = new FrameQueue(clock);
    private final GameCalls game;
    /** Held for the whole run; the system releases it when the process ends, however it ends. */
    private FileLock dataFolderLock;
    /** The wall clock's reading at the start, which --realtime paces the frames from. */
    private final long realtimeStart = System.nanoTime();

    private DesktopHost(Options options, PrintStream out) {
        this.options = options;
        this.transcript = new Transcript(out, clock, options.quiet);
        this.game = new GameCalls(transcript);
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
        if (!lockDataFolder()) {
            return 1;
        }
        try {
            SlotsRenderer.loadLibrary(options.library);
        } catch (UnsatisfiedLinkError e) {
            System.err.println("host: cannot load the native library: " + e.getMessage());
            return 1;
        }
        transcript.print("host: library " + (options.library == null ? "slots (library path)" : options.library));
        transcript.print("host: package " + options.packageDir + " data " + options.dataDir);
        transcript.print("host: back-end " + (options.offline ? "offline" : "online") + ", "
                + options.config.entries().size() + " configuration keys");
        SlotsRenderer.nativeSetDirectories(options.packageDir.toString(), options.dataDir.toString());
        if (options.seed != null) {
            transcript.print("host: seed " + options.seed);
            SlotsRenderer.nativeSetSeed(options.seed);
        }
        SlotsRenderer.nativeInit(WIDTH, HEIGHT);
        transcript.gameRunning();
        int version = SlotsRenderer.nativeJniVersion();
        transcript.print("jni: version " + (version >> 16) + "." + (version & 0xffff));
        // After the launch, so that what the game logs about the listener is printed; long before the game's
        // first call into Java, 2.9 s later.
        game.startTimer(new ScriptedBackEnd(options.behaviour(), game, queue, clock, transcript,
                new MachineDownloads(options.packageDir, options.dataDir)));
        for (String path : options.taps) {
            transcript.print("tap: " + path + (SlotsRenderer.nativeTapNode(path) ? " -> queued" : " -> no node"));
        }
        int status = 0;
        if (options.script != null) {
            options.script.schedule(queue, game, transcript);
            status = play(options.script);
        }
        stepFrames();
        if (queue.pending() > 0) {
            transcript.print("host: " + queue.pending() + " answers or scripted calls were not due before the end");
        }
        if (options.dump) {
            transcript.print("scene:");
            transcript.raw(SlotsRenderer.nativeDumpScene());
        }
        transcript.summary();
        return status;
    }

    /** The script's player lines from the launch on; 1 when one of them could not be played. */
    private int play(HostScript script) {
        deliverQueued();
        try {
            new Player(this::stepFrame, clock, transcript).play(script.source(), script.playerLines());
            return 0;
        } catch (Player.Refusal e) {
            transcript.print("host: " + e.getMessage());
            return 1;
        }
    }

    /**
     * Takes the data folder for this host alone: two hosts on one folder would each write the settings file
     * whole and lose the other's saves without a word.
     */
    private boolean lockDataFolder() {
        Path lockFile = options.dataDir.resolve(LOCK_FILE);
        try {
            FileChannel channel = FileChannel.open(lockFile, StandardOpenOption.CREATE, StandardOpenOption.WRITE);
            dataFolderLock = channel.tryLock();
            if (dataFolderLock == null) {
                channel.close();
                System.err.println("host: the data folder " + options.dataDir + " is in use by another host;"
                        + " only one host may run on a data folder");
                return false;
            }
            return true;
        } catch (IOException e) {
            System.err.println("host: cannot lock the data folder " + options.dataDir + ": " + e);
            return false;
        }
    }

    /** Frames until the run's end, with a pause for the queued work before each frame and after the last. */
    private void stepFrames() {
        long total = SimulatedClock.frameAt(options.runSeconds());
        deliverQueued();
        while (clock.frames() < total) {
            stepFrame();
        }
    }

    /** One frame, then the game's lines and the work that has come due. */
    private void stepFrame() {
        clock.startFrame();
        SlotsRenderer.nativeRender();
        transcript.printGameEvents();
        deliverQueued();
        if (options.realtime) {
            transcript.flush();
            sleepUntil(realtimeStart + clock.frames() * 1_000_000_000L / SimulatedClock.FRAMES_PER_SECOND);
        }
    }

    private void deliverQueued() {
        queue.deliverDue();
        transcript.printGameEvents();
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
        /** As given; without it a run lasts 10 s, or as long as its player lines. */
        Double seconds;
        Long seed;
        boolean quiet;
        boolean realtime;
        boolean dump;
        boolean help;
        final List<String> taps = new ArrayList<>();
        boolean offline;
        PushedConfig config = PushedConfig.none();
        Long bonusSecondsAgo;
        boolean storeFails;
        boolean downloadsFail;
        boolean answerAtOnce;
        final Set<String> throwingMethods = new LinkedHashSet<>();
        HostScript script;

        ScriptedBackEnd.Behaviour behaviour() {
            return new ScriptedBackEnd.Behaviour(offline, config, bonusSecondsAgo, storeFails, downloadsFail,
                    answerAtOnce, Set.copyOf(throwingMethods));
        }

        /** The simulated seconds the run lasts at least. */
        double runSeconds() {
            if (seconds != null) {
                return seconds;
            }
            return script != null && !script.playerLines().isEmpty() ? 0.0 : 10.0;
        }

        static Options parse(String[] args, BuildDefaults defaults) {
            Options options = new Options();
            options.library = defaults.library();
            options.packageDir = defaults.packageDir();
            if (args.length == 0) {
                options.script = HostScript.demo();
                options.quiet = true;
                // The time bonus is due at the launch, so the session collects it on the prize wheel.
                options.bonusSecondsAgo = HostScript.DEMO_BONUS_SECONDS_AGO;
            }
            for (int i = 0; i < args.length; ++i) {
                switch (args[i]) {
                    case "--library" -> options.library = Path.of(value(args, ++i)).toAbsolutePath().toString();
                    case "--package" -> options.packageDir = Path.of(value(args, ++i)).toAbsolutePath();
                    case "--data" -> options.dataDir = Path.of(value(args, ++i)).toAbsolutePath();
                    case "--seconds" -> options.seconds = SimulatedClock.readSeconds("--seconds", value(args, ++i));
                    case "--seed" -> options.seed = seed(value(args, ++i));
                    case "--quiet" -> options.quiet = true;
                    case "--realtime" -> options.realtime = true;
                    case "--tap" -> options.taps.add(Verbs.tagPath("--tap", value(args, ++i)));
                    case "--dump" -> options.dump = true;
                    case "--offline" -> options.offline = true;
                    case "--config" -> options.config = readFile(value(args, ++i), PushedConfig::read);
                    case "--bonus-last" -> options.bonusSecondsAgo = secondsAgo(value(args, ++i));
                    case "--store-fails" -> options.storeFails = true;
                    case "--downloads-fail" -> options.downloadsFail = true;
                    case "--answer-at-once" -> options.answerAtOnce = true;
                    case "--throw-in" -> options.throwingMethods.add(listenerMethod(value(args, ++i)));
                    case "--script" -> options.script = readFile(value(args, ++i), HostScript::read);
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

        private interface FileReader<T> {
            T read(Path file) throws IOException;
        }

        private static <T> T readFile(String name, FileReader<T> reader) {
            Path file = Path.of(name).toAbsolutePath();
            try {
                return reader.read(file);
            } catch (IOException e) {
                throw new IllegalArgumentException("cannot read " + file + ": " + e);
            }
        }

        private static long secondsAgo(String text) {
            try {
                long seconds = Long.parseLong(text);
                if (seconds >= 0) {
                    return seconds;
                }
            } catch (NumberFormatException e) {
                // reported below
            }
            throw new IllegalArgumentException("--bonus-last needs whole seconds, zero or more, not " + text);
        }

        private static long seed(String text) {
            try {
                return Long.parseLong(text);
            } catch (NumberFormatException e) {
                throw new IllegalArgumentException("--seed needs a whole number, not " + text);
            }
        }

        private static String listenerMethod(String name) {
            if (!ScriptedBackEnd.METHODS.contains(name)) {
                throw new IllegalArgumentException("--throw-in needs a listener method, not " + name);
            }
            return name;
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
