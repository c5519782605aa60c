#include "engine/SecureRandom.h"

#include <pthread.h>
#include <sys/random.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "engine/ChaChaStream.h"

namespace gx {
namespace {

// Draws between two keyings from the kernel: 4 MiB.
constexpr uint64_t kDrawsPerKey = uint64_t{1} << 20;

// Grows in every child process at its fork; a stream keyed under another count was its parent's.
std::atomic<uint64_t> forkCount{0};

void countFork() { forkCount.fetch_add(1, std::memory_order_relaxed); }

void watchForks() {
    static std::once_flag once;
    std::call_once(once, [] { pthread_atfork(nullptr, nullptr, countFork); });
}

// Without the kernel's randomness every later draw would be guessable: the process ends instead.
void kernelRandom(void* out, size_t size) {
    auto* bytes = static_cast<unsigned char*>(out);
    while (size > 0) {
        const ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            std::fprintf(stderr, "SecureRandom: the kernel gives no random bytes (%s)\n", std::strerror(errno));
            std::abort();
        }
        bytes += got;
        size -= static_cast<size_t>(got);
    }
}

struct ThreadStream {
    ChaChaStream stream;
    // 0 until the first keying.
    uint64_t drawsLeft = 0;
    uint64_t keyedAtFork = 0;
};

thread_local ThreadStream threadStream;

void keyFromKernel(ThreadStream& local) {
    watchForks();
    std::array<uint32_t, ChaChaStream::kKeyWords> material;
    kernelRandom(material.data(), sizeof material);
    local.stream.rekey(material);
    explicit_bzero(material.data(), sizeof material);
    local.drawsLeft = kDrawsPerKey;
    local.keyedAtFork = forkCount.load(std::memory_order_relaxed);
}

}  // namespace

uint32_t SecureRandom::next() {
    ThreadStream& local = threadStream;
    if (local.drawsLeft == 0 || local.keyedAtFork != forkCount.load(std::memory_order_relaxed)) {
        keyFromKernel(local);
    }
    --local.drawsLeft;
    return local.stream.next();
}

}  // namespace gx
