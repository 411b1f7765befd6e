// Photo adjustment: brightness, contrast and gamma together over a camera-sized
// image, and the rendering of a picture with a quarter turn, as the picture
// control does on every settings change.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <cstring>

#include "common/printing/CmnPicture.h"

int main(int argc, char* argv[])
{
    // A GUI application is created because ApplyAdjustments renders into a pixmap, which needs
    // one.
    QGuiApplication app(argc, argv);
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    // The smoke run uses a 64 x 48 image and one round; the full run uses 4000 x 3000, twelve
    // million pixels, and five rounds.
    const int width = smoke ? 64 : 4000;
    const int height = smoke ? 48 : 3000;
    const int rounds = smoke ? 1 : 5;

    // Each channel wraps every 256 pixels, so the test image is a varied pattern rather than one
    // colour.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(x & 0xff, y & 0xff, (x + y) & 0xff);
    }

    QTextStream out(stdout);
    QElapsedTimer timer;
    qint64 checksum = 0;

    timer.start();
    for (int i = 0; i < rounds; ++i)
        checksum += qRed(CmnAdjustImage(image, 10 + i, 150, 80).pixel(width / 2, height / 2));
    // Nanoseconds over all rounds, converted to milliseconds and divided by the round count, give
    // the mean per call.
    const double adjustMs = double(timer.nsecsElapsed()) / 1e6 / rounds;

    CCmnPicture picture;
    picture.brightness = 10;
    picture.contrast = 150;
    picture.gamma = 80;
    picture.rotation = 1;
    timer.restart();
    for (int i = 0; i < rounds; ++i) {
        picture.ApplyAdjustments(image);
        checksum += picture.pixmap.width();
    }
    const double renderMs = double(timer.nsecsElapsed()) / 1e6 / rounds;

    out << "image " << width << " x " << height << " pixels\n";
    out << "CmnAdjustImage (brightness, contrast, gamma): " << adjustMs << " ms\n";
    out << "ApplyAdjustments (the same plus a quarter turn, to a pixmap): " << renderMs << " ms\n";
    out << "(checksum " << checksum << ")\n";
    return 0;
}
