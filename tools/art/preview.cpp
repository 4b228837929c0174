// Paints frames of a movie or of its source into one PNG, exactly as the player would show them.
#include "base/ContentError.h"
#include "base/Files.h"
#include "platform/core/Run.h"
#include "platform/display/Bitmap.h"
#include "platform/io/Files.h"
#include "platform/movie/MovieClip.h"
#include "svgmovie/SvgMovie.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtMath>

#include <iostream>

namespace {

constexpr int kMostFramesUnasked = 12;
constexpr double kSheetWidth = 1920;
constexpr double kLargestScale = 1.5;
constexpr int kGap = 16;
constexpr Argb kSheetColor = 0xFF55606A;
/// Shows the clip's bounds, and suits white and dark art alike.
constexpr Argb kBoundsColor = 0xFF8C9AA6;

std::vector<int> chosenFrames(const QStringList& asked, int totalFrames) {
    std::vector<int> frames;
    for (const QString& word : asked) {
        // A word that is not a number becomes 0 and is refused here too.
        if (word.toInt() < 1 || word.toInt() > totalFrames)
            throw content::ContentError(QString("%1 is no frame from 1 to %2").arg(word).arg(totalFrames));
        frames.push_back(word.toInt());
    }
    const int count = asked.isEmpty() ? std::min(totalFrames, kMostFramesUnasked) : 0;
    // Spreads the frames evenly with both ends included: 100 frames shown as 12 give 1, 10, 19 and
    // so on up to 100. The max avoids a division by zero for a movie of one frame.
    for (int i = 0; i < count; ++i)
        frames.push_back(1 + i * (totalFrames - 1) / std::max(1, count - 1));
    return frames;
}

Ref<Bitmap> contactSheet(MovieClip& clip, const std::vector<int>& frames) {
    // Measured once, before the clip is moved to other frames, so that all cells show the same
    // region at the same size.
    const QRectF box = clip.bounds();
    const int count = int(frames.size());
    // Nearly square: 7 frames make 3 columns and 3 rows.
    const int columns = qCeil(std::sqrt(count)), rows = (count + columns - 1) / columns;
    // Four columns of a clip 400 wide get 1920 / 1600 = 1.2, while a clip 100 wide would get 4.8
    // and is held to 1.5. The gaps come on top of the sheet width.
    const double scale = std::min(kLargestScale, kSheetWidth / (columns * std::max(1.0, box.width())));
    const QSize cell = (box.size() * scale).toSize(), step = cell + QSize(kGap, kGap);

    auto sheet = make<Bitmap>(columns * step.width() + kGap, rows * step.height() + kGap, kSheetColor);
    for (int i = 0; i < count; ++i) {
        const QPoint corner(kGap + i % columns * step.width(), kGap + i / columns * step.height());
        clip.gotoAndStop(frames[i]);
        // A bitmap of its own cuts off what leaves the bounds, which would otherwise run into the
        // neighbouring cells.
        const auto picture = make<Bitmap>(cell.width(), cell.height(), kBoundsColor);
        // Moves the corner of the bounds to the origin first and scales afterwards, as the offset
        // is in the clip's units.
        picture->draw(clip, Matrix::translation(-box.x(), -box.y()).then(Matrix::scaling(scale, scale)));
        sheet->draw(*picture, Matrix::translation(corner.x(), corner.y()));
    }
    return sheet;
}

void preview(const QString& source, const QString& output, const QStringList& frames) {
    const auto clip = MovieClip::fromBytes(source.endsWith(".svg") ? svgmovie::compileFile(source)
                                                                   : content::readFile(source));
    if (!clip)
        throw content::ContentError(source + " is not a movie");
    if (!contactSheet(*clip, chosenFrames(frames, clip->totalFrames()))->savePng(output))
        throw content::ContentError("cannot write " + output);
}

} // namespace

int main(int argc, char** argv) try {
    // Has to come before the application object, which loads the platform plugin; with this one no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        std::cerr << "usage: qiko-preview SOURCE.svg|MOVIE.swf OUTPUT.png [FRAME...]\n";
        return 2;
    }
    const QTemporaryDir home;
    Files::setFolders(Files::foldersFor(QIKO_APP_DIR, home.path()));
    // Declared after the application and the home, so it runs before either is destroyed, and also
    // when preview() throws.
    const auto ending = qScopeGuard(Run::end);
    preview(arguments[1], arguments[2], arguments.mid(3));
    return 0;
} catch (const content::ContentError& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
