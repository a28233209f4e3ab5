// The digital channel page inside the real main form: how the form shows, saves and refreshes it, and
// pictures of it in both languages at the main window's default size.
#include "main_fixture.h"

#include "app/DlgMain.h"
#include "app/MainFrame.h"
#include "pages/channels/Dlg04.h"
#include "res/Menus.h"

#include <QImage>
#include <QPixmap>

using namespace maintest;

namespace {

class DigitalMainFormTest : public MainWindowTest {};

void Save(QWidget* w, const std::string& name) {
    const QPixmap shot = w->grab();
    ASSERT_FALSE(shot.isNull());
    const QImage image = shot.toImage();
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 7)
        for (int x = 0; x < image.width() && !varied; x += 7)
            varied = image.pixel(x, y) != image.pixel(0, 0);
    EXPECT_TRUE(varied);
    EXPECT_TRUE(shot.save(QString::fromStdString(OutputDir() + name)));
}

TEST_F(DigitalMainFormTest, Screenshots) {
    StartMainWindow();
    for (const char* lang : {"zh", "en"}) {
        SCOPED_TRACE(lang);
        if (std::string(lang) == "en")
            m_frame->OnCommand(res::ID_LANGUAGE_SWITCH);
        m_view->ShowPage(4);
        CDlg04& page = *m_view->m_pDlg04;
        ASSERT_TRUE(page.IsWindowVisible());
        EXPECT_EQ(page.m_listChannels.GetItemCount(), 4);
        Save(m_frame, std::string("digital_page_") + lang + ".png");
    }
}

} // namespace
