#pragma once
// Runs a piece of a test in a forked child process, for what must not happen in the test's own
// process (a second holder of a lock, an unprivileged user, a resource limit).
//     std::string failures = testing_support::RunInChild([&] { ...; return std::string(); });
//     EXPECT_EQ(failures, "");
#include <functional>
#include <string>

namespace testing_support {

// Runs `body` in a child and returns the text it returned (by convention: its failures, empty
// when all went well), or a line telling how the child died. With `unprivileged`, a child that
// runs as root first becomes the user "nobody" (65534), so file permissions bind it as they bind
// a player; a child of an ordinary user stays that user.
std::string RunInChild(const std::function<std::string()>& body, bool unprivileged = false);

// The user id the child of RunInChild(..., true) runs as.
unsigned UnprivilegedUid();

}  // namespace testing_support
