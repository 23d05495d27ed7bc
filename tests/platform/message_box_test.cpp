// The message layer: captured in tests, written to standard error when no one can see a box,
// and never waiting for a click on a display without a person.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "puntal/platform/message_box.h"
#include "tests/support/xvfb.h"

namespace {

class MessageBox : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("PUNTAL_NO_MESSAGE_BOX");
    }
    void TearDown() override { messagebox::setMessageCapture({}); }

    static std::string shown(const char* caption, const char* text) {
        testing::internal::CaptureStderr();
        messagebox::showMessage(caption, text);
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(MessageBox, CaptureTakesEveryMessageAndShowsNothing) {
    std::vector<std::string> captured;
    messagebox::setMessageCapture([&](const char* caption, const char* text) {
        captured.push_back(std::string(caption) + "|" + text);
    });
    EXPECT_EQ(shown("Error", "Unknown DIB file format."), "");
    messagebox::setMessageCapture({});
    EXPECT_EQ(captured, std::vector<std::string>{"Error|Unknown DIB file format."});
    EXPECT_EQ(shown("Error", "back to normal"), "Error: back to normal\n");
}

TEST_F(MessageBox, WithoutDisplayGoesToStandardError) {
    EXPECT_EQ(shown("Error", "Failed to open DIB file COPYRIGHT.\n"),
              "Error: Failed to open DIB file COPYRIGHT.\n");
    EXPECT_EQ(shown("Aviso", ""), "Aviso: \n");
}

TEST_F(MessageBox, DisplayThatCannotShowOneGoesToStandardError) {
    setenv("DISPLAY", ":9999", 1);
    EXPECT_EQ(shown("Error", "Image file conversion error."), "Error: Image file conversion error.\n");
}

// On a live display a real box would wait for a click; told that no one is there, it does not.
TEST_F(MessageBox, ToldNoOneIsThereItNeverWaits) {
    const std::string display = testsupport::xvfbDisplay();
    ASSERT_FALSE(display.empty()) << "the test set-up starts a virtual display for this test";
    setenv("DISPLAY", display.c_str(), 1);
    setenv("PUNTAL_NO_MESSAGE_BOX", "1", 1);
    EXPECT_EQ(shown("Error", "Out of memory."), "Error: Out of memory.\n");
}

}  // namespace
