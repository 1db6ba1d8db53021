// The embedded picture of the load, its words drawn over it, and the JPEG
// decoder on damaged data.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include "LoadPicture.h"
#include "TestSupport.h"
#include "WordsTranslation.h"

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

// The drawing holds no words; DrawLoadWords writes each, in English and in a
// language of longer words alike, inside the place the drawing leaves for it
// (a word too wide is made smaller) and touches nothing else.
TEST(DrawLoadWords, WritesEachWordInsideItsPlaceOnly) {
    const QImage plain = LoadDiagramPicture();
    ASSERT_EQ(plain.size(), QSize(191, 190));
    const struct {
        const char* word;
        QRect place;  // in the drawing's pixels: the block's inside, beside the damper, under the
                      // arrow
    } places[] = {
        {"mass", QRect(80, 80, 64, 36)},
        {"damping", QRect(132, 144, 59, 18)},
        {"target", QRect(4, 172, 55, 18)},
    };
    const auto dark = [](const QImage& image, const QRect& r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) n += qGray(image.pixel(x, y)) < 100;
        return n;
    };
    for (const auto& p : places) EXPECT_EQ(dark(plain, p.place), 0) << p.word << " in the JPEG";

    const struct {
        const char* language;
        std::map<std::string, QString> words;
    } languages[] = {
        {"English", {}},
        {"longer words",
         {{"mass", "Massenk\u00f6rper"},
          {"damping", "D\u00e4mpfungsglied"},
          {"target", "Sollwertposition"}}},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.language);
        const WordsTranslation scope(language.words);
        QImage drawn = plain;
        {
            QPainter p(&drawn);
            DrawLoadWords(p);
        }
        for (const auto& p : places) EXPECT_GT(dark(drawn, p.place), 15) << p.word;
        // Smoothed lettering may tint a pixel next to its place, no further.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                bool inPlace = false;
                for (const auto& p : places)
                    inPlace = inPlace || p.place.adjusted(-1, -1, 1, 1).contains(x, y);
                if (!inPlace) {
                    ASSERT_EQ(drawn.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
                }
            }
    }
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
