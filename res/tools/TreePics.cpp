// Draws the sixteen navigation-tree pictures: 24 x 24, 32-bit BMP, mask colour RGB(0, 255, 255).
//
// The pictures are simple drawings; every pixel that is not part of the drawing holds the mask colour,
// which the tree's image list turns transparent. Usage: qv_treepics <output folder>.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Every picture is drawn and written at 24 x 24, so the drawing functions below place their shapes
// in coordinates from 0 to 24.
constexpr int kSize = 24;
// Pixels the drawing leaves uncovered get this colour, and Render moves any drawn pixel that lands
// on it to RGB(0, 250, 250), so nothing drawn turns transparent.
const QColor kMask(0, 255, 255);

// BMP header fields are little-endian, so the low byte goes first: 0x1234 is appended as 0x34,
// 0x12.
void Put16(std::vector<unsigned char>& out, unsigned v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}
// The low half goes first, so 54 is written as 36 00 00 00.
void Put32(std::vector<unsigned char>& out, unsigned v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A bottom-up BI_RGB bitmap of 32 bits per pixel; the fourth byte of each pixel is 0.
bool WriteBmp(const QImage& img, const std::string& path) {
    // The 54 header bytes are a 14-byte file header and a 40-byte info header; for 24 x 24,
    // pixelBytes is 24 * 24 * 4 = 2304 and the file is 2358 bytes.
    const unsigned w = static_cast<unsigned>(img.width());
    const unsigned h = static_cast<unsigned>(img.height());
    const unsigned pixelBytes = w * h * 4;
    std::vector<unsigned char> out;
    out.reserve(54 + pixelBytes);
    // File header: signature, total file size, a reserved zero, and the offset 54 where the pixels
    // begin.
    out.push_back('B');
    out.push_back('M');
    Put32(out, 54 + pixelBytes);
    Put32(out, 0);
    Put32(out, 54);
    // Info header: its own size 40, the width, and a positive height, which marks the rows as
    // stored bottom-up.
    Put32(out, 40);
    Put32(out, w);
    Put32(out, h);
    // One plane, 32 bits per pixel, compression 0 (BI_RGB), and the pixel data size.
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, pixelBytes);
    // Resolution of 2835 pixels per metre on both axes, then no palette colours and no important
    // colours.
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);
    // The bottom row of the QImage is written first to match the positive height; rows need no
    // padding because each pixel takes 4 bytes.
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        for (unsigned x = 0; x < w; ++x) {
            const QRgb p = img.pixel(static_cast<int>(x), y);
            out.push_back(static_cast<unsigned char>(qBlue(p)));
            out.push_back(static_cast<unsigned char>(qGreen(p)));
            out.push_back(static_cast<unsigned char>(qRed(p)));
            out.push_back(0);
        }
    }
    // A failed open, a short write or a failed close all make the function return false.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    return std::fclose(f) == 0 && ok;
}

// Anti-aliased edges would blend with the mask colour and leave a cyan fringe, so every pixel is
// snapped to either the mask or an opaque colour of the drawing.
QImage Render(const std::function<void(QPainter&)>& draw) {
    // The drawing goes onto a transparent ARGB image so that each pixel's alpha shows how much of
    // it the shapes covered.
    QImage art(kSize, kSize, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    {
        // The painter lives in its own block so it ends, and finishes painting, before the pixels
        // are read below.
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing, true);
        draw(p);
    }
    QImage img(kSize, kSize, QImage::Format_RGB32);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const QRgb a = art.pixel(x, y);
            // Pixels covered less than 110 of 255 become the mask; for example an edge pixel of
            // alpha 100 drops out.
            if (qAlpha(a) < 110) {
                img.setPixel(x, y, kMask.rgb());
            } else {
                // Un-premultiply against white so soft edges stay light, and never hit the mask colour.
                const int al = qAlpha(a);
                // Blends the colour with white by coverage: a channel of 40 at alpha 128 gives (40
                // * 128 + 255 * 127) / 255 = 147, while alpha 255 keeps 40.
                auto mix = [al](int c) { return (c * al + 255 * (255 - al)) / 255; };
                QColor c(mix(qRed(a)), mix(qGreen(a)), mix(qBlue(a)));
                if (c == kMask)
                    c = QColor(0, 250, 250);
                img.setPixel(x, y, c.rgb());
            }
        }
    }
    return img;
}

// Shared palette; kInk draws most outlines.
const QColor kInk(40, 60, 90);
const QColor kBlue(40, 110, 200);
const QColor kGreen(40, 150, 70);
const QColor kOrange(230, 130, 30);
const QColor kRed(200, 50, 50);
const QColor kGrey(120, 125, 135);
const QColor kYellow(240, 200, 40);

// Round caps and joins keep line ends and corners smooth at this small size.
QPen Pen(const QColor& c, double w) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Handheld radio: a grey body, an antenna above it, a light screen and two rows of three keypad
// dots.
void Radio(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(7, 7, 10, 15), 2, 2);
    p.setBrush(kInk);
    p.drawRect(QRectF(13, 1.5, 2, 6));
    p.setBrush(QColor(170, 220, 250));
    p.drawRect(QRectF(9, 9.5, 6, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawEllipse(QPointF(9.5 + c * 2.5, 16 + r * 2.6), 0.9, 0.9);
}

// The outline alternates between arcs of radius 10.5 (teeth) and 8 (gaps), each spanning 180 / 8 =
// 22.5 degrees, for 8 teeth.
void Gear(QPainter& p) {
    QPainterPath path;
    const QPointF c(12, 12);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        // For i = 0 the span runs from -11.25 to 11.25 degrees at radius 10.5, so the first tooth
        // faces right.
        const double a0 = (i - 0.5) * M_PI / teeth;
        const double a1 = (i + 0.5) * M_PI / teeth;
        const double r = (i % 2 == 0) ? 10.5 : 8;
        const QPointF p0 = c + QPointF(r * std::cos(a0), r * std::sin(a0));
        const QPointF p1 = c + QPointF(r * std::cos(a1), r * std::sin(a1));
        // The first point starts the path; every later one is joined by a line, which draws the
        // tooth flanks between radii.
        if (i == 0)
            path.moveTo(p0);
        else
            path.lineTo(p0);
        path.lineTo(p1);
    }
    path.closeSubpath();
    // The path's default odd-even fill makes this inner circle a hole in the gear.
    path.addEllipse(c, 3.5, 3.5);
    p.setPen(Pen(kInk, 1));
    p.setBrush(kGrey);
    p.drawPath(path);
}

// `at` is the figure's centre and `s` its scale: the head sits 5 * s above it and the shoulders
// reach 7 * s below; with s = 1.3 at (12, 13) the body ends at y = 22.1.
void Person(QPainter& p, QPointF at, double s, const QColor& c) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(c);
    p.drawEllipse(at + QPointF(0, -5 * s), 3.5 * s, 3.5 * s);
    QPainterPath body;
    body.moveTo(at + QPointF(-6.5 * s, 7 * s));
    body.cubicTo(at + QPointF(-6.5 * s, -1 * s), at + QPointF(6.5 * s, -1 * s), at + QPointF(6.5 * s, 7 * s));
    body.closeSubpath();
    p.drawPath(body);
}

void Contacts(QPainter& p) {
    Person(p, QPointF(12, 13), 1.3, kBlue);
}

// The figure at the back is drawn first, so the front one overlaps it.
void RxGroup(QPainter& p) {
    Person(p, QPointF(15.5, 12), 1.0, kGreen);
    Person(p, QPointF(8.5, 14), 1.1, kBlue);
}

// A mast with a cross bar and two signal arcs; arc angles are in sixteenths of a degree, so 30 *
// 16 starts at 30 degrees.
void Tower(QPainter& p, const QColor& c) {
    p.setPen(Pen(c, 1.8));
    p.drawLine(QPointF(12, 10), QPointF(7, 22));
    p.drawLine(QPointF(12, 10), QPointF(17, 22));
    p.drawLine(QPointF(9, 17), QPointF(15, 17));
    p.setBrush(c);
    p.drawEllipse(QPointF(12, 9), 1.6, 1.6);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(6, 3, 12, 12), 30 * 16, 120 * 16);
    p.drawArc(QRectF(2, -1, 20, 20), 35 * 16, 110 * 16);
}

// Blue tower with a small white box in the lower right corner.
void DigitalChannel(QPainter& p) {
    Tower(p, kBlue);
    p.setPen(Pen(kInk, 1.3));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(15.5, 15.5, 7, 7));
    p.drawLine(QPointF(17.5, 17.5), QPointF(17.5, 20.5));
    p.drawLine(QPointF(20.5, 17.5), QPointF(20.5, 20.5));
}

// Green tower with an orange wave in the lower right corner.
void AnalogChannel(QPainter& p) {
    Tower(p, kGreen);
    QPainterPath wave;
    wave.moveTo(14, 19);
    wave.cubicTo(16, 14, 17, 14, 18.5, 19);
    wave.cubicTo(20, 24, 21, 24, 23, 19);
    p.setPen(Pen(kOrange, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
}

// A 2 x 2 grid: i % 2 picks the column and i / 2 the row, so i = 3 gives the square at (12.5,
// 12.5).
void Zone(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    const QColor fills[4] = {kBlue, kGreen, kOrange, kYellow};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(fills[i]);
        p.drawRect(QRectF(2.5 + (i % 2) * 10, 2.5 + (i / 2) * 10, 9, 9));
    }
}

// simplified() merges the tail into the bubble, so one outline is drawn with no line across the
// join.
void Text(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(QColor(255, 255, 255));
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(2, 3, 20, 14), 3, 3);
    QPolygonF tail;
    tail << QPointF(6, 16) << QPointF(5, 22) << QPointF(11, 16);
    bubble.addPolygon(tail);
    p.drawPath(bubble.simplified());
    p.setPen(Pen(kBlue, 1.5));
    p.drawLine(QPointF(6, 7.5), QPointF(18, 7.5));
    p.drawLine(QPointF(6, 11.5), QPointF(15, 11.5));
}

void Handset(QPainter& p, const QColor& c) {
    QPainterPath h;
    h.moveTo(4, 6);
    h.cubicTo(4, 15, 9, 20, 18, 20);
    h.lineTo(20, 16.5);
    h.lineTo(16, 14);
    h.lineTo(14, 16);
    h.cubicTo(11, 15, 9, 13, 8, 10);
    h.lineTo(10, 8);
    h.lineTo(7.5, 4);
    h.closeSubpath();
    p.setPen(Pen(kInk, 1));
    p.setBrush(c);
    p.drawPath(h);
}

// A green handset with a clock face in the upper right corner.
void CallLogs(QPainter& p) {
    Handset(p, kGreen);
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(17, 7), 5, 5);
    p.drawLine(QPointF(17, 7), QPointF(17, 4));
    p.drawLine(QPointF(17, 7), QPointF(19, 8));
}

// The shackle is the upper half of a 10 x 12 ellipse (0 to 180 degrees) with short legs down into
// the body.
void Lock(QPainter& p, const QColor& body) {
    p.setPen(Pen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 2.5, 10, 12), 0, 180 * 16);
    p.drawLine(QPointF(7, 8.5), QPointF(7, 11));
    p.drawLine(QPointF(17, 8.5), QPointF(17, 11));
    p.setPen(Pen(kInk, 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(4.5, 11, 15, 11), 1.5, 1.5);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(12, 15.5), 1.5, 1.5);
    p.drawRect(QRectF(11.4, 16, 1.2, 3.5));
}

void Encrypt(QPainter& p) {
    Lock(p, kYellow);
}

// Grey list lines behind a magnifier, drawn last so it sits on top.
void ScanList(QPainter& p) {
    p.setPen(Pen(kGrey, 1.6));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(2.5, 4 + i * 4.5), QPointF(11, 4 + i * 4.5));
    p.setPen(Pen(kInk, 2.2));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QPointF(14, 11), 5.5, 5.5);
    p.setPen(Pen(kInk, 3));
    p.drawLine(QPointF(18, 15.5), QPointF(22, 20.5));
}

// Two half circles with arrowheads, blue and green, pointing in opposite directions.
void RoamList(QPainter& p) {
    p.setPen(Pen(kBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(3, 3, 18, 18), 30 * 16, 150 * 16);
    p.setPen(Pen(kGreen, 2));
    p.drawArc(QRectF(3, 3, 18, 18), 210 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF() << QPointF(1, 12) << QPointF(7, 12) << QPointF(4, 16.5));
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF() << QPointF(17, 12) << QPointF(23, 12) << QPointF(20, 7.5));
}

// A white "i" on a blue disc.
void MachineInfo(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(12, 12), 10.5, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(12, 6.5), 1.8, 1.8);
    p.drawRoundedRect(QRectF(10.3, 10, 3.4, 9), 1, 1);
}

void RemoteControl(QPainter& p) {
    p.setPen(Pen(kInk, 1.2));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(6, 9, 9, 14), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(10.5, 13), 1.8, 1.8);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(8.8, 18), 0.9, 0.9);
    p.drawEllipse(QPointF(12.2, 18), 0.9, 0.9);
    p.setPen(Pen(kOrange, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(12, 1, 10, 10), 0, 90 * 16);
    p.drawArc(QRectF(15, 4, 4, 4), 0, 90 * 16);
}

void BasicSetup(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    p.setBrush(kYellow);
    QPainterPath folder;
    folder.moveTo(2, 5);
    folder.lineTo(9, 5);
    folder.lineTo(11, 7.5);
    folder.lineTo(22, 7.5);
    folder.lineTo(22, 20);
    folder.lineTo(2, 20);
    folder.closeSubpath();
    p.drawPath(folder);
    p.setBrush(QColor(250, 225, 110));
    p.drawRect(QRectF(2, 10, 20, 10));
}

// A 3 x 3 keypad of 6-pixel keys at a 7-pixel step; the centre key is orange and the last key
// spans 16 to 22.
void Button(QPainter& p) {
    p.setPen(Pen(kInk, 1));
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            p.setBrush((r == 1 && c == 1) ? kOrange : QColor(225, 230, 240));
            p.drawRoundedRect(QRectF(2 + c * 7, 2 + r * 7, 6, 6), 1.2, 1.2);
        }
    }
}

// Pairs an output file name with its drawing function, which Render takes as a std::function.
struct Picture {
    const char* file;
    void (*draw)(QPainter&);
};

// File names as the tree looks them up; the root picture's folder is found case-insensitively.
const Picture kPictures[] = {
    {"00root.bmp", Radio},
    {"00SystemSetting.bmp", Gear},
    {"01Contacts.bmp", Contacts},
    {"02RxGroup.bmp", RxGroup},
    {"03DigCha.bmp", DigitalChannel},
    {"04AnaCha.bmp", AnalogChannel},
    {"05Zone.bmp", Zone},
    {"06Text.bmp", Text},
    {"07CallLogs.bmp", CallLogs},
    {"08Encrypt.bmp", Encrypt},
    {"09ScanList.bmp", ScanList},
    {"10RoamList.bmp", RoamList},
    {"11MachineInfo.bmp", MachineInfo},
    {"12RemoteControl.bmp", RemoteControl},
    {"13BasicSetup.bmp", BasicSetup},
    {"14Button.bmp", Button},
};

} // namespace

// Exits with 2 on a wrong argument count and with 1 at the first file it cannot write; pictures
// already written stay on disk.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::string dir = argv[1];
    // A slash is added so dir + pic.file forms a path; an empty argument writes into the current
    // directory.
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    for (const Picture& pic : kPictures) {
        const QImage img = Render(pic.draw);
        if (!WriteBmp(img, dir + pic.file)) {
            std::fprintf(stderr, "cannot write %s%s\n", dir.c_str(), pic.file);
            return 1;
        }
    }
    return 0;
}
