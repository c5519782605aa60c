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

constexpr uint64_t kSessionHash = 0x5ffbd85fa5be9b49;
const std::vector<std::vector<uint32_t>> kSpinHashes = {
    {
        0x63fab2ff, 0xcbffc561, 0x8660d03a, 0xc2b2be7b, 0x3ca3e7f0, 0x731cfb50, 0x44d82d9b, 0x22efaf02,
        0x81f0af40, 0xdbc43d44, 0x07da6420, 0xb783f294, 0x8ef751c4, 0xb9fe48ae, 0x4f0e7b90, 0xbd3609f9,
        0x6c8ff8ae, 0xf356e9c0, 0x5fa49a3f, 0x74c88138, 0xaef067b4, 0x45957532, 0x1ec4240b, 0x734ebfa9,
        0xa14196d5, 0x977b0c34, 0xd115cf89, 0x2ca5c338, 0x196fde45, 0xfa99107b, 0x928eabfd, 0x8a2febe9,
        0xde9e33a3, 0xc2de29e7, 0x4585e475, 0xc97a9a78, 0x54d61a70, 0xebb6f052, 0x8c280258, 0x16f793e5,
    },
    {
        0xcd7accf4, 0x9644840f, 0xc5857640, 0x981e36ef, 0x4ab07cc4, 0x4faa9798, 0xa0124f1d, 0x28036ef4,
        0xc1b964ae, 0x79c91601, 0x00ef2202, 0x9088c763, 0x15f20df9, 0xfcf48195, 0x35517c71, 0x53c79047,
        0x5c076f22, 0x660cfd44, 0xee4c08f7, 0xc7a70b88, 0x04eec1af, 0xff9afd0d, 0xc8aee9df, 0x3766b634,
        0xb196d3b2, 0x2f9e9d66, 0xdb450b56, 0xc51a4274, 0x1268a546, 0xc270fce1, 0xdcd0a9f3, 0x01077328,
        0xbe174944, 0xf71db95c, 0x10f13cd9, 0x3ee55a61, 0xd61735c8, 0x2ceda168, 0xa48ac0c0, 0x055c9ad5,
    },
    {
        0xe92db6cd, 0x2e69b79d, 0x0f20b0ce, 0xa25a8270, 0xffa4f2db, 0x552182dc, 0x8becbff3, 0xed52bf36,
        0x571441b0, 0x90735264, 0xa85b9464, 0x3861ff0e, 0x8cd0c482, 0x0531b6b3, 0xca7dba85, 0x3b62b53e,
        0xcaa16de0, 0x2e77c75f, 0x438b269d, 0xb7008f2f, 0x8e383951, 0x2da3f729, 0xf4a479f3, 0xe46e09d2,
        0xd96c9e81, 0xc9040f28, 0x81a19e54, 0x8a176e2f, 0x89a2b9be, 0x90f23af0, 0xf0621a50, 0xe290e10e,
        0x01d0f7d1, 0xe3735de4, 0x787c5982, 0xeb247cbb, 0x48e9293d, 0x9f304c9b, 0x5f2d2448, 0xd2d0bb16,
    },
    {
        0x0d8b2c11, 0x95f85b71, 0x0096eb0a, 0x506ed109, 0x3a9e1e5e, 0x738c8f00, 0xfdabd4dc, 0xb5692b3b,
        0x1dffa8ea, 0x35a2647f, 0xcdff0cbc, 0x1ef5871b, 0x199c068f, 0xd2dfdac4, 0x4729efcb, 0xb43fe7b9,
        0x4d4d2818, 0x4f3aac85, 0x31d325c4, 0x51acf139, 0x3fa4d0af, 0x3a9c38b2, 0xdb7bbea4, 0x5e7070a0,
        0xbbd1d250, 0x6eca8fba, 0x322394f3, 0x91446dd0, 0xfcfdb06b, 0x446fe96f, 0xad9f5ee2, 0x5ac6faf1,
        0xd46464f9, 0xa9ab5ca8, 0x5b9cf3d5, 0x7223b746, 0xf31a132b, 0x76182c8c, 0x04d6c586, 0xdc80b4ee,
    },
    {
        0x850b22e6, 0x23517dc5, 0x6f7e12d2, 0xf6302dcf, 0xe093cafd, 0xf92de67e, 0x05ec1d55, 0xf676a4b2,
        0x0de1345c, 0x08ee3be1, 0xbdce6965, 0x2a99b8b1, 0xe82f58fc, 0x64fbd490, 0x4c0a2665, 0xf624724d,
        0x7607be2e, 0xa2bb8b44, 0x78d801a0, 0xb5574f61, 0x0d3ed987, 0xdca90224, 0x9a850610, 0x9c43409e,
        0xb3bf4eb1, 0xc4bfd5a1, 0xe1d8ffd8, 0x0de8ee8b, 0x920f700a, 0x714b967d, 0xba496504, 0xf3e56950,
        0x21dffc90, 0x3d447b62, 0x21321fe9, 0x0e4e0ce2, 0x4706fcdf, 0x5bb3a7f1, 0x7cce895a, 0x8b01e6c1,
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
