#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

namespace {

class EmptyWindow : public QRasterWindow {
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), Qt::darkCyan); }
};

} // namespace

int main(int argc, char** argv) {
    // As the player does, so that the comparison is fair.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    const QGuiApplication application(argc, argv);
    EmptyWindow window;
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return QGuiApplication::exec();
}
