// Image lists of pictures with a mask colour: CImageList.

#include "platform/Files.h"
#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

namespace plat {
using namespace detail;

// ---- CImageList ---------------------------------------------------------------------------------

bool CImageList::Create(int cx, int cy, UINT, int initial, int) {
    m_cx = cx;
    m_cy = cy;
    m_images.clear();
    m_images.reserve(static_cast<size_t>(std::max(0, initial)));
    return cx > 0 && cy > 0;
}

int CImageList::Add(const QPixmap& picture, COLORREF mask) {
    if (picture.isNull())
        return -1;
    QPixmap pm = picture;
    const QColor key(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    pm.setMask(pm.createMaskFromColor(key, Qt::MaskInColor));
    if (pm.width() != m_cx || pm.height() != m_cy)
        pm = pm.copy(0, 0, m_cx, m_cy);
    m_images.push_back(pm);
    return static_cast<int>(m_images.size()) - 1;
}

int CImageList::AddBitmapFile(const std::string& path, COLORREF mask) {
    // The pictures lie beside the program and are read at start: a named pipe among them must not
    // hold the start up, so the bytes come through the regular-file reader and Qt decodes them.
    std::vector<std::uint8_t> bytes;
    if (ReadRegularFile(path, bytes) != ReadFileResult::Ok)
        return -1;
    QImage image;
    if (!image.loadFromData(bytes.data(), static_cast<qsizetype>(bytes.size())))
        return -1;
    return Add(QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32)), mask);
}

QPixmap CImageList::GetImage(int index) const {
    if (index < 0 || index >= static_cast<int>(m_images.size()))
        return {};
    return m_images[static_cast<size_t>(index)];
}

} // namespace plat
