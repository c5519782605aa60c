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

constexpr uint64_t kSessionHash = 0x0d79d623283e017c;
const std::vector<std::vector<uint32_t>> kSpinHashes = {
    {
        0x63fab2ff, 0xcbffc561, 0x8660d03a, 0xc2b2be7b, 0x3ca3e7f0, 0x731cfb50, 0x44d82d9b, 0x22efaf02,
        0x81f0af40, 0xdbc43d44, 0x07da6420, 0xb783f294, 0x8ef751c4, 0x2a535695, 0x6ce35725, 0x7f7bace4,
        0x9f01b2dd, 0x84c79ff2, 0xf08646c9, 0x194b9714, 0x494e32ba, 0xd4481e8e, 0x1f2f64c3, 0x8de3d8ba,
        0x54ae724a, 0x707a2761, 0xd2939141, 0x63ab605e, 0x61414af6, 0x106606a2, 0x60f6c6a1, 0xe3d23a45,
        0x64bb1f20, 0x705dba6d, 0x02bb5139, 0x77ffc0f4, 0x652bf090, 0x1feb66a2, 0xc62bfb10, 0xbe556c48,
    },
    {
        0xd3bccffa, 0xc833fefc, 0xc96dd0bf, 0x4d0831dc, 0x9b2b1157, 0x986e196c, 0x7d2ba2c7, 0xe8ba986f,
        0x214c195c, 0xcdc853ef, 0x3f1d7435, 0x5d269ca4, 0x2b6e3f75, 0x95fb34c0, 0xc0ec5f78, 0xe6fee613,
        0x25156b6b, 0xef11b49e, 0xe7de8ae9, 0xc136b435, 0x239697f4, 0x4a17410b, 0xdc7ffb68, 0x92fd5953,
        0xac5cab34, 0x2d92cfa8, 0xa3fdc632, 0x86b96ee6, 0x8d828618, 0xa59bf000, 0xf404afe7, 0xd78764d3,
        0x1366e5ae, 0x0a727ab6, 0x8f2907ba, 0x9759e354, 0xa7b5cd5c, 0xc6a08a26, 0x30c92b1c, 0xdaafc003,
    },
    {
        0x277d5ffa, 0x78c6d1d6, 0x4a1a8c55, 0xa2fc4896, 0xcbf9f940, 0x87f6526a, 0x6b20c459, 0x1e881a6a,
        0x82ca3d67, 0x3c7a5cb8, 0x28ba3d3c, 0x2efbf5d1, 0x565d5f99, 0x79bb1784, 0xf7d4d02c, 0x5acf2a53,
        0x7b613b87, 0x07fc733b, 0x8ef0246b, 0x73d32073, 0x9c4252c8, 0xf7d65376, 0xedc7027c, 0xa2ac8466,
        0x2bb9bdab, 0x5d8b56ae, 0x76a8b6eb, 0x8ba9955a, 0xe37ad522, 0x99b6d2e3, 0x3cf1ec71, 0x1882ae92,
        0xacd09522, 0x3e114690, 0x3f0b3922, 0xbdd30d1b, 0x585cab77, 0x66c4fe8d, 0x2c55566c, 0x4cf554b4,
    },
    {
        0x401bbf06, 0x12445d80, 0xa34414c4, 0x52298604, 0x49496b79, 0xa3697570, 0x8dd467f2, 0xd9ab13a3,
        0x77b798bc, 0xe5e4a0aa, 0x6f2977e7, 0x4a72069c, 0xd314d9c4, 0x4ea59e6c, 0x11bb96dd, 0x1b9a4bf7,
        0xb17fb20b, 0x34e9d428, 0x2ad51413, 0x7938dd82, 0x92e1bdb4, 0x446cfebd, 0x374ac7c4, 0xdd461794,
        0x10626857, 0x2bb88c9a, 0x0bb29f19, 0xc2c12077, 0x12279992, 0xde7723a6, 0xf09dad39, 0x1e2e6821,
        0x3e361e2b, 0x77760d13, 0x6819e951, 0x4cf69cba, 0x0e1fdc8f, 0x00f71395, 0x3ed31bef, 0x04602621,
    },
    {
        0xdcd15a5e, 0xabba62c3, 0xd84cf5d5, 0x017afcc8, 0x106378a7, 0xfb212efc, 0x752aee4f, 0xce9e4fd4,
        0xff13b10e, 0xca72e40f, 0x0fe436ce, 0xc0af0483, 0x3493bda9, 0x1d103eab, 0xfc6ee81a, 0x84b78f2b,
        0x503f80fd, 0x01fba58c, 0xbe097242, 0x8d8493bc, 0xa5e51988, 0x282a0e44, 0xeb9f7e52, 0x10ccd470,
        0x274596ff, 0x348c00d6, 0x2ada1e06, 0x94afd4e1, 0xf18857b6, 0x6c581c5c, 0x160ea24b, 0xb099e006,
        0xeb44ba01, 0x217e1baf, 0x1718b249, 0x5f5cdbca, 0xd60ff2b7, 0xa918a627, 0x3f40fb65, 0x082175f3,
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
// Seeding rand48 from the clock (the bonus games do when a machine builds) seeds it from the session's seed
// instead, so that results do not depend on how long the play before took.
class TwoSeeds : public gx::Platform {
public:
    TwoSeeds(uint64_t seed, uint64_t cosmeticSeed) : outcome_(seed), cosmetic_(cosmeticSeed) {}

    std::time_t time() override { return outcome_.time(); }
    uint32_t arc4random() override { return outcome_.arc4random(); }
    uint32_t arc4randomCosmetic() override { return cosmetic_.arc4randomCosmetic(); }
    void srand48(long) override { outcome_.srand48(static_cast<long>(kSeed)); }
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
