package qelvarin.slots.brastovime;

import java.io.IOException;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CoderResult;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * A script of the host, read from a UTF-8 file with one line each: calls of the game's exported functions at
 * given simulated times, written the way the transcript prints them, and player lines (see
 * {@link PlayerLine}), which are played one after another from the launch on:
 *
 * <pre>
 * # a comment
 * 4.5 completeBuyInApp("36000")
 * 5   setUserSettingString("key", null)
 * open 1
 * spins 3
 * </pre>
 *
 * A line that starts with a number is a timed call. Its arguments are string literals in double quotes
 * (escapes \" \\ \n \t \r \\uXXXX), null, true, false or decimal integers. A call is made at the first
 * pause between frames at or after its time, also while a player line waits.
 */
final class HostScript {
    private record Call(int line, double seconds, Method function, Object[] args) {}

    private static final String BYTE_ORDER_MARK = "\uFEFF";

    /**
     * The session that the host plays when it is given no options: the lobby read, its first machine, 4, the
     * one a new player can open (machine 1 opens at level 8), opened through the carousel, and the lobby again.
     */
    private static final List<String> DEMO =
            List.of("wait-bonus", "collect", "lobby-state", "open 4", "spins 20", "lobby", "lobby-state");

    /** The demo's last time bonus lies this long before the launch: two hours, so it is due at once. */
    static final long DEMO_BONUS_SECONDS_AGO = 7200;

    private final String source;
    private final List<Call> calls;
    private final List<PlayerLine> playerLines;

    private HostScript(String source, List<Call> calls, List<PlayerLine> playerLines) {
        this.source = source;
        this.calls = calls;
        this.playerLines = playerLines;
    }

    /** @throws IllegalArgumentException naming the file and line of the first line that cannot be run */
    static HostScript read(Path file) throws IOException {
        return parse(file.toString(), utf8Lines(file.toString(), Files.readAllBytes(file)));
    }

    /**
     * The lines of a UTF-8 text, a byte order mark at its start left out.
     *
     * @throws IllegalArgumentException naming the first line that is not UTF-8
     */
    static List<String> utf8Lines(String source, byte[] bytes) {
        ByteBuffer in = ByteBuffer.wrap(bytes);
        CharBuffer out = CharBuffer.allocate(bytes.length);
        CharsetDecoder decoder = StandardCharsets.UTF_8.newDecoder()
                .onMalformedInput(CodingErrorAction.REPORT)
                .onUnmappableCharacter(CodingErrorAction.REPORT);
        CoderResult result = decoder.decode(in, out, true);
        if (result.isError()) {
            throw new IllegalArgumentException(source + ":" + lineAt(bytes, in.position())
                    + ": the line is not UTF-8 text");
        }
        String text = out.flip().toString();
        return List.of((text.startsWith(BYTE_ORDER_MARK) ? text.substring(1) : text).split("\r\n|\r|\n", -1));
    }

    /** The number of the line that holds the byte at `offset`, counting line breaks as the lines split. */
    private static int lineAt(byte[] bytes, int offset) {
        int line = 1;
        for (int i = 0; i < offset; ++i) {
            if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.length || bytes[i + 1] != '\n'))) {
                ++line;
            }
        }
        return line;
    }

    /** A short session: the lobby, its time bonus on the prize wheel, 20 spins on its first machine, back to the lobby. */
    static HostScript demo() {
        return parse("demo", DEMO);
    }

    private static HostScript parse(String source, List<String> lines) {
        List<Call> calls = new ArrayList<>();
        List<PlayerLine> playerLines = new ArrayList<>();
        for (int i = 0; i < lines.size(); ++i) {
            String line = lines.get(i).strip();
            if (line.isEmpty() || line.startsWith("#")) {
                continue;
            }
            try {
                if (startsWithNumber(line)) {
                    calls.add(parseCall(i + 1, line));
                } else {
                    playerLines.add(PlayerLine.parse(i + 1, line));
                }
            } catch (IllegalArgumentException e) {
                throw new IllegalArgumentException(source + ":" + (i + 1) + ": " + e.getMessage());
            }
        }
        return new HostScript(source, calls, playerLines);
    }

    String source() {
        return source;
    }

    List<PlayerLine> playerLines() {
        return playerLines;
    }

    /** Queues every call for its time. */
    void schedule(FrameQueue queue, GameCalls game, Transcript transcript) {
        for (Call call : calls) {
            queue.atFrame(SimulatedClock.frameAt(call.seconds()), () -> run(call, game, transcript));
        }
    }

    private void run(Call call, GameCalls game, Transcript transcript) {
        try {
            call.function().invoke(game, call.args());
        } catch (InvocationTargetException e) {
            transcript.print("host: " + source + ":" + call.line() + ": " + call.function().getName() + " failed: "
                    + e.getCause());
        } catch (IllegalAccessException e) {
            throw new IllegalStateException("the script cannot reach " + call.function(), e);
        }
    }

    private static Call parseCall(int line, String text) {
        int space = firstSpace(text);
        if (space < 0) {
            throw new IllegalArgumentException("expected SECONDS NAME(ARGS), got: " + text);
        }
        double seconds = SimulatedClock.readSeconds("the time", text.substring(0, space));
        String expression = text.substring(space).strip();
        int open = expression.indexOf('(');
        if (open <= 0 || !expression.endsWith(")")) {
            throw new IllegalArgumentException("expected NAME(ARGS), got: " + expression);
        }
        Method function = exportNamed(expression.substring(0, open).strip());
        List<Object> literals = new Literals(expression.substring(open + 1, expression.length() - 1)).parse();
        return new Call(line, seconds, function, arguments(function, literals));
    }

    private static boolean startsWithNumber(String text) {
        char first = text.charAt(0);
        return Character.isDigit(first) || first == '.' || first == '-' || first == '+';
    }

    private static int firstSpace(String text) {
        for (int i = 0; i < text.length(); ++i) {
            if (Character.isWhitespace(text.charAt(i))) {
                return i;
            }
        }
        return -1;
    }

    /** The exports a script may call: the public methods of GameCalls. */
    private static Method exportNamed(String name) {
        for (Method method : GameCalls.class.getDeclaredMethods()) {
            if (Modifier.isPublic(method.getModifiers()) && method.getName().equals(name)) {
                return method;
            }
        }
        throw new IllegalArgumentException("no exported function a script can call is named " + name);
    }

    private static Object[] arguments(Method function, List<Object> literals) {
        Class<?>[] types = function.getParameterTypes();
        if (types.length != literals.size()) {
            throw new IllegalArgumentException(function.getName() + " takes " + types.length + " arguments, not "
                    + literals.size());
        }
        Object[] args = new Object[types.length];
        for (int i = 0; i < types.length; ++i) {
            args[i] = convert(literals.get(i), types[i], function.getName(), i + 1);
        }
        return args;
    }

    private static Object convert(Object literal, Class<?> type, String function, int position) {
        if (type == String.class && (literal == null || literal instanceof String)) {
            return literal;
        }
        if (type == boolean.class && literal instanceof Boolean) {
            return literal;
        }
        if (type == long.class && literal instanceof Long) {
            return literal;
        }
        if (type == int.class && literal instanceof Long value && value == value.intValue()) {
            return value.intValue();
        }
        throw new IllegalArgumentException("argument " + position + " of " + function + " must be "
                + type.getSimpleName() + ", not " + Transcript.literal(literal));
    }

    /** The comma-separated literals of an argument list. */
    private static final class Literals {
        private final String text;
        private int at;

        Literals(String text) {
            this.text = text;
        }

        List<Object> parse() {
            List<Object> values = new ArrayList<>();
            skipSpaces();
            if (at == text.length()) {
                return values;
            }
            while (true) {
                values.add(literal());
                skipSpaces();
                if (at == text.length()) {
                    return values;
                }
                if (text.charAt(at) != ',') {
                    throw new IllegalArgumentException("expected \",\" at: " + text.substring(at));
                }
                ++at;
                skipSpaces();
            }
        }

        private Object literal() {
            if (at < text.length() && text.charAt(at) == '"') {
                return string();
            }
            int start = at;
            while (at < text.length() && text.charAt(at) != ',' && !Character.isWhitespace(text.charAt(at))) {
                ++at;
            }
            String word = text.substring(start, at);
            switch (word) {
                case "null":
                    return null;
                case "true":
                    return Boolean.TRUE;
                case "false":
                    return Boolean.FALSE;
                default:
                    try {
                        return Long.parseLong(word);
                    } catch (NumberFormatException e) {
                        throw new IllegalArgumentException("not a literal: " + word);
                    }
            }
        }

        private String string() {
            StringBuilder value = new StringBuilder();
            ++at;
            while (at < text.length()) {
                char c = text.charAt(at++);
                if (c == '"') {
                    return value.toString();
                }
                value.append(c == '\\' ? escaped() : c);
            }
            throw new IllegalArgumentException("a string is not closed: " + text);
        }

        private char escaped() {
            if (at == text.length()) {
                throw new IllegalArgumentException("a backslash ends the line: " + text);
            }
            char c = text.charAt(at++);
            switch (c) {
                case 'n':
                    return '\n';
                case 't':
                    return '\t';
                case 'r':
                    return '\r';
                case '"':
                case '\\':
                    return c;
                case 'u':
                    if (at + 4 <= text.length()) {
                        try {
                            char unit = (char) Integer.parseInt(text.substring(at, at + 4), 16);
                            at += 4;
                            return unit;
                        } catch (NumberFormatException e) {
                            // reported below
                        }
                    }
                    throw new IllegalArgumentException("\\u needs four hex digits: " + text);
                default:
                    throw new IllegalArgumentException("unknown escape \\" + c + " in: " + text);
            }
        }

        private void skipSpaces() {
            while (at < text.length() && Character.isWhitespace(text.charAt(at))) {
                ++at;
            }
        }
    }
}
