#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/SeededPlatform.h"
#include "machine/GameManager.h"
#include "machine/SlotsGame.h"
#include "rules/SaveType.h"
#include "shell/GoldManager.h"
#include "shell/ParseManager.h"
#include "shell/SM.h"
#include "support/MachineTest.h"
#include "support/TappingPlayer.h"

// A seeded session from the first launch on, played as the desktop host plays it: on one machine of each
// machine group the spin button is tapped, frames are stepped until the game waits for the player, and every
// window on the way is answered as a player who plays on answers it, so the reels, the end of each spin and
// every free-spin series play as in the game; the bet and the lines change on a fixed plan through their
// buttons. What each press led to (its saves, the windows answered, the balance) hashes to the constant
// below, and must do so again at another window height, with the reels hurried and with other cosmetic
// draws. A change that alters a game result fails here and names the first machine and press that differ;
// when the change is meant, the constant and the press hashes it prints are taken over in the same commit,
// whose message says why the results changed.
namespace machine_test {
namespace {

constexpr uint64_t kSeed = 20240609;
constexpr int kPressesPerMachine = 40;
// Plain (1), scatters off the even reels (3), scatter pays (5), wild doubling (2), free-spin tripling (7).
constexpr int kMachines[] = {1, 3, 5, 2, 7};

// How a run shows and plays the session; no game result may depend on it.
struct Variant {
    float windowHeight = 768.0f;
    // The spin button's second tap, which hurries the reels, this long after the first; 0 for none.
    double hurrySeconds = 0.0;
    uint64_t cosmeticSeed = kSeed;
};

constexpr Variant kAsRecorded{};
constexpr Variant kShownOtherwise{600.0f, 0.4, kSeed + 1};

constexpr uint64_t kSessionHash = 0x3679b5bf396e1e25;
// The low 32 bits of each press's hash, a row per machine in the order above.
const std::vector<std::vector<uint32_t>> kSpinHashes = {
    {
        0x63fab2ff, 0xcbffc561, 0x8660d03a, 0xc2b2be7b, 0x3ca3e7f0, 0x731cfb50, 0x44d82d9b, 0x22efaf02,
        0x81f0af40, 0xdbc43d44, 0x07da6420, 0xb783f294, 0x8ef751c4, 0x2a535695, 0x6ce35725, 0x7f7bace4,
        0x9f01b2dd, 0x84c79ff2, 0xf08646c9, 0x194b9714, 0x494e32ba, 0xd4481e8e, 0x1f2f64c3, 0x8de3d8ba,
        0x54ae724a, 0x707a2761, 0xd2939141, 0x63ab605e, 0x61414af6, 0x106606a2, 0x60f6c6a1, 0xe3d23a45,
        0x64bb1f20, 0x705dba6d, 0x02bb5139, 0x77ffc0f4, 0x652bf090, 0x1feb66a2, 0xc62bfb10, 0xbe556c48,
    },
    {
        0xd3bccffa, 0xc833fefc, 0xc96dd0bf, 0x4d0831dc, 0x9b2b1157, 0x986e196c, 0x7d2ba2c7, 0x3f18c2f3,
        0x5f4b1b52, 0xb4e891dd, 0x771e8e17, 0xa3a03192, 0xd97d515b, 0xfbf72b8d, 0x5e718b77, 0x906799ac,
        0x5fe5437a, 0x6edd7de5, 0xb50e62b8, 0x8d800b2c, 0x36f8d5a3, 0xc7b87711, 0x2e94abd9, 0x26cddf42,
        0x1ef75bf5, 0x188776e3, 0x83465a01, 0x9bb40a81, 0xa613b4b3, 0x92657147, 0xca1658ee, 0xa738c063,
        0xaa7a1562, 0x4e197cd8, 0xf6869a2e, 0x44c73c24, 0x221a3798, 0x93791641, 0x13ae2eb7, 0x68830e15,
    },
    {
        0x44256862, 0x923a23ec, 0x27e932cc, 0x6a4700f1, 0xc5472b21, 0x19b1bed2, 0x5a3b92f7, 0x18f49326,
        0xbf6096f9, 0x991c59e9, 0x74a3f5df, 0xbb88f9fd, 0xa054c525, 0x04dc5c41, 0x1d870ca4, 0xd3fda1ec,
        0xc9636576, 0x29fc9615, 0x79e7b9e3, 0x8baa927d, 0x5cd536ec, 0xcfd7e652, 0x10add5bc, 0xeddd238e,
        0x9d708cd1, 0x5d56c499, 0x6a44e11b, 0x39679ee4, 0x0e7b4490, 0x328d49e7, 0x2b077512, 0x63df2633,
        0x39fc7d92, 0xd3676181, 0x5f42aedf, 0xcf7d3493, 0x8932f9ef, 0xbfd93269, 0x6b701456, 0x1f68d1aa,
    },
    {
        0x3d33c834, 0xabef1f41, 0xe75c23ce, 0xf900226c, 0x420afc43, 0x5245519a, 0xb99ded8b, 0x7346dd4a,
        0xc45735b3, 0x2cd16f6f, 0x748dabcb, 0xf845cdc3, 0x2b300483, 0x5ac4b20d, 0xa15a8bc4, 0x944df276,
        0xa34e9efd, 0xde6654c5, 0x1368700e, 0x4bff4e23, 0x8e4d618a, 0xc63161c0, 0xebc2f992, 0x70f4250b,
        0xb61315e5, 0x6a76d49a, 0x2cbc40ee, 0xe588f353, 0xd5cfae05, 0x4fbfaf1f, 0xcfd3a685, 0xafe95708,
        0x7bea28ea, 0x2479d991, 0x0705690a, 0x9226d198, 0xb287808a, 0x9b7ab8d7, 0xddc0f856, 0x265961a6,
    },
    {
        0x8f0dd64a, 0xce0481a7, 0xe352e1ba, 0x6b515d0b, 0xa28b21eb, 0x97cc9ecb, 0x39b7702a, 0xdc1b2304,
        0x839a0fdc, 0x94463a6f, 0xd88ebf5a, 0x8d73e6ab, 0x23285348, 0xe85e517e, 0x573dfb61, 0x33f7c6c7,
        0x34ccce4d, 0x58b66e9a, 0xa6cb9949, 0x4cf0a69e, 0x51bd3451, 0x05bff6fd, 0xec5be6a2, 0xb236167b,
        0xf2189ee5, 0xb2686122, 0x280090eb, 0xa2c952f8, 0x97b34d68, 0xdb37237b, 0xd40d9fbc, 0x1b904bfe,
        0xd0d0adf8, 0x80b20bf9, 0x57fb08fb, 0x56798258, 0x2620d29a, 0x657becd4, 0xb9229559, 0xdf5f1fda,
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

// The outcome draws, the clock and rand48 from the session's seed; the cosmetic draws from a seed of their own.
class TwoSeeds : public gx::Platform {
public:
    TwoSeeds(uint64_t seed, uint64_t cosmeticSeed) : outcome_(seed), cosmetic_(cosmeticSeed) {}

    std::time_t time() override { return outcome_.time(); }
    uint32_t arc4random() override { return outcome_.arc4random(); }
    uint32_t arc4randomCosmetic() override { return cosmetic_.arc4randomCosmetic(); }
    void srand48(long seed) override { outcome_.srand48(seed); }
    long lrand48() override { return outcome_.lrand48(); }

private:
    gx::SeededPlatform outcome_;
    gx::SeededPlatform cosmetic_;
};

std::string gridText(const SymbolGrid& grid) {
    std::string text = "grid (bottom row first)";
    for (const auto& row : grid) {
        for (int code : row) text += " " + std::to_string(code);
        text += " |";
    }
    return text;
}

// What one press of the spin button led to, in order: each save (the free spins of a series it won among
// them), each window answered, and the balance once the game waits for the player again.
struct PressRecord {
    int machine = 0;
    int press = 0;
    std::vector<std::string> lines;

    uint64_t hash() const {
        Fnv1a hash;
        for (const std::string& line : lines) hash.add(line);
        return hash.value();
    }
    std::string describe() const {
        std::string text = "machine " + std::to_string(machine) + ", spin " + std::to_string(press) + ":";
        for (const std::string& line : lines) text += "\n    " + line;
        return text;
    }
};

using Session = std::vector<std::vector<PressRecord>>;

class DeterminismGate : public MachineTest {
protected:
    // Each test launches its variant itself.
    void SetUp() override {
        shell::test::ShellTest::SetUp();
        usePackage();
    }

    // The platform is in place before the first launch writes the first run's defaults.
    void launchAs(const Variant& variant) {
        seeds.emplace(kSeed, variant.cosmeticSeed);
        gx::setPlatform(&*seeds);
        gx::Director::instance().setView(gx::Size{1024.0f, variant.windowHeight});
        launch();
        parse->setSaveObserver(
            [this](const SaveEvent& event, const std::string& record) { noteSave(event, record); });
    }

    void noteSave(const SaveEvent& event, const std::string& record) {
        if (!player.transcript) return;
        std::string line = "save " + std::to_string(event.type) + ": stake " + std::to_string(event.stake) +
                           ", coins " + std::to_string(event.coinChange) + ", experience " +
                           std::to_string(event.expChange) + ", record \"" + record + "\"";
        if (event.type == SaveType::Spin) {
            const GameManager* spun = SM::shared()->returnGM();
            line += ", " + gridText(spun->grid) + " free spins left " + std::to_string(spun->freeSpinsLeft) +
                    (spun->freeSpinsWon ? ", free spins won" : "") + (spun->bonusWon ? ", bonus won" : "");
        }
        player.transcript->push_back(std::move(line));
    }

    // A tap on the button, and the wait until the game waits for the player again.
    bool press(const std::string& button) { return player.tapShown(button) && player.settle(); }

    // Every fourth press the next bet, every sixth four lines fewer (wrapping round to all lines).
    bool changeBetAndLines(int spin) {
        if (spin % 4 == 3 && !press("betPlus")) return false;
        for (int tap = 0; spin % 6 == 5 && tap < 4; ++tap) {
            if (!press("linesMinus")) return false;
        }
        return true;
    }

    // The spin button, hurried when the variant says so while the reels still spin, then every window on
    // the way answered.
    bool playSpin(const Variant& variant) {
        if (!player.tapShown("spin")) return false;
        if (variant.hurrySeconds > 0.0) {
            player.stepFor(variant.hurrySeconds);
            if (slots->busy && !player.tapShown("spin")) return false;
        }
        return player.settle() && player.answerAll();
    }

    std::optional<Session> playSession(const Variant& variant) {
        launchAs(variant);
        Session session;
        for (int machine : kMachines) {
            openMachine(machine);
            if (HasFatalFailure()) return std::nullopt;
            std::vector<PressRecord>& presses = session.emplace_back();
            for (int spin = 0; spin < kPressesPerMachine; ++spin) {
                PressRecord& record = presses.emplace_back(PressRecord{machine, spin, {}});
                player.transcript = &record.lines;
                const bool played = changeBetAndLines(spin) && playSpin(variant);
                record.lines.push_back("balance " + std::to_string(gold->get_gold()));
                player.transcript = nullptr;
                if (!played) {
                    ADD_FAILURE() << "machine " << machine << ", spin " << spin << ": " << player.stuck;
                    return std::nullopt;
                }
            }
        }
        return session;
    }

    std::optional<TwoSeeds> seeds;
    test_support::TappingPlayer player;
};

uint64_t sessionHash(const Session& session) {
    Fnv1a hash;
    for (const std::vector<PressRecord>& presses : session) {
        for (const PressRecord& press : presses) hash.add(press.hash());
    }
    return hash.value();
}

// The first press whose hash is not the one kept, or null when every kept one matches.
const PressRecord* firstDifference(const Session& session) {
    for (size_t m = 0; m < session.size(); ++m) {
        for (size_t s = 0; s < session[m].size(); ++s) {
            const bool kept = m < kSpinHashes.size() && s < kSpinHashes[m].size();
            if (!kept || kSpinHashes[m][s] != static_cast<uint32_t>(session[m][s].hash())) return &session[m][s];
        }
    }
    return nullptr;
}

// The constants to keep for this session, as the test writes them.
std::string constantsFor(const Session& session) {
    std::string text;
    char line[64];
    std::snprintf(line, sizeof line, "constexpr uint64_t kSessionHash = 0x%016" PRIx64 ";\n", sessionHash(session));
    text += line;
    text += "const std::vector<std::vector<uint32_t>> kSpinHashes = {\n";
    for (const std::vector<PressRecord>& presses : session) {
        text += "    {";
        for (size_t s = 0; s < presses.size(); ++s) {
            std::snprintf(line, sizeof line, "%s0x%08" PRIx32 ",", s % 8 == 0 ? "\n        " : " ",
                          static_cast<uint32_t>(presses[s].hash()));
            text += line;
        }
        text += "\n    },\n";
    }
    return text + "};\n";
}

void expectRecorded(const Session& session) {
    if (sessionHash(session) == kSessionHash) return;
    const PressRecord* first = firstDifference(session);
    ADD_FAILURE() << "The seeded session's results changed.\n"
                  << (first ? "First difference: " + first->describe()
                            : std::string("Every spin hash matches: the session hash above them was not updated."))
                  << "\nIf the change is meant, keep these in the test, in the same commit, and say why:\n"
                  << constantsFor(session);
}

TEST_F(DeterminismGate, ASeededSessionPlaysAsRecorded) {
    const std::optional<Session> session = playSession(kAsRecorded);
    if (session) expectRecorded(*session);
}

TEST_F(DeterminismGate, ResultsDoNotDependOnTheWindowHeightHurriedReelsOrCosmeticDraws) {
    const std::optional<Session> session = playSession(kShownOtherwise);
    if (session) expectRecorded(*session);
}

}  // namespace
}  // namespace machine_test
