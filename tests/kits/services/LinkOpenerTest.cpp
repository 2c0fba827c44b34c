/*
 * Checks which links LinkOpener accepts and where it sends them, with a recording launcher in
 * place so that no browser starts. Open first tests the link, then passes it to the opener if one
 * is set, else to the launcher, and warns when the link is refused or the attempt fails. Launcher
 * and opener are static state, so they have to be put back after use.
 */
#include "kits/services/LinkOpener.h"

#include "tests/support/WorldTest.h"

namespace {

class LinkOpenerTest : public test::LoggedTest {
 protected:
  void SetUp() override {
    kit::LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
  }
  void TearDown() override {
    // The launcher captured this fixture, so it must not outlive it.
    kit::LinkOpener::SetLauncher({});
    test::LoggedTest::TearDown();
  }
  std::vector<std::vector<std::string>> launched;
};

TEST_F(LinkOpenerTest, OpensAbsoluteWebLinksAsOneArgument) {
  // Ampersand, query and fragment must reach xdg-open untouched, within a single argument.
  for (const char* url : {"https://example.org/privacy?x=1&y=2", "http://example.org", "https://a.b:8080/p#f"}) {
    launched.clear();
    EXPECT_TRUE(kit::LinkOpener::Open(url)) << url;
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
  }
}

TEST_F(LinkOpenerTest, RefusesEverythingElseWithAWarning) {
  // Among them: other or missing schemes, an empty host, a blank or line break inside, and text
  // before the scheme.
  const char* refused[] = {
      "",  "example.org", "ftp://example.org", "file:///etc/passwd", "javascript:alert(1)",
      "https://", "https:///path", "https://exa mple.org", "https://example.org/\n--x", "HTTPS//x",
      "-https://example.org", "http://:80/"};
  for (const char* url : refused) {
    test::TestLog::Clear();
    EXPECT_FALSE(kit::LinkOpener::Open(url)) << url;
    EXPECT_EQ(test::TestLog::CountPrefix(eng::LogLevel::Warning, "LinkOpener::Open: refused"), 1) << url;
  }
  EXPECT_TRUE(launched.empty());
}

TEST_F(LinkOpenerTest, ALauncherThatFailsIsReported) {
  kit::LinkOpener::SetLauncher([](const std::vector<std::string>&) { return false; });
  EXPECT_FALSE(kit::LinkOpener::Open("https://example.org"));
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning,
                                 "LinkOpener::Open: could not start xdg-open for https://example.org"));
}

TEST_F(LinkOpenerTest, AnOpenerSetTakesTheAcceptedLinksInsteadOfTheLauncher) {
  std::vector<std::string> opened;
  bool answer = true;
  kit::LinkOpener::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return answer;
  });
  EXPECT_TRUE(kit::LinkOpener::Open("https://example.org/terms"));
  EXPECT_FALSE(kit::LinkOpener::Open("javascript:alert(1)"));
  // Captured by reference, so the opener now reports failure.
  answer = false;
  EXPECT_FALSE(kit::LinkOpener::Open("https://example.org/busy"));
  // Cleared before the locals it refers to go out of scope; the launcher is used again from here.
  kit::LinkOpener::SetOpener({});
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/terms", "https://example.org/busy"}));
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(test::TestLog::Has(eng::LogLevel::Warning, "LinkOpener::Open: could not open https://example.org/busy"));
  EXPECT_TRUE(kit::LinkOpener::Open("https://example.org/again"));
  EXPECT_EQ(launched.size(), 1u) << "the desktop's launcher is back";
}

}  // namespace
