// A test program linking this runs on two screens of common sizes side by side, 1600 x 1000 and 1280 x 800, in place of
// the offscreen platform's single small one: a window that sizes or places itself by its screen meets the
// screens users have. Set before the test program's main creates the application; a platform the caller chose
// stays.
#include <QByteArray>
#include <QtGlobal>

namespace {

const bool kScreensSet = [] {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KX_TEST_DATA_DIR "/screens/common.json");
    return true;
}();

} // namespace
