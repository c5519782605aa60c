#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/MachineTest.h"
#include "engine/SeededPlatform.h"
#include "machine/GameManager.h"
#include "machine/PodshetWin.h"
#include "rules/SaveType.h"
#include "shell/GoldManager.h"
#include "shell/LevelManager.h"
#include "shell/ParseManager.h"
#include "shell/UserSettings.h"

// A seeded session from the first launch on: spins on one machine of each machine group, with the lines and
// the bet changed on a fixed plan, played through the objects the game builds itself. Its grids, wins,
// balances and saved records hash to the constant below. A change that alters a game result fails here
// and names the first machine and spin that differ; when the change is meant, the constant and the spin
// hashes it prints are taken over in the same commit, whose message says why the results changed.
namespace machine_test {
namespace {

constexpr uint64_t kSeed = 20240609;
constexpr int kSpinsPerMachine = 40;
// Plain (1), scatters off the even reels (3), scatter pays (5), wild doubling (2), free-spin tripling (7).
constexpr int kMachines[] = {1, 3, 5, 2, 7};

constexpr uint64_t kSessionHash = 0xe49a26f1f58f3892;
// The low 32 bits of each spin's hash, a row per machine in the order above.
const std::vector<std::vector<uint32_t>> kSpinHashes = {
    {
        0x253f34e5, 0x9545fc40, 0xf012eeef, 0x9389ea83, 0xa624e666, 0x232f70d7, 0x3b51c239, 0xbf8c1b0f,
        0xd6eca543, 0x980b36cd, 0x894207f5, 0x4a3d7948, 0x58eec86e, 0x79b42a97, 0xdc9947ac, 0xcab1a864,
        0x1c7954d0, 0xf22f345d, 0x313d7087, 0xe1957c21, 0x820249a8, 0xd7ac50fc, 0xdfdacf61, 0x66977400,
        0xd890e88b, 0x318abee1, 0x2ba07f4a, 0x24c81378, 0xee285082, 0x7ff2665a, 0x1533110e, 0xd87969c9,
        0x16d8ed39, 0x271ce6b7, 0x84793b03, 0xfb35624c, 0x20b24885, 0x321bff87, 0x17c3ff2c, 0xaba894c9,
    },
    {
        0xbec79df7, 0xf21d5c21, 0x8e5d6f63, 0xba3d5cd9, 0xd9e61e5f, 0x69267034, 0x238e7c12, 0xa2ff6aed,
        0xd6079c2b, 0xa4be17f4, 0x94505718, 0x36570095, 0x86cb46ae, 0x62e8504d, 0x0e2a505b, 0xfadff134,
        0x2e8f5631, 0x777f0c0a, 0xdac09669, 0x196617b8, 0xee765831, 0x84b4df35, 0xd9b4815d, 0x97abed7f,
        0x3c603b90, 0xb42a743b, 0x8ac6590b, 0xa9a1c325, 0x0ba93dc1, 0x9f2a7101, 0xa5a3354d, 0xffdb68cd,
        0x36d8e741, 0x0a0b352e, 0xe3a5cca0, 0xdaba791d, 0x051f1417, 0x461b5eaa, 0xcf607893, 0x62c5dc83,
    },
    {
        0x7f79fe44, 0x069ff11e, 0xd282fc50, 0xea5fb5b2, 0xc6fdc590, 0x1166e4a4, 0x01d9c4a1, 0x33dcc4f9,
        0xfafa5daf, 0xbfbfadbd, 0x747c841e, 0xf8152a6c, 0xb8acf0cf, 0x24b06fac, 0x0012d0f3, 0xb9efc209,
        0xdcf233a5, 0x04dc09e4, 0x7e7bcdd2, 0x615dc058, 0xe6296b8e, 0x95e28c8f, 0x11c06b77, 0x958731f6,
        0xbb194eab, 0x163e8586, 0xc463f7df, 0x925342c4, 0x1f33ed8b, 0x2fc2605e, 0x43a63143, 0xd705e4b8,
        0xddb008bd, 0x287aad99, 0x094f5896, 0xa0347bb1, 0x5d085ed0, 0x74e03c7a, 0xeb069b06, 0xb1bd1d64,
    },
    {
        0xf5df1d79, 0xf97db775, 0xea0789b6, 0x6f307ab3, 0x8cbd8414, 0x361b7fde, 0x42cdbbf6, 0x76d4c079,
        0x57b8574d, 0x090f3615, 0x8e5eff70, 0xe12754e8, 0x454fbaa7, 0x497d48bf, 0x1539c200, 0xbdea267b,
        0x0657e0f4, 0xfddae62e, 0x7cd6dce7, 0x8d823d8f, 0x58f1b244, 0xd2849e18, 0x28b21252, 0x81521f9e,
        0xe31b2cfa, 0x37d79bbf, 0x1893b8fc, 0xeb968c6e, 0xc1110529, 0x7b83534d, 0x2142fd0b, 0x5248972e,
        0x76f3ed97, 0xe7d68873, 0xa3cf560b, 0xe805ce44, 0xb8ee6bb3, 0xb4346951, 0x453097bd, 0xe86114a4,
    },
    {
        0x5c9e9d86, 0xe376ee66, 0xfdf92fea, 0x14387bdb, 0xde8b6b24, 0x31e5f936, 0xfdb50f57, 0x788104c9,
        0x4fe33261, 0x1059f7ab, 0xd2f9da5e, 0xaac24633, 0xf7931c52, 0xb5805f45, 0x362937d3, 0xecb1eeaf,
        0xa55a1c08, 0x2489d255, 0x6a161962, 0x3f77cad3, 0xa6813e10, 0x02b0f41c, 0x2d0f1413, 0xde46334d,
        0xc0943984, 0x0a240bb7, 0xd82ccb55, 0x7c268fb6, 0x97776017, 0x54a85079, 0xe2a74e9d, 0x66ad75c0,
        0xc466cb02, 0xfe29798b, 0xc7e54318, 0xabc4f172, 0xb87a9534, 0x41461602, 0x67f6e1ff, 0x5ab2f2d1,
    },
};

class Fnv1a {
public:
    void add(uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) addByte(static_cast<uint8_t>(value >> (8 * byte)));
    }
    void add(const std::string& text) {
        add(text.size());
        for (char c : text) addByte(static_cast<uint8_t>(c));
    }
    uint64_t value() const { return hash_; }

private:
    void addByte(uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ull;
    }
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

// What one spin left behind.
struct SpinRecord {
    int machine = 0;
    int spin = 0;
    bool paid = false;
    SymbolGrid grid{};
    int64_t win = 0;
    int64_t balance = 0;
    int freeSpinsLeft = 0;
    std::string saved;

    uint64_t hash() const {
        Fnv1a hash;
        hash.add(static_cast<uint64_t>(paid));
        for (const auto& row : grid) {
            for (int code : row) hash.add(static_cast<uint64_t>(code));
        }
        hash.add(static_cast<uint64_t>(win));
        hash.add(static_cast<uint64_t>(balance));
        hash.add(static_cast<uint64_t>(freeSpinsLeft));
        hash.add(saved);
        return hash.value();
    }
    std::string describe() const {
        std::ostringstream text;
        text << "machine " << machine << ", spin " << spin << ": ";
        if (!paid) return text.str() + "not paid, balance " + std::to_string(balance);
        text << "grid (bottom row first)";
        for (const auto& row : grid) {
            for (int code : row) text << ' ' << code;
            text << " |";
        }
        text << " win " << win << ", balance " << balance << ", free spins " << freeSpinsLeft << ", saved \"" << saved
             << "\"";
        return text.str();
    }
};

class DeterminismGate : public MachineTest {
protected:
    // The seeded platform is in place before the first launch writes the first run's defaults.
    void SetUp() override {
        shell::test::ShellTest::SetUp();
        usePackage();
        gx::setPlatform(&seeded);
        launch();
    }

    // The spin as the spin button and the reel controller play it today: the stake, the grid and its count,
    // the save of type 6.
    SpinRecord playSpin(int machine, int spin) {
        SpinRecord record;
        record.machine = machine;
        record.spin = spin;
        record.paid = gold->isYesGoldSpin();
        if (record.paid) {
            gold->Gold_minus();
            game->startGame();
            parse->setDataParse(static_cast<int>(gold->get_stavka()), podshet->win, level->getPlusExp(),
                                SaveType::Spin);
            record.grid = game->grid;
            record.win = podshet->win;
            record.freeSpinsLeft = game->freeSpinsLeft;
            record.saved = UserSettings::shared()->getStringForKey("USER_DATA");
        }
        record.balance = gold->get_gold();
        return record;
    }

    // Every fourth spin the next bet, every sixth four lines fewer (wrapping round to all lines).
    void changeBetAndLines(int spin) {
        if (spin % 4 == 3) gold->set_gold_stavla(1, true, false);
        if (spin % 6 == 5) game->set_line_kol(-4, false);
    }

    std::vector<std::vector<SpinRecord>> playSession() {
        std::vector<std::vector<SpinRecord>> session;
        for (int machine : kMachines) {
            openMachine(machine);
            std::vector<SpinRecord>& spins = session.emplace_back();
            for (int spin = 0; spin < kSpinsPerMachine; ++spin) {
                changeBetAndLines(spin);
                spins.push_back(playSpin(machine, spin));
            }
        }
        return session;
    }

    gx::SeededPlatform seeded{kSeed};
};

uint64_t sessionHash(const std::vector<std::vector<SpinRecord>>& session) {
    Fnv1a hash;
    for (const std::vector<SpinRecord>& spins : session) {
        for (const SpinRecord& spin : spins) hash.add(spin.hash());
    }
    return hash.value();
}

// The first spin whose hash is not the one kept, or null when every kept one matches.
const SpinRecord* firstDifference(const std::vector<std::vector<SpinRecord>>& session) {
    for (size_t m = 0; m < session.size(); ++m) {
        for (size_t s = 0; s < session[m].size(); ++s) {
            const bool kept = m < kSpinHashes.size() && s < kSpinHashes[m].size();
            if (!kept || kSpinHashes[m][s] != static_cast<uint32_t>(session[m][s].hash())) return &session[m][s];
        }
    }
    return nullptr;
}

// The constants to keep for this session, as the test writes them.
std::string constantsFor(const std::vector<std::vector<SpinRecord>>& session) {
    std::string text;
    char line[64];
    std::snprintf(line, sizeof line, "constexpr uint64_t kSessionHash = 0x%016" PRIx64 ";\n", sessionHash(session));
    text += line;
    text += "const std::vector<std::vector<uint32_t>> kSpinHashes = {\n";
    for (const std::vector<SpinRecord>& spins : session) {
        text += "    {";
        for (size_t s = 0; s < spins.size(); ++s) {
            std::snprintf(line, sizeof line, "%s0x%08" PRIx32 ",", s % 8 == 0 ? "\n        " : " ",
                          static_cast<uint32_t>(spins[s].hash()));
            text += line;
        }
        text += "\n    },\n";
    }
    return text + "};\n";
}

TEST_F(DeterminismGate, ASeededSessionPlaysAsRecorded) {
    const std::vector<std::vector<SpinRecord>> session = playSession();
    const uint64_t hash = sessionHash(session);
    if (hash == kSessionHash) return;
    const SpinRecord* first = firstDifference(session);
    ADD_FAILURE() << "The seeded session's results changed.\n"
                  << (first ? "First difference: " + first->describe()
                            : std::string("Every spin hash matches: the session hash above them was not updated."))
                  << "\nIf the change is meant, keep these in the test, in the same commit, and say why:\n"
                  << constantsFor(session);
}

}  // namespace
}  // namespace machine_test
