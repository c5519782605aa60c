package qelvarin.slots.brastovime;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * The configuration the back-end pushes when the game asks for its settings: "key=value" lines of a UTF-8
 * file, in the file's order. The value is everything after the first "=", kept as it is. Blank lines and
 * lines starting with "#" are skipped.
 */
final class PushedConfig {
    /** One key; a value that is an int in its plain decimal form goes through the integer export. */
    record Entry(String key, String value) {
        boolean isInteger() {
            try {
                return Integer.toString(Integer.parseInt(value)).equals(value);
            } catch (NumberFormatException e) {
                return false;
            }
        }
    }

    private final List<Entry> entries;

    private PushedConfig(List<Entry> entries) {
        this.entries = List.copyOf(entries);
    }

    static PushedConfig none() {
        return new PushedConfig(List.of());
    }

    /** @throws IllegalArgumentException naming the file and line of the first line that is not key=value */
    static PushedConfig read(Path file) throws IOException {
        List<String> lines = Files.readAllLines(file, StandardCharsets.UTF_8);
        List<Entry> entries = new ArrayList<>();
        for (int i = 0; i < lines.size(); ++i) {
            String line = lines.get(i);
            if (line.isBlank() || line.startsWith("#")) {
                continue;
            }
            int equals = line.indexOf('=');
            if (equals <= 0) {
                throw new IllegalArgumentException(file + ":" + (i + 1) + ": not a key=value line: " + line);
            }
            entries.add(new Entry(line.substring(0, equals), line.substring(equals + 1)));
        }
        return new PushedConfig(entries);
    }

    List<Entry> entries() {
        return entries;
    }
}
