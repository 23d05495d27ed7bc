// A program that embeds no resources (the control program) still links and finds nothing.
#include "platform/resources.h"

#include <gtest/gtest.h>

TEST(ResourcesAbsent, ProgramWithoutAssetsFindsNothing) {
    EXPECT_TRUE(platform::findResource("WAVE", "57.WAV").empty());
    EXPECT_TRUE(platform::findResource("TEXTURA", "COPYRIGHT").empty());
}
