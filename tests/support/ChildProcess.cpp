/*
 * Forks, runs the given function in the child and carries its text back to the parent through a
 * pipe. The parent reads to the end, collects the child and adds a line if it died of a signal or
 * exited with an error.
 */
#include "support/ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace testing_support {

namespace {
constexpr unsigned kNobody = 65534;
}

unsigned UnprivilegedUid() { return ::geteuid() == 0 ? kNobody : ::geteuid(); }

std::string RunInChild(const std::function<std::string()>& body, bool unprivileged) {
    int channel[2];
    if (::pipe(channel) != 0) return std::string("pipe: ") + std::strerror(errno);
    pid_t child = ::fork();
    if (child < 0) return std::string("fork: ") + std::strerror(errno);
    if (child == 0) {
        ::close(channel[0]);
        std::string result;
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups.
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            result = std::string("cannot drop root: ") + std::strerror(errno);
        else
            result = body();
        size_t written = 0;
        while (written < result.size()) {
            // A pipe may take only part of the text at once, so the rest is sent in further
            // rounds.
            ssize_t n = ::write(channel[1], result.data() + written, result.size() - written);
            if (n <= 0) break;
            written += size_t(n);
        }
        ::_exit(0);  // no test teardown, no leak report of the copied process
    }
    ::close(channel[1]);
    std::string report;
    char buffer[4096];
    // Reads until the pipe closes before waiting for the child. Waiting first would hang on a long
    // text, with the child blocked on a full pipe.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, size_t(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) report += "the child died of signal " + std::to_string(WTERMSIG(status));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += "the child exited with " + std::to_string(WEXITSTATUS(status));
    return report;
}

}  // namespace testing_support
