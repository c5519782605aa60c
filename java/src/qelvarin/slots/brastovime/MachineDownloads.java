package qelvarin.slots.brastovime;

import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/**
 * The files of the machines that the game downloads instead of shipping: the package keeps them under
 * downloads/NAME/, and a download puts them flat into the data folder, where the game looks for them.
 */
final class MachineDownloads {
    private final Path downloads;
    private final Path dataDir;

    MachineDownloads(Path packageDir, Path dataDir) {
        this.downloads = packageDir.resolve("downloads");
        this.dataDir = dataDir;
    }

    /**
     * Copies the files of the machine the game names {@code name} into the data folder.
     *
     * @return null when they are there, else why they are not
     */
    String fetch(String name) {
        // The name picks a folder of the package and nothing else.
        if (name == null || name.isEmpty() || !name.equals(Path.of(name).getFileName().toString())
                || name.equals("..")) {
            return "no machine is named \"" + name + "\"";
        }
        Path folder = downloads.resolve(name);
        if (!Files.isDirectory(folder)) {
            return "the package has no " + folder;
        }
        try (DirectoryStream<Path> files = Files.newDirectoryStream(folder, Files::isRegularFile)) {
            for (Path file : files) {
                Files.copy(file, dataDir.resolve(file.getFileName()), StandardCopyOption.REPLACE_EXISTING);
            }
        } catch (IOException e) {
            return "cannot copy " + folder + ": " + e.getMessage();
        }
        return null;
    }
}
