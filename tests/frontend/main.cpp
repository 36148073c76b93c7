#include <gmock/gmock.h>

#include "viewer/Viewer.h"

namespace {

// A warning from Qt or QML fails the test that caused it.
class WarningsFail : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_THAT(orvak::ViewerApp::TakeWarnings(), testing::IsEmpty());
    }
};

}  // namespace

int main(int argc, char** argv) {
    const orvak::ViewerApp app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new WarningsFail);
    return RUN_ALL_TESTS();
}
