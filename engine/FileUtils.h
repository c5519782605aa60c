#pragma once

#include <string>
#include <vector>

namespace gx {

// The package directory (the app's shipped files) and the writable directory, and lookups in them.
class FileUtils {
public:
    static FileUtils& instance();

    void setPackageDirectory(const std::string& dir);
    const std::string& getPackageDirectory() const { return packageDir_; }
    // Creates the directory when missing. The path kept always ends with "/".
    void setWritableDirectory(const std::string& dir);
    const std::string& getWritablePath() const { return writableDir_; }
    // Extra folders searched after the package directory, in the order added.
    void addSearchPath(const std::string& dir);

    // An absolute path as is; a relative name in the package directory, then the search paths; when it is
    // nowhere, the package path. A relative name with ".." is refused (empty result, one log line).
    std::string fullPathForFilename(const std::string& name) const;
    // Whether a regular file is there; a relative name is looked up as above.
    bool isFileExist(const std::string& path) const;
    // The whole file (a relative name is looked up as above); false and one log line when unreadable.
    bool getStringFromFile(const std::string& path, std::string& out) const;
    // Writing, removing and renaming take paths as given; each failure logs one line and returns false.
    // Atomic like the property-list write.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    // Whether anything (a file, a folder, a link, even a broken one) is at the path, taken as given.
    bool pathTaken(const std::string& path) const;
    // Removes the temporary files that atomic writes of `path` left next to it when the process ended in
    // the middle of one; returns how many were removed. Only call it while no write of `path` runs.
    int removeStaleTemporaryFiles(const std::string& path) const;
    // Names (not paths) of the regular files in `dir` that end with `suffix`, sorted. A relative `dir` is
    // taken inside the package directory ("" is the package directory itself).
    std::vector<std::string> listFiles(const std::string& dir, const std::string& suffix) const;

    // Back to no directories and no search paths.
    void reset();

private:
    std::string packageDir_;
    std::string writableDir_;
    std::vector<std::string> searchPaths_;
};

}  // namespace gx
