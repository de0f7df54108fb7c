// A window whose native window the desktop destroys without a close request is closed as its close box
// closes it: its close handler runs and may keep it, as it may on a click on the close box.
#include "LostWindows.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QWidget>

#include <cstdint>

namespace {

class CountingWindow : public QWidget
{
public:
    int closes = 0;
    bool refuse = false;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        ++closes;
        refuse ? event->ignore() : event->accept();
    }
};

// The display's note that the native window is gone, as the desktop's connection delivers it.
void destroyNatively(const QWidget &window, std::uint8_t type = 17)
{
    struct
    {
        std::uint8_t responseType;
        std::uint8_t pad0;
        std::uint16_t sequence;
        std::uint32_t event;
        std::uint32_t window;
    } notify{type, 0, 1, std::uint32_t(window.internalWinId()), std::uint32_t(window.internalWinId())};
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &notify, &result);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20)
        QApplication::processEvents();
}

TEST(LostWindows, ADestroyedWindowIsClosedAsByItsCloseBox)
{
    LostWindows watcher;
    CountingWindow other, window;
    other.show();
    window.show();
    ASSERT_NE(window.internalWinId(), WId(0));

    // Another window's note, another kind of event and a hidden window change nothing.
    destroyNatively(window, 18);   // UnmapNotify
    EXPECT_EQ(window.closes, 0);
    other.hide();
    destroyNatively(other);
    EXPECT_EQ(other.closes, 0);

    // A close handler that refuses (a question answered "Abbrechen") keeps the window.
    window.refuse = true;
    destroyNatively(window);
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(window.isVisible());

    window.refuse = false;
    destroyNatively(window);
    EXPECT_EQ(window.closes, 2);
    // Closed as by the close box: hidden, so that the program's event loop ends with its last window.
    EXPECT_FALSE(window.isVisible());
}

} // namespace
