// The built program started with CreateProcess, its standard streams the handles a test
// asks for: a file, real pipes, none at all.
#include <windows.h>

#include <stdexcept>
#include <string>
#include <thread>

#include "run_program.h"

namespace ts::test {

namespace {

// Handles the child inherits.
SECURITY_ATTRIBUTES inherited() {
    SECURITY_ATTRIBUTES a{};
    a.nLength = sizeof a;
    a.bInheritHandle = TRUE;
    return a;
}

// Closed when the test is done with it, whatever happens on the way.
struct Handle {
    HANDLE h = nullptr;
    Handle() = default;
    explicit Handle(HANDLE handle) : h(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { close(); }
    void close() {
        if (h != nullptr) CloseHandle(h);
        h = nullptr;
    }
};

std::string readToEnd(HANDLE h) {
    std::string text;
    char buf[65536];
    DWORD n = 0;
    while (ReadFile(h, buf, sizeof buf, &n, nullptr) != 0 && n > 0) text.append(buf, n);
    return text;
}

// A file holding `input`, removed once its last handle is closed.
HANDLE inputFile(std::string_view input) {
    char folder[MAX_PATH], path[MAX_PATH];
    if (GetTempPathA(MAX_PATH, folder) == 0 || GetTempFileNameA(folder, "ts", 0, path) == 0)
        throw std::runtime_error("cannot name the input file");
    SECURITY_ATTRIBUTES a = inherited();
    HANDLE h = CreateFileA(path,
                           GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_DELETE,
                           &a,
                           CREATE_ALWAYS,
                           FILE_FLAG_DELETE_ON_CLOSE,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make the input file");
    DWORD written = 0;
    if (!input.empty() &&
        (WriteFile(h, input.data(), static_cast<DWORD>(input.size()), &written, nullptr) == 0 ||
         written != input.size()))
        throw std::runtime_error("cannot write the input");
    SetFilePointer(h, 0, nullptr, FILE_BEGIN);
    return h;
}

// A pipe whose reading end stays with the test.
void pipeToTest(Handle& reader, Handle& writer) {
    SECURITY_ATTRIBUTES a = inherited();
    HANDLE r = nullptr, w = nullptr;
    // A small pipe fills after a few answers.
    if (CreatePipe(&r, &w, &a, 4096) == 0) throw std::runtime_error("CreatePipe failed");
    SetHandleInformation(r, HANDLE_FLAG_INHERIT, 0);
    reader.h = r;
    writer.h = w;
}

HANDLE openShared(const char* path, DWORD access, DWORD flags) {
    SECURITY_ATTRIBUTES a = inherited();
    return CreateFileA(
        path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &a, OPEN_EXISTING, flags, nullptr);
}

// Wine's drive for the whole file tree; a Windows system has no such device.
constexpr const char* kFullDevice = "Z:\\dev\\full";

}  // namespace

bool haveFullDevice() {
    Handle full(openShared(kFullDevice, GENERIC_WRITE, 0));
    return full.h != nullptr;
}

ProcessRun runProgram(std::string_view input, Stdin in, Stdout where) {
    Handle stdinHandle;
    if (in == Stdin::kFile) stdinHandle.h = inputFile(input);
    if (in == Stdin::kDirectory)
        stdinHandle.h = openShared("C:\\", GENERIC_READ, FILE_FLAG_BACKUP_SEMANTICS);
    if (in == Stdin::kWriteOnly) stdinHandle.h = openShared("NUL", GENERIC_WRITE, 0);
    Handle outReader, outWriter, errReader, errWriter;
    pipeToTest(outReader, outWriter);
    pipeToTest(errReader, errWriter);
    if (where == Stdout::kReaderGone) outReader.close();
    Handle full;
    if (where == Stdout::kFull) full.h = openShared(kFullDevice, GENERIC_WRITE, 0);

    STARTUPINFOA start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = stdinHandle.h;
    start.hStdOutput = where == Stdout::kClosed ? nullptr
                       : where == Stdout::kFull ? full.h
                                                : outWriter.h;
    start.hStdError = errWriter.h;
    std::string command = std::string("\"") + THOUGHTSMITH_EXE + "\"";
    PROCESS_INFORMATION child{};
    if (CreateProcessA(
            nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &start, &child) ==
        0)
        throw std::runtime_error("cannot start " + command);
    Handle process(child.hProcess);
    Handle thread(child.hThread);
    // Only the child holds the writing ends now, so the reads end when it does.
    outWriter.close();
    errWriter.close();
    stdinHandle.close();
    full.close();

    ProcessRun run;
    // Both pipes at once, so that neither fills while the other is read.
    std::thread errors([&] { run.errors = readToEnd(errReader.h); });
    if (where == Stdout::kPipe) run.output = readToEnd(outReader.h);
    outReader.close();
    errors.join();
    WaitForSingleObject(process.h, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.h, &status);
    run.status = static_cast<int>(status);
    return run;
}

}  // namespace ts::test
