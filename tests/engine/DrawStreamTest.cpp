/*
 * Checks random numbers at several layers, from single ChaCha20 blocks through a keyed word stream
 * to the per-thread SecureRandom and the seeded platform. The cipher is held to fixed test
 * vectors, while the layers above are held to relations: equal keys or seeds must give equal
 * sequences, and other keys, threads, processes or seeds must give different ones. The draw
 * helpers collect words in call order so that whole sequences can be compared. The last tests hold
 * the platform's lrand48 to the C library's and its clock to the Director's simulated time.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/ChaCha20.h"
#include "engine/ChaChaStream.h"
#include "engine/Director.h"
#include "engine/SecureRandom.h"
#include "engine/SeededPlatform.h"

namespace gx::test {
namespace {

std::vector<uint8_t> bytesOf(const std::string& hex) {
    std::vector<uint8_t> bytes;
    // Takes two digits per byte, so "4a" gives 74. The bound i + 1 leaves out an unpaired last
    // digit, and stoul throws if a pair does not start with a hex digit.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Little-endian words of the bytes a hex text spells.
template <size_t N>
std::array<uint32_t, N> wordsOf(const std::string& hex) {
    const std::vector<uint8_t> bytes = bytesOf(hex);
    std::array<uint32_t, N> words{};
    for (size_t i = 0; i < N; ++i) {
        // The first byte lands in the lowest bits: "00010203" becomes 0x03020100. The words must
        // start at zero because the bytes are ORed in, and at() throws if the text spells fewer
        // than 4 * N bytes.
        for (size_t b = 0; b < 4; ++b) words[i] |= static_cast<uint32_t>(bytes.at(4 * i + b)) << (8 * b);
    }
    return words;
}

// 64 digits are the 32 bytes of eight key words, and 24 digits the 12 bytes of three nonce words.
// Cases that replace some digits must keep these lengths: substr(0, 62) + "01" is 64 digits again.
const std::string kZeroKey(64, '0');
const std::string kZeroNonce(24, '0');

TEST(ChaCha20, BlocksAreThoseOfTheStandardsTestVectors) {
    struct Case {
        const char* what;
        std::string key;
        uint32_t counter;
        std::string nonce;
        std::string block;
    };
    const Case cases[] = {
        {"the block function's worked example", "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", 1,
         "000000090000004a00000000",
         "10f1e7e4d13b5915500fdd1fa32071c4c7d1f4c733c068030422aa9ac3d46c4e"
         "d2826446079faa0914c2d705d98b02a2b5129cd1de164eb9cbd083e8a2503c4e"},
        {"vector 1: all zero", kZeroKey, 0, kZeroNonce,
         "76b8e0ada0f13d90405d6ae55386bd28bdd219b8a08ded1aa836efcc8b770dc7"
         "da41597c5157488d7724e03fb8d84a376a43b8f41518a11cc387b669b2ee6586"},
        {"vector 2: counter 1", kZeroKey, 1, kZeroNonce,
         "9f07e7be5551387a98ba977c732d080dcb0f29a048e3656912c6533e32ee7aed"
         "29b721769ce64e43d57133b074d839d531ed1f28510afb45ace10a1f4b794d6f"},
        {"vector 3: key ending in 01", kZeroKey.substr(0, 62) + "01", 1, kZeroNonce,
         "3aeb5224ecf849929b9d828db1ced4dd832025e8018b8160b82284f3c949aa5a"
         "8eca00bbb4a73bdad192b5c42f73f2fd4e273644c8b36125a64addeb006c13a0"},
        {"vector 4: key 00ff..., counter 2", "00ff" + kZeroKey.substr(4), 2, kZeroNonce,
         "72d54dfbf12ec44b362692df94137f328fea8da73990265ec1bbbea1ae9af0ca"
         "13b25aa26cb4a648cb9b9d1be65b2c0924a66c54d545ec1b7374f4872e99f096"},
        {"vector 5: nonce ending in 02", kZeroKey, 0, kZeroNonce.substr(0, 22) + "02",
         "c2c64d378cd536374ae204b9ef933fcd1a8b2288b3dfa49672ab765b54ee27c7"
         "8a970e0e955c14f3a88e741b97c286f75f8fc299e8148362fa198a39531bed6d"},
    };
    for (const Case& c : cases) {
        ChaCha20::Block block{};
        // The counter is passed as a number, while key, nonce and expected block go through
        // wordsOf. An expected block starting with 10f1e7e4 is therefore compared as the word
        // 0xe4e7f110.
        ChaCha20::block(wordsOf<8>(c.key), c.counter, wordsOf<3>(c.nonce), block);
        EXPECT_EQ(block, wordsOf<16>(c.block)) << c.what;
    }
}

std::vector<uint32_t> draws(ChaChaStream& stream, size_t count) {
    std::vector<uint32_t> words(count);
    for (uint32_t& word : words) word = stream.next();
    return words;
}

TEST(ChaChaStream, OneKeyGivesOneStreamAcrossBatchesAndAnotherNonceAnother) {
    std::array<uint32_t, ChaChaStream::kKeyWords> material{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    ChaChaStream first;
    ChaChaStream second;
    first.rekey(material);
    second.rekey(material);
    // Well past a batch of 256 words, so the key taken from the keystream is used too.
    const std::vector<uint32_t> words = draws(first, 1000);
    EXPECT_EQ(words, draws(second, 1000));
    // Only the last word of the material differs now. The second stream has already given 1000
    // words, so this also rekeys a stream in the middle of its use.
    material.back() = 12;
    second.rekey(material);
    EXPECT_NE(words, draws(second, 1000));
}

// Eight draws of the calling thread's stream.
std::vector<uint32_t> secureDraws() {
    // Eight words are 256 bits, so two unrelated streams matching by chance is out of the question
    // and EXPECT_NE does not make the tests flaky.
    std::vector<uint32_t> words(8);
    for (uint32_t& word : words) word = SecureRandom::next();
    return words;
}

TEST(SecureRandom, EveryThreadDrawsFromAStreamOfItsOwn) {
    std::vector<uint32_t> other;
    // The join must come before other is read: it ends the thread's writes to the captured vector,
    // and the main thread draws only afterwards.
    std::thread([&other] { other = secureDraws(); }).join();
    EXPECT_NE(secureDraws(), other);
}

// fork copies the parent's memory, stream state included, so a child that simply went on would
// draw the same words as its parent. The child sends its eight draws through a pipe, and the
// parent then draws eight of its own to compare.
TEST(SecureRandom, AForkedChildDoesNotContinueItsParentsStream) {
    SecureRandom::next();  // the parent's stream is keyed and its batch half used before the fork
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::vector<uint32_t> words = secureDraws();
        const ssize_t written = write(pipeEnds[1], words.data(), words.size() * sizeof(uint32_t));
        // _exit ends the child without running the test framework's remaining work or the exit
        // handlers copied from the parent. A short or failed write is reported through the status.
        _exit(written == static_cast<ssize_t>(words.size() * sizeof(uint32_t)) ? 0 : 1);
    }
    // The parent must close its own write end, or the read below would wait forever if the child
    // died without writing.
    close(pipeEnds[1]);
    std::vector<uint32_t> childWords(8);
    const ssize_t got = read(pipeEnds[0], childWords.data(), childWords.size() * sizeof(uint32_t));
    close(pipeEnds[0]);
    int status = 0;
    // The child is reaped before the assertions, since a failing ASSERT returns at once and would
    // leave it unwaited for.
    waitpid(child, &status, 0);
    ASSERT_EQ(got, static_cast<ssize_t>(childWords.size() * sizeof(uint32_t)));
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(secureDraws(), childWords);
}

TEST(SeededPlatform, OneSeedPlaysOneSessionAndAnotherSeedAnother) {
    auto session = [](uint64_t seed) {
        SeededPlatform platform(seed);
        std::vector<uint64_t> answers;
        // The same rand48 seed is used in each session, so the difference between seeds 9 and 10
        // has to come from the two arc4random calls.
        platform.srand48(77);
        for (int i = 0; i < 300; ++i) {
            answers.push_back(platform.arc4random());
            answers.push_back(platform.arc4randomCosmetic());
            answers.push_back(static_cast<uint64_t>(platform.lrand48()));
        }
        return answers;
    };
    const std::vector<uint64_t> first = session(9);
    EXPECT_EQ(first, session(9));
    EXPECT_NE(first, session(10));

    SeededPlatform platform(9);
    std::vector<uint32_t> outcome(8);
    std::vector<uint32_t> cosmetic(8);
    for (size_t i = 0; i < 8; ++i) {
        outcome[i] = platform.arc4random();
        cosmetic[i] = platform.arc4randomCosmetic();
    }
    // Two streams keyed alike would give the same word in each round, and the vectors would be
    // equal.
    EXPECT_NE(outcome, cosmetic) << "the two streams are apart";
}

TEST(SeededPlatform, Rand48FollowsTheCLibrarysRule) {
    // The C rule keeps the low 32 bits of the seed, so -5 counts as 0xFFFFFFFB. The library's
    // generator is one state for the whole process, hence the reseeding for each case.
    for (long seed : {0L, 1L, 123456789L, -5L}) {
        SeededPlatform platform(1);
        platform.srand48(seed);
        ::srand48(seed);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(platform.lrand48(), ::lrand48()) << "seed " << seed << ", draw " << i;
    }
}

TEST(SeededPlatform, TheClockFollowsTheDirectorsSimulatedTime) {
    Director& director = Director::instance();
    // The Director is one shared object, so time simulated by earlier tests is cleared before the
    // platform is built, and this test's own frames are cleared at its end.
    director.reset();
    SeededPlatform platform(1, 1000);
    EXPECT_EQ(platform.time(), 1000);
    // 90 frames of 1/60 s add up to about 1.5 s, far enough from a whole second that rounding in
    // the sum cannot change the result.
    for (int frame = 0; frame < 90; ++frame) director.mainLoop(1.0 / 60.0);
    EXPECT_EQ(platform.time(), 1001) << "whole seconds of 1.5 s";
    director.reset();
}

}  // namespace
}  // namespace gx::test
