// tosspan-sim type: the typing steps of a text, through the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Feeds short texts to the built program's type command and checks the typing steps it prints, one
// JSON object a line. Type builds a shell pipeline, so a text can come as an argument or on
// standard input, and returns the exit status with the parsed lines. The cases compare whole
// steps, markup conversion and refusals.
const std::string kSim = std::string(TOSSPAN_APP_DIR) + "/tosspan-sim/tosspan-sim";

struct Result {
    int status = -1;
    std::vector<nlohmann::json> lines;
};

// Runs "tosspan-sim type" with `args` (shell words), `input` on its standard input.
Result Type(const std::string& args, const std::string& input = "") {
    Result r;
    // printf '%s' passes backslashes on untouched. The input sits in single quotes and must
    // contain none, while args is left for the shell to split.
    std::string command = "printf '%s' '" + input + "' | " + kSim + " type " + args +
                          " --assets " TOSSPAN_BUILD_ASSET_DIR " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::string out;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // A pipeline's status is that of its last command, here the program and not printf.
    r.status = WEXITSTATUS(pclose(pipe));
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) r.lines.push_back(nlohmann::json::parse(line));
    return r;
}

TEST(TypeCommand, PrintsEveryStepWithItsVolumeWaitAndPage) {
    // The single quotes keep the shell from replacing $$ with its process id.
    Result r = Type("'a b.$$$$Yo'");
    ASSERT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 6u);
    // Text not yet typed stays in the string under a fully transparent colour. The four $ make no
    // step of their own: "a b." gives four steps, "Yo" two on page 2.
    const nlohmann::json expected[] = {
        {{"text", "a<color=#00000000> b.</color>"}, {"volume", 1.0}, {"wait", 0.02}, {"page", 1}},
        {{"text", "a <color=#00000000>b.</color>"}, {"volume", 0.0}, {"wait", 0.03}, {"page", 1}},
        {{"text", "a b<color=#00000000>.</color>"}, {"volume", 1.0}, {"wait", 0.02}, {"page", 1}},
        {{"text", "a b.<color=#00000000></color>"}, {"volume", 1.0}, {"wait", 0.1}, {"page", 1}},
        {{"text", "Y<color=#00000000>o</color>"}, {"volume", 1.0}, {"wait", 0.02}, {"page", 2}},
        {{"text", "Yo<color=#00000000></color>"}, {"volume", 1.0}, {"wait", 0.02}, {"page", 2}},
    };
    for (size_t i = 0; i < r.lines.size(); ++i) EXPECT_EQ(r.lines[i], expected[i]) << i;
}

TEST(TypeCommand, WithTheLibraryConvertsTheMarkupFirstAndReadsStandardInput) {
    Result r = Type("- --sl", "R[hot]\\n!");
    ASSERT_EQ(r.status, 0);
    // Five steps: h, o, t, the line break and "!".
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_EQ(r.lines[0]["text"], "<color=#ff1428>h</color><color=#00000000>ot\n!</color>");
    EXPECT_EQ(r.lines[3]["text"], "<color=#ff1428>hot</color>\n<color=#00000000>!</color>");
    // The same text without --sl is typed as written.
    Result plain = Type("'R[hot]'");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.lines[0]["text"], "R<color=#00000000>[hot]</color>");
}

TEST(TypeCommand, RefusesBadUsageAndTextsThatDoNotConvert) {
    EXPECT_EQ(Type("").status, 2);
    EXPECT_EQ(Type("hi --lang fr").status, 2);
    // Unquoted, so the program receives two words.
    EXPECT_EQ(Type("hi there").status, 2);
    EXPECT_EQ(Type("'[>NoSuchSnippet]' --sl").status, 1);
}

}  // namespace
