/*
 * Stands in for the Java side by appending each call to one ordered list as text, which tests read
 * by position or by exact text.
 */
#include "support/RecordingJavaListener.h"

#include <algorithm>

namespace shell::test {

bool RecordingJavaListener::getInternetConnect() {
    record("getInternetConnect");
    // Read after record(), so an onCall handler can still change this very answer.
    return network;
}

void RecordingJavaListener::downloadAtlas(int machine, int position) {
    record("downloadAtlas(" + std::to_string(machine) + ", " + std::to_string(position) + ")");
}

bool RecordingJavaListener::inizializeVK() {
    record("inizializeVK");
    return socialLoggedIn;
}

std::vector<std::string> RecordingJavaListener::since(size_t from) const {
    // A start at or past the end gives an empty list.
    return from < calls.size() ? std::vector<std::string>(calls.begin() + static_cast<long>(from), calls.end())
                               : std::vector<std::string>{};
}

int RecordingJavaListener::count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void RecordingJavaListener::record(std::string call) {
    calls.push_back(call);
    if (onCall) onCall(call);
}

}  // namespace shell::test
