// Runs a fuzz target once on every file it is given, without libFuzzer: the seeds of
// fuzz/corpus/<target>/ as an ordinary test of the normal build. Arguments are files or
// folders (every file in a folder, in name order). A failed check aborts; the name of the
// input that was running is printed first.

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being run, for the signal handler (a fixed buffer: no allocation there).
char g_current[4096];

void ReportCurrentInput(int signal)
{
    static const char kPrefix[] = "seed replay: stopped on input ";
    [[maybe_unused]] ssize_t ignored = write(STDERR_FILENO, kPrefix, sizeof kPrefix - 1);
    ignored = write(STDERR_FILENO, g_current, std::strlen(g_current));
    ignored = write(STDERR_FILENO, "\n", 1);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg(argv[i]);
        std::error_code error;
        if (std::filesystem::is_directory(arg, error)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(arg, error)) {
                if (entry.is_regular_file()) files.push_back(entry.path());
            }
            std::sort(files.begin(), files.end());
            inputs.insert(inputs.end(), files.begin(), files.end());
        } else if (std::filesystem::is_regular_file(arg, error)) {
            inputs.push_back(arg);
        } else {
            std::fprintf(stderr, "seed replay: no such file or folder: %s\n", argv[i]);
            return 2;
        }
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "seed replay: no inputs\n");
        return 2;
    }

    std::signal(SIGABRT, ReportCurrentInput);
    std::signal(SIGSEGV, ReportCurrentInput);
    std::signal(SIGBUS, ReportCurrentInput);
    std::vector<std::uint8_t> bytes;
    for (const std::filesystem::path& input : inputs) {
        const std::string name = input.string();
        std::snprintf(g_current, sizeof g_current, "%s", name.c_str());
        if (!ReadFile(input, bytes)) {
            std::fprintf(stderr, "seed replay: cannot read %s\n", name.c_str());
            return 2;
        }
        // A buffer of exactly the input's size, as libFuzzer gives, so that the sanitized
        // build sees a read past its end.
        const auto exact = std::make_unique<std::uint8_t[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), exact.get());
        LLVMFuzzerTestOneInput(exact.get(), bytes.size());
    }
    std::printf("seed replay: %zu inputs passed\n", inputs.size());
    return 0;
}
