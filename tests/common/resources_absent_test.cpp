// A program that embeds no resources (the control program) still links and finds nothing.
#include "common/resources.h"

#include <gtest/gtest.h>

TEST(ResourcesAbsent, ProgramWithoutAssetsFindsNothing) {
    EXPECT_TRUE(common::findResource("WAVE", "57.WAV").empty());
    EXPECT_TRUE(common::findResource("TEXTURA", "COPYRIGHT").empty());
}
