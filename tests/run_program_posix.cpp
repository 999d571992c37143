#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "posix_fds.h"
#include "run_program.h"

namespace ts::test {

bool haveFullDevice() {
    return access("/dev/full", W_OK) == 0;
}

StartedProgram startProgram(std::string_view input, Stdin in, Stdout where,
                            bool nonBlockingOutput) {
    const int inFd = in == Stdin::kFile ? inputFile(input) : -1;
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe failed");
    // A small pipe fills after a few answers.
    fcntl(out[1], F_SETPIPE_SZ, 4096);
    if (where == Stdout::kReaderGone) close(out[0]);
    pid_t pid = fork();
    if (pid == 0) {
        close(STDIN_FILENO);
        // The lowest free descriptor is standard input's.
        if (in == Stdin::kFile) dup2(inFd, STDIN_FILENO);
        if (in == Stdin::kDirectory) open("/", O_RDONLY | O_DIRECTORY);
        if (in == Stdin::kWriteOnly) open("/dev/null", O_WRONLY);
        dup2(err[1], STDERR_FILENO);
        if (where == Stdout::kClosed) close(STDOUT_FILENO);
        if (where == Stdout::kFull) dup2(open("/dev/full", O_WRONLY), STDOUT_FILENO);
        if (where == Stdout::kPipe || where == Stdout::kReaderGone) dup2(out[1], STDOUT_FILENO);
        if (nonBlockingOutput) fcntl(STDOUT_FILENO, F_SETFL, O_NONBLOCK);
        for (int fd : {inFd, where == Stdout::kReaderGone ? -1 : out[0], out[1], err[0], err[1]})
            if (fd > STDERR_FILENO) close(fd);
        execl(THOUGHTSMITH_EXE, THOUGHTSMITH_EXE, static_cast<char*>(nullptr));
        _exit(127);
    }
    if (inFd >= 0) close(inFd);
    close(out[1]);
    close(err[1]);
    if (where != Stdout::kPipe && where != Stdout::kReaderGone) close(out[0]);
    return {pid, where == Stdout::kPipe ? out[0] : -1, err[0]};
}

int statusOf(pid_t pid) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

ProcessRun runProgram(std::string_view input, Stdin in, Stdout where) {
    const StartedProgram started = startProgram(input, in, where);
    ProcessRun run;
    // Both pipes at once, so that neither fills while the other is read.
    std::thread errors([&] { run.errors = readToEnd(started.errFd); });
    if (started.outFd >= 0) run.output = readToEnd(started.outFd);
    errors.join();
    run.status = statusOf(started.pid);
    return run;
}

}  // namespace ts::test
