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
    bool isFileExist(const std::string& path) const;
    bool getStringFromFile(const std::string& path, std::string& out) const;
    // Atomic like the property-list write.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& from, const std::string& to) const;
    // Names (not paths) of the regular files in `dir` that end with `suffix`, sorted.
    std::vector<std::string> listFiles(const std::string& dir, const std::string& suffix) const;

    void reset();

private:
    std::string packageDir_;
    std::string writableDir_;
    std::vector<std::string> searchPaths_;
};

}  // namespace gx
