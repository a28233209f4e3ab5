// The plain Qt Widgets window startup_bench compares the program with: a main window with a menu bar,
// a tree, a status bar and one Chinese and one English label, so it loads the same fonts as the
// program. It reports itself shown and painted through the program's own start-up hook.
#include "app/StartupReport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    startup_report::InstallIfAsked();

    QMainWindow window;
    window.setWindowTitle("Bare window");
    for (const char* title : {"File", "Edit", "Program", "Help"})
        window.menuBar()->addMenu(title)->addAction("Item");

    auto* central = new QWidget;
    auto* row = new QHBoxLayout(central);
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    auto* root = new QTreeWidgetItem(tree, QStringList{"Root"});
    for (int i = 1; i <= 15; ++i)
        new QTreeWidgetItem(root, QStringList{QString("Item %1").arg(i)});
    tree->expandAll();
    row->addWidget(tree, 1);
    auto* labels = new QVBoxLayout;
    labels->addWidget(new QLabel(QString::fromUtf8("中文标签")));
    labels->addWidget(new QLabel("English label"));
    labels->addStretch();
    row->addLayout(labels, 4);
    window.setCentralWidget(central);
    window.statusBar()->showMessage("Ready");

    window.resize(1500, 1000);
    window.show();
    return app.exec();
}
