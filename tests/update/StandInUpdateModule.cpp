// A stand-in for the update module: its entry only keeps the configuration path it was given,
// for the loader's tests to read back through StandInLastConfigPath.
#include <string>

namespace {
std::string lastConfigPath;
int calls = 0;
} // namespace

extern "C" __attribute__((visibility("default"))) int
QuorvelRunUpdateCheckV1(const char* configPath) {
    lastConfigPath = configPath != nullptr ? configPath : "(null)";
    ++calls;
    return 1;
}

extern "C" __attribute__((visibility("default"))) const char* StandInLastConfigPath() {
    return lastConfigPath.c_str();
}

extern "C" __attribute__((visibility("default"))) int StandInCalls() {
    return calls;
}
