// The embedded picture of the load and the JPEG decoder on damaged data.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "LoadPicture.h"
#include "TestSupport.h"

namespace fenwold {
namespace {

QByteArray Resource() {
    QFile file(":/LoadPicture.jpg");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DecodeJpeg, DecodesTheEmbeddedDrawingOfTheLoad) {
    const QImage image = LoadDiagramPicture();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(191, 190));
    // Mostly white paper with dark lines of the drawing on it.
    int white = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            white += grey > 240;
            dark += grey < 60;
        }
    EXPECT_GT(white, image.width() * image.height() / 2);
    EXPECT_GT(dark, 1000);
}

TEST(DecodeJpeg, DamagedDataGivesAnEmptyPicture) {
    const QByteArray good = Resource();
    ASSERT_GT(good.size(), 1000);
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 7919 + 13) % 251);
    QByteArray corruptHeader = good;
    for (int i = 2; i < 200; ++i) corruptHeader[i] = char(0xFF - i);
    const struct {
        const char* name;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},
        {"start marker only", good.left(2)},
        {"header only", good.left(300)},
        {"truncated half way", good.left(good.size() / 2)},
        {"truncated before the end marker", good.left(good.size() - 2)},
        {"garbage", garbage},
        {"start marker then garbage", good.left(2) + garbage},
        {"damaged header", corruptHeader},
    };
    for (const auto& c : cases) EXPECT_TRUE(DecodeJpeg(c.data).isNull()) << c.name;
    // The decoder is still usable after all those failures.
    EXPECT_FALSE(DecodeJpeg(good).isNull());
}

}  // namespace
}  // namespace fenwold
