/*
 * Finds files by relative name in a package folder and extra search folders, and reads, writes,
 * renames, removes and lists files. Lookups and reads go through fullPathForFilename, while the
 * calls that change files use their path unchanged. The folders live in one shared instance and
 * must be set before the lookups that depend on them. They are stored with a trailing slash, so a
 * full path is made by plain joining. A write fills a temporary file beside its target and then
 * renames it into place.
 */
#include "engine/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"

namespace gx {
namespace {

namespace fs = std::filesystem;

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// An empty folder stays empty: adding a slash would turn "not set" into the root directory.
std::string withTrailingSlash(const std::string& dir) {
    if (dir.empty() || dir.back() == '/') return dir;
    return dir + "/";
}

// Compares whole steps between slashes, so "a/../b" is caught while "a..b" passes.
bool hasParentStep(const std::string& name) {
    size_t start = 0;
    // start may equal size() for the empty step after a final slash; the next start is then size()
    // + 1, which ends the loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

// The error_code form does not throw; a path that cannot be examined counts as no regular file.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// write() may accept only part of the data, so the loop advances past what was taken until nothing
// is left. Empty text succeeds without a call.
bool writeAll(int fd, const std::string& text) {
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here leaves a complete file, so it is not reported.
void syncFolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    // The slash is kept so that a file directly under the root, such as "/a.txt", gives "/" and
    // not an empty name.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A temporary file of an atomic write is named after its target followed by this and mkstemp's six
// letters and digits.
constexpr const char* kTemporarySuffix = ".tmp.";
// Used both to build the mkstemp template and to recognise leftovers, so the two stay in step.
constexpr size_t kTemporaryUniqueLength = 6;

// For the target "a.txt" the prefix "a.txt.tmp." has 10 characters, so only names of 16 characters
// can match: "a.txt.tmp.Ab12Cd" does, "a.txt.tmp.Ab12C" does not.
bool isTemporaryNameOf(const std::string& name, const std::string& target) {
    const std::string prefix = target + kTemporarySuffix;
    if (name.size() != prefix.size() + kTemporaryUniqueLength || !name.starts_with(prefix)) return false;
    // The lambda takes unsigned char because isalnum is undefined for negative char values.
    return std::all_of(name.begin() + static_cast<long>(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Writes a temporary file next to `path`, syncs it and renames it over `path`, so a reader sees either the
// old file or the whole new one. On failure the temporary file is removed and `path` is untouched.
bool writeAtomically(const std::string& text, const std::string& path) {
    // The temporary file shares the target's folder because rename() cannot move a file between
    // file systems.
    std::string temporary = path + kTemporarySuffix + std::string(kTemporaryUniqueLength, 'X');
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        log("FileUtils: cannot write '%s': %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // mkstemp creates the file for its owner only, so fchmod opens it for reading by others. The
    // fsync comes before the rename so that the new name does not reach the disk ahead of the
    // data. The chain stops at the first failure, leaving its errno in place.
    bool ok = writeAll(fd, text) && ::fchmod(fd, 0644) == 0 && ::fsync(fd) == 0;
    // Saved at once, since close and unlink below may overwrite errno.
    int error = errno;
    // The descriptor is closed even after a failure, but a close error is reported only when
    // nothing failed earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        log("FileUtils: cannot write '%s': %s", path.c_str(), std::strerror(error));
        return false;
    }
    syncFolderOf(path);
    return true;
}

// Collects the file in a local string and moves it to `out` only after a read without errors, so a
// failure leaves `out` as it was.
bool readWhole(const std::string& path, std::string& out) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    std::string text;
    char buffer[16384];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    if (ok) out = std::move(text);
    return ok;
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils fileUtils;
    return fileUtils;
}

void FileUtils::setPackageDirectory(const std::string& dir) { packageDir_ = withTrailingSlash(dir); }

void FileUtils::setWritableDirectory(const std::string& dir) {
    writableDir_ = withTrailingSlash(dir);
    // An empty path means no writable directory, so there is nothing to create.
    if (writableDir_.empty()) return;
    std::error_code ec;
    fs::create_directories(writableDir_, ec);
    if (ec) log("FileUtils: cannot create the writable directory '%s': %s", writableDir_.c_str(), ec.message().c_str());
}

void FileUtils::addSearchPath(const std::string& dir) {
    const std::string folder = withTrailingSlash(dir);
    // Compared with the slash already added, so "data" and "data/" count as the same folder. A
    // repeated folder keeps its first place in the order.
    if (folder.empty() || std::find(searchPaths_.begin(), searchPaths_.end(), folder) != searchPaths_.end()) return;
    searchPaths_.push_back(folder);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (isAbsolute(name)) return name;
    // Checked before any joining, so a refused name never reaches the file system.
    if (hasParentStep(name)) {
        log("FileUtils: refusing '%s': a relative name may not leave its folder", name.c_str());
        return {};
    }
    const std::string inPackage = packageDir_ + name;
    if (isRegularFile(inPackage)) return inPackage;
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) return candidate;
    }
    // Found nowhere: returning the package path gives the caller a concrete path to open or to
    // name in a log line.
    return inPackage;
}

bool FileUtils::isFileExist(const std::string& path) const {
    const std::string full = fullPathForFilename(path);
    return !full.empty() && isRegularFile(full);
}

bool FileUtils::getStringFromFile(const std::string& path, std::string& out) const {
    const std::string full = fullPathForFilename(path);
    // The refusal was already logged by the lookup.
    if (full.empty()) return false;
    if (!isRegularFile(full)) {
        log("FileUtils: no file '%s'", full.c_str());
        return false;
    }
    if (!readWhole(full, out)) {
        log("FileUtils: cannot read '%s': %s", full.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeAtomically(text, path);
}

bool FileUtils::removeFile(const std::string& path) const {
    if (std::remove(path.c_str()) != 0) {
        log("FileUtils: cannot remove '%s': %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to) const {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        log("FileUtils: cannot rename '%s' to '%s': %s", from.c_str(), to.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

bool FileUtils::pathTaken(const std::string& path) const {
    std::error_code ec;
    // symlink_status looks at the link itself, so a broken link counts as taken. So does a path
    // that cannot be examined, because its type is then something other than not_found.
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

// Collects the matching names first and deletes them afterwards, so the folder does not change
// while it is being iterated.
int FileUtils::removeStaleTemporaryFiles(const std::string& path) const {
    const fs::path target(path);
    const std::string targetName = target.filename().string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::vector<std::string> stale;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // is_regular_file follows links, so links have to be ruled out separately.
        if (it->is_symlink(typeError) || !it->is_regular_file(typeError)) continue;
        if (isTemporaryNameOf(it->path().filename().string(), targetName)) stale.push_back(it->path().string());
    }
    if (ec) log("FileUtils: cannot list '%s': %s", folder.c_str(), ec.message().c_str());
    int removed = 0;
    // A file that cannot be removed is logged by removeFile and left out of the count.
    for (const std::string& file : stale) removed += removeFile(file) ? 1 : 0;
    return removed;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dir, const std::string& suffix) const {
    std::string folder = dir;
    if (!isAbsolute(dir)) {
        if (hasParentStep(dir)) {
            log("FileUtils: refusing '%s': a relative name may not leave its folder", dir.c_str());
            return {};
        }
        folder = packageDir_ + dir;
    }
    std::vector<std::string> names;
    std::error_code ec;
    // With no package directory and an empty `dir` the path is empty, and the current directory is
    // listed.
    for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        const std::string name = it->path().filename().string();
        if (it->is_regular_file(typeError) && name.ends_with(suffix)) names.push_back(name);
    }
    // An error partway through discards the names gathered so far, so a caller never gets a
    // partial list.
    if (ec) {
        log("FileUtils: cannot list '%s': %s", folder.c_str(), ec.message().c_str());
        return {};
    }
    // Directory iteration has no defined order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

void FileUtils::reset() {
    packageDir_.clear();
    writableDir_.clear();
    searchPaths_.clear();
}

}  // namespace gx
