// The volume steps as the ear hears them: equal steps in decibels, full at the top, off at 0.
#include <gtest/gtest.h>

#include <cmath>

#include "app/ses/ses_denetimi.h"

namespace {

TEST(SesKazanci, EachStepIsTwoToSixDecibelsTenIsFullAndZeroIsOff) {
    EXPECT_EQ(ses_kazanci(Ayarlar::EN_FAZLA), 1.0f);
    EXPECT_EQ(ses_kazanci(0), 0.0f);
    for (int adim = 1; adim < Ayarlar::EN_FAZLA; ++adim) {
        const double db = 20 * std::log10(ses_kazanci(adim + 1) / ses_kazanci(adim));
        EXPECT_GE(db, 2.0) << adim << " -> " << adim + 1;
        EXPECT_LE(db, 6.0) << adim << " -> " << adim + 1;
    }
    // Out of range is held to the range, never louder than full.
    EXPECT_EQ(ses_kazanci(Ayarlar::EN_FAZLA + 3), 1.0f);
    EXPECT_EQ(ses_kazanci(-2), 0.0f);
}

}  // namespace
