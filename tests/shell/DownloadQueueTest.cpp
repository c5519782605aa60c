/*
 * Checks how the loader queues downloads by lobby position and when it sends a request for one.
 * The fixture describes six machines in settings.plist, fills in the lobby by hand, hands the
 * parser to SM and records the requests as "machine@position" text. A test then calls
 * isLoadAtlas(), which gives the loader the lobby's positions, before it taps with downloadAtlas()
 * or answers with setLoadAtlas() and atlasError(). The front of the queue is the download in
 * progress, and a request goes out only when a new position gets there.
 */
#include <string>
#include <vector>

#include "support/StartupTest.h"
#include "shell/Loader.h"
#include "shell/ParseManagerPlus.h"
#include "shell/SM.h"

namespace shell::test {
namespace {

// Lobby positions: 0 to 2 and 4, 5 hold machines whose files are downloaded; 3 holds one that ships them.
constexpr int A = 0, B = 1, C = 2, P = 3, D = 4, E = 5;
// The index is the lobby position and the value the machine number, so position 3 is machine 1.
const std::vector<int> kLobby = {9, 10, 11, 1, 12, 13};

// "1" in FilesInDevice marks a machine whose files ship with the package; "0" marks one to be
// downloaded.
std::string entry(int number, const char* filesInDevice) {
    return "<key>" + std::to_string(number) + "</key><dict><key>FilesInDevice</key><string>" + filesInDevice +
           "</string><key>Files</key><array/></dict>";
}

class DownloadQueueTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        std::string entries;
        for (int number : kLobby) entries += entry(number, number == 1 ? "1" : "0");
        package.write("settings.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
                                            entries + "</dict></plist>\n");
        parsed = ParseManagerPlus::create();
        // The count must match the list's length, since it is set separately from the numbers.
        parsed->global.lobbyCount = static_cast<int>(kLobby.size());
        parsed->global.lobbyNumbers = kLobby;
        SM::shared()->crPP(parsed.get());
        loader = Loader::create();
        // Stands in for the call to Java, so no listener or network is needed here.
        loader->setDownloadRequest([this](int machine, int position) {
            requests.push_back(std::to_string(machine) + "@" + std::to_string(position));
        });
        loader->load_png();
    }

    gx::RefPtr<ParseManagerPlus> parsed;
    gx::RefPtr<Loader> loader;
    std::vector<std::string> requests;
};

// The rows form one continuous story: each starts from the queue the row before left, so a row
// cannot be moved or removed without checking those after it.
TEST_F(DownloadQueueTest, DownloadsAreServedOneAtATimeAndJavaIsAskedOnlyWhenTheFrontChanges) {
    enum class Step { Tap, Ended, Error };
    struct Row {
        Step step;
        int position;
        std::vector<int> queue;              // front first
        std::vector<std::string> requested;  // machine@position, since the row before
    };
    const Row rows[] = {
        {Step::Tap, A, {A}, {"9@0"}},
        {Step::Tap, B, {A, B}, {}},
        {Step::Tap, A, {A, B}, {}},  // the one being downloaded
        {Step::Tap, B, {A, B}, {}},  // already waiting
        {Step::Tap, P, {A, B}, {}},  // its files ship with the package
        {Step::Tap, C, {A, B, C}, {}},
        {Step::Ended, B, {A, C}, {}},  // ended out of turn: A is still downloading
        {Step::Ended, A, {C}, {"11@2"}},
        {Step::Ended, C, {}, {}},
        {Step::Tap, B, {}, {}},  // present now
        {Step::Tap, D, {D}, {"12@4"}},
        {Step::Tap, E, {D, E}, {}},
        {Step::Error, -1, {}, {}},
        {Step::Tap, E, {E}, {"13@5"}},  // tapped again after the error
        {Step::Ended, E, {}, {}},
        {Step::Ended, E, {}, {}},  // a repeated answer changes nothing
    };
    loader->isLoadAtlas();
    int index = 0;
    for (const Row& row : rows) {
        // Cleared per row, so a request sent again by mistake shows up in the row that caused it.
        requests.clear();
        switch (row.step) {
            case Step::Tap: loader->downloadAtlas(row.position); break;
            case Step::Ended: loader->setLoadAtlas(row.position); break;
            case Step::Error: loader->atlasError(); break;
        }
        EXPECT_EQ(loader->getDownloadQueue(), row.queue) << "row " << index;
        EXPECT_EQ(requests, row.requested) << "row " << index;
        // Positions that are still waiting count as downloading too, not just the front one.
        for (int position : row.queue) EXPECT_TRUE(loader->isNowDownload(position)) << "row " << index;
        ++index;
    }
    // E was dropped from the queue by the error but finished after its second tap. D was at the
    // front when the error came and was never tapped again, so it stays absent.
    for (int position : {A, B, C, P, E}) EXPECT_TRUE(loader->isYesLoadAtlas(position)) << position;
    EXPECT_FALSE(loader->isYesLoadAtlas(D));
    // One line per request sent (9@0, 11@2, 12@4 and 13@5), not one per tap.
    EXPECT_EQ(countLog("DOWNLOAD ATLAS MENU"), 4);
}

// Before isLoadAtlas() the loader has 0 positions, so even position 0 is refused. Afterwards 0 to
// 5 are valid, and 6 is the first one past the end.
TEST_F(DownloadQueueTest, PositionsTheLobbyDoesNotHaveAreRefusedWithALogLine) {
    loader->downloadAtlas(A);
    loader->setLoadAtlas(A);
    EXPECT_EQ(countLog("Loader: download of lobby position 0, which the lobby does not have (0 positions)"), 1);
    EXPECT_EQ(countLog("Loader: files present of lobby position 0, which the lobby does not have (0 positions)"), 1);

    loader->isLoadAtlas();
    for (int position : {-1, 6, 777}) {
        loader->downloadAtlas(position);
        loader->setLoadAtlas(position);
        EXPECT_FALSE(loader->isYesLoadAtlas(position));
        EXPECT_FALSE(loader->isNowDownload(position));
    }
    EXPECT_EQ(countLog("Loader: download of lobby position 6, which the lobby does not have (6 positions)"), 1);
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(loader->getDownloadQueue().empty());
}

TEST_F(DownloadQueueTest, AMachineThePackageDoesNotDescribeIsNotDownloaded) {
    // Position 5 now shows machine 29, which the fixture's settings.plist lacks. The list is
    // changed before isLoadAtlas() reads the lobby.
    parsed->global.lobbyNumbers = {9, 10, 11, 1, 12, 29};
    loader->isLoadAtlas();
    loader->downloadAtlas(E);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(countLog("Loader: machine 29 has no entry in settings.plist; there is nothing to download"), 1);
}

}  // namespace
}  // namespace shell::test
