#pragma once

#include <cstdint>
#include <string>

#include "support/EngineTest.h"
#include "support/TempFolder.h"
#include "engine/FileUtils.h"

namespace gx::test {

// A fresh engine whose package directory is a temporary folder of its own; tests write the few files they
// need into it.
class PackageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::instance().setPackageDirectory(package.path());
    }
    // The first bytes of a PNG file: the signature and an IHDR chunk with the size.
    static void writePng(const TempFolder& folder, const std::string& name, uint32_t width, uint32_t height) {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        bytes += std::string("\0\0\0\x0d", 4) + "IHDR";
        for (uint32_t value : {width, height}) {
            for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
        }
        bytes += std::string("\x08\x06\0\0\0", 5);
        folder.write(name, bytes);
    }

    TempFolder package;
};

// A sheet description: `frames` is the XML of the frame entries (key and dict pairs), `metadata` that of
// the metadata dict's entries.
inline std::string sheetPlist(const std::string& frames, const std::string& metadata = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict>" + metadata +
           "</dict></dict></plist>\n";
}

// One frame entry in the "{{x,y},{w,h}}" form, with the source size and the rotated flag.
inline std::string sheetFrame(const std::string& name, const std::string& rect, const std::string& sourceSize,
                              bool rotated = false) {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           "<key>sourceSize</key><string>" + sourceSize + "</string></dict>";
}

}  // namespace gx::test
