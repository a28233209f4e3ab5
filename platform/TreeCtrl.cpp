// Tree views: the layer's tree and its wrapper CTreeCtrl.

#include "platform/LayerPrivate.h"
#include "platform/QtText.h"

#include <QPointer>
#include <QTreeWidget>
#include <unordered_set>

#include <QTextBlock>
#include <QToolTip>

namespace plat {
namespace detail {

namespace {

// Hands out its items as HTREEITEM handles, which are the item pointers cast, and turns Qt input
// and selection signals into the framework's notifications to the parent.
class TreeWidget : public QTreeWidget {
public:
    TreeWidget(QWidget* parent, DWORD style);
    QTreeWidgetItem* Valid(HTREEITEM h) const;
    void RefreshIcons();
    void Forget(QTreeWidgetItem* item);

    // Holds every item created through InsertItem, at every depth. Valid and GetCount depend on
    // it, and Forget and DeleteAllItems remove entries before items are freed.
    std::unordered_set<QTreeWidgetItem*> items;
    CImageList* imageList = nullptr;
    // The selection last seen by OnSelectionChanged. A signal that names this same item again
    // sends nothing.
    QTreeWidgetItem* reportedSelection = nullptr;
    // A counter rather than a flag, so nested suppressions unwind correctly. While it is above
    // zero, selection changes update reportedSelection but send no TVN_SELCHANGED.
    int suppressSelChange = 0;
    // Holds TVC_BYMOUSE or TVC_BYKEYBOARD only while the base class handles a press or a key, and
    // is copied into NMTREEVIEW.action.
    UINT action = TVC_UNKNOWN;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    void OnSelectionChanged();
    // Set by a double click so that the release which follows it sends no NM_CLICK or NM_RCLICK.
    bool m_skipRelease = false;
    DWORD m_style = 0;
};

} // namespace

// ---- tree view ----------------------------------------------------------------------------------

namespace {
constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelImageRole = Qt::UserRole + 3;
} // namespace

TreeWidget::TreeWidget(QWidget* parent, DWORD style) : QTreeWidget(parent), m_style(style) {
    setColumnCount(1);
    setHeaderHidden(true);
    // Root decorations appear if either TVS_LINESATROOT or TVS_HASBUTTONS is set.
    setRootIsDecorated(style & (TVS_LINESATROOT | TVS_HASBUTTONS));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    LinksOf(this).wantsReturn = true;
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
}

// Accepts only pointers held in items. Stale handles, TVI_ROOT, TVI_FIRST and handles from another
// tree therefore yield null and are never dereferenced.
QTreeWidgetItem* TreeWidget::Valid(HTREEITEM h) const {
    auto* it = reinterpret_cast<QTreeWidgetItem*>(h);
    return (it && items.count(it)) ? it : nullptr;
}

// Recurses over the whole subtree, because deleting a QTreeWidgetItem also deletes its children.
// It also clears reportedSelection, so the next notification never names a freed item as itemOld.
void TreeWidget::Forget(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i)
        Forget(item->child(i));
    items.erase(item);
    if (reportedSelection == item)
        reportedSelection = nullptr;
}

// Rebuilds each item's icon from the image indices stored in its roles. Without an image list,
// every item gets an empty icon.
void TreeWidget::RefreshIcons() {
    for (QTreeWidgetItem* it : items) {
        const int image = it->data(0, kImageRole).toInt();
        const int sel = it->data(0, kSelImageRole).toInt();
        QIcon icon;
        if (imageList) {
            const QPixmap normal = imageList->GetImage(image);
            if (!normal.isNull())
                icon.addPixmap(normal, QIcon::Normal);
            const QPixmap selected = imageList->GetImage(sel);
            if (!selected.isNull())
                icon.addPixmap(selected, QIcon::Selected);
            setIconSize(QSize(imageList->GetImageSize().cx, imageList->GetImageSize().cy));
        }
        it->setIcon(0, icon);
    }
}

// For example, selecting A and then B sends itemOld A and itemNew B. Clearing the selection
// afterwards sends itemOld B with a null itemNew and an lParam of 0.
void TreeWidget::OnSelectionChanged() {
    const QList<QTreeWidgetItem*> sel = selectedItems();
    QTreeWidgetItem* now = sel.isEmpty() ? nullptr : sel.first();
    if (now == reportedSelection)
        return;
    QTreeWidgetItem* before = reportedSelection;
    reportedSelection = now;
    // reportedSelection is updated even while suppressed, so the next reported change names the
    // true previous item.
    if (suppressSelChange > 0)
        return;
    NMTREEVIEW nm;
    nm.action = action;
    nm.itemOld.hItem = reinterpret_cast<HTREEITEM>(before);
    nm.itemNew.hItem = reinterpret_cast<HTREEITEM>(now);
    if (before)
        nm.itemOld.lParam = static_cast<LPARAM>(before->data(0, kDataRole).toULongLong());
    if (now)
        nm.itemNew.lParam = static_cast<LPARAM>(now->data(0, kDataRole).toULongLong());
    SendNotifyToParent(this, TVN_SELCHANGED, &nm);
}

void TreeWidget::mousePressEvent(QMouseEvent* e) {
    // The selection signal fires synchronously inside the base handler, so the action must be set
    // around that call. Resetting it afterwards makes changes made from code report TVC_UNKNOWN.
    action = TVC_BYMOUSE;
    QTreeWidget::mousePressEvent(e);
    action = TVC_UNKNOWN;
}

void TreeWidget::mouseReleaseEvent(QMouseEvent* e) {
    // alive becomes null if the widget is destroyed during the base handler, and then no member is
    // touched.
    QPointer<TreeWidget> alive(this);
    QTreeWidget::mouseReleaseEvent(e);
    if (!alive)
        return;
    // Swallows exactly one release, the one after a double click.
    if (m_skipRelease) {
        m_skipRelease = false;
        return;
    }
    // Buttons other than left and right send nothing.
    const int code = e->button() == Qt::LeftButton    ? NM_CLICK
                     : e->button() == Qt::RightButton ? NM_RCLICK
                                                      : 0;
    if (code) {
        // The override, built from the event's screen position, lasts only for the send.
        CursorOverride cursor(e->globalPosition().toPoint());
        NMHDR hdr;
        SendNotifyToParent(this, code, &hdr);
    }
}

void TreeWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    QPointer<TreeWidget> alive(this);
    // Set before the button check, so the release after any double click, left or not, is skipped.
    m_skipRelease = true;
    if (e->button() != Qt::LeftButton) {
        QTreeWidget::mouseDoubleClickEvent(e);
        return;
    }
    // The handler reads the selected item: a double click on empty space acts on the selection.
    LRESULT r = 0;
    {
        CursorOverride cursor(e->globalPosition().toPoint());
        NMHDR hdr;
        r = SendNotifyToParent(this, NM_DBLCLK, &hdr);
    }
    // A non-zero handler result suppresses Qt's default double-click behaviour, which expands or
    // collapses the item here. The default is also skipped if the handler destroyed the widget.
    if (alive && r == 0)
        QTreeWidget::mouseDoubleClickEvent(e);
}

void TreeWidget::keyPressEvent(QKeyEvent* e) {
    // Enter is the tree's own (the dialog's filter leaves it to a tree): its owner hears of it and
    // reads the selection, as for a double click.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Accepting the event keeps Return from travelling on to the parent widget.
        e->accept();
        NMHDR hdr;
        SendNotifyToParent(this, NM_RETURN, &hdr);
        return;
    }
    action = TVC_BYKEYBOARD;
    QTreeWidget::keyPressEvent(e);
    action = TVC_UNKNOWN;
}

bool TreeWidget::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        // Returning true without TVS_INFOTIP swallows the tooltip event, so no tip ever shows.
        if (!(m_style & TVS_INFOTIP))
            return true;
        auto* help = static_cast<QHelpEvent*>(e);
        NMTVGETINFOTIP nm;
        // Over empty space the handler still gets a request, with a null hItem and an lParam of 0.
        QTreeWidgetItem* it = itemAt(help->pos());
        nm.hItem = reinterpret_cast<HTREEITEM>(it);
        if (it)
            nm.lParam = static_cast<LPARAM>(it->data(0, kDataRole).toULongLong());
        {
            CursorOverride cursor(help->globalPos());
            SendNotifyToParent(this, TVN_GETINFOTIP, &nm);
        }
        // An empty text also hides a tip that is already showing.
        if (nm.text.empty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), AnsiToQString(nm.text), viewport());
        return true;
    }
    return QTreeWidget::viewportEvent(e);
}

// Each CTreeCtrl method casts back with As<TreeWidget> and does nothing, or returns its failure
// value, when that yields null.
QWidget* CreateTreeWidget(QWidget* parent, DWORD style) {
    return new TreeWidget(parent, style);
}

} // namespace detail

using namespace detail;

// ---- CTreeCtrl ----------------------------------------------------------------------------------

CImageList* CTreeCtrl::SetImageList(CImageList* list, int) {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return nullptr;
    // Returns the previous list. The second parameter is ignored, and all item icons are rebuilt
    // against the new list.
    CImageList* old = t->imageList;
    t->imageList = list;
    t->RefreshIcons();
    return old;
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent,
                                HTREEITEM insertAfter) {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return nullptr;
    QTreeWidgetItem* p = nullptr;
    // A null parent or TVI_ROOT inserts at top level. Any other parent that Valid rejects creates
    // no item.
    if (parent && parent != TVI_ROOT) {
        p = t->Valid(parent);
        if (!p)
            return nullptr;
    }
    auto* it = new QTreeWidgetItem;
    it->setText(0, AnsiToQString(text));
    it->setData(0, kImageRole, image);
    it->setData(0, kSelImageRole, selectedImage);
    // Item data starts at 0 until SetItemData changes it.
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(0));
    const int count = p ? p->childCount() : t->topLevelItemCount();
    int index = count;
    // TVI_FIRST inserts at index 0, and a valid sibling under the same parent inserts right after
    // it. Anything else, such as TVI_LAST, null or an item under another parent, appends. For
    // example, with children [a, b, c] and insertAfter b, the index is 2.
    if (insertAfter == TVI_FIRST) {
        index = 0;
    } else if (QTreeWidgetItem* after = t->Valid(insertAfter); after && after->parent() == p) {
        index = (p ? p->indexOfChild(after) : t->indexOfTopLevelItem(after)) + 1;
    }
    // A selection change caused by the insertion updates reportedSelection without notifying the
    // parent.
    ++t->suppressSelChange;
    if (p)
        p->insertChild(index, it);
    else
        t->insertTopLevelItem(index, it);
    --t->suppressSelChange;
    t->items.insert(it);
    // Builds the icon as RefreshIcons does, but for this item only.
    if (t->imageList) {
        QIcon icon;
        const QPixmap normal = t->imageList->GetImage(image);
        if (!normal.isNull())
            icon.addPixmap(normal, QIcon::Normal);
        const QPixmap selected = t->imageList->GetImage(selectedImage);
        if (!selected.isNull())
            icon.addPixmap(selected, QIcon::Selected);
        it->setIcon(0, icon);
        t->setIconSize(QSize(t->imageList->GetImageSize().cx, t->imageList->GetImageSize().cy));
    }
    return reinterpret_cast<HTREEITEM>(it);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM insertAfter) {
    return InsertItem(text, 0, 0, parent, insertAfter);
}

bool CTreeCtrl::DeleteItem(HTREEITEM item) {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    // Forget must run before delete so that items never holds a freed pointer. Selection changes
    // caused by the removal are not reported.
    t->Forget(it);
    ++t->suppressSelChange;
    delete it;
    --t->suppressSelChange;
    return true;
}

bool CTreeCtrl::DeleteAllItems() {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return false;
    ++t->suppressSelChange;
    // items and reportedSelection are cleared together with the widget, so no handle from before
    // stays valid.
    t->items.clear();
    t->reportedSelection = nullptr;
    t->clear();
    --t->suppressSelChange;
    return true;
}

bool CTreeCtrl::Expand(HTREEITEM item, UINT code) {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    // Only the low two bits choose the action: 1 collapses, 2 expands and 3 toggles. A value of 0
    // fails, and higher flag bits are ignored.
    switch (code & 3) {
    case TVE_EXPAND:
        it->setExpanded(true);
        break;
    case TVE_COLLAPSE:
        it->setExpanded(false);
        break;
    case TVE_TOGGLE:
        it->setExpanded(!it->isExpanded());
        break;
    default:
        return false;
    }
    return true;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return nullptr;
    // Reads Qt's current selection directly, not reportedSelection.
    const QList<QTreeWidgetItem*> sel = t->selectedItems();
    return sel.isEmpty() ? nullptr : reinterpret_cast<HTREEITEM>(sel.first());
}

bool CTreeCtrl::SelectItem(HTREEITEM item) {
    auto* t = As<TreeWidget>(this);
    if (!t)
        return false;
    // Selection changes made here are not suppressed, so they send TVN_SELCHANGED with action
    // TVC_UNKNOWN.
    if (!item) {
        t->clearSelection();
        return true;
    }
    QTreeWidgetItem* it = t->Valid(item);
    if (!it)
        return false;
    t->setCurrentItem(it);
    it->setSelected(true);
    return true;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    // An unknown handle yields an empty string.
    return it ? QStringToAnsi(it->text(0)) : std::string();
}

bool CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text) {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    it->setText(0, AnsiToQString(text));
    return true;
}

bool CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data) {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    // Stored as qulonglong in kDataRole. Notifications read it back into lParam.
    it->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return true;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    return it ? static_cast<DWORD_PTR>(it->data(0, kDataRole).toULongLong()) : 0;
}

UINT CTreeCtrl::GetCount() const {
    auto* t = As<TreeWidget>(this);
    // Counts items at every depth, not just top-level ones.
    return t ? static_cast<UINT>(t->items.size()) : 0;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
    auto* t = As<TreeWidget>(this);
    // Null when the tree is empty.
    return t ? reinterpret_cast<HTREEITEM>(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    // Null when the item has no children.
    return it ? reinterpret_cast<HTREEITEM>(it->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return nullptr;
    QTreeWidgetItem* p = it->parent();
    const int i = p ? p->indexOfChild(it) : t->indexOfTopLevelItem(it);
    // For the last sibling, the index i + 1 is out of range and Qt returns null.
    return reinterpret_cast<HTREEITEM>(p ? p->child(i + 1) : t->topLevelItem(i + 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    // A top-level item has no parent, so the result is null.
    return it ? reinterpret_cast<HTREEITEM>(it->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::HitTest(CPoint clientPoint, UINT* flags) const {
    auto* t = As<TreeWidget>(this);
    if (flags)
        *flags = TVHT_NOWHERE;
    if (!t)
        return nullptr;
    // The client point is in widget coordinates and is mapped into the viewport. Points outside
    // the viewport, such as over the frame, hit no item.
    const QPoint vp = t->viewport()->mapFrom(t, QPoint(clientPoint.x, clientPoint.y));
    QTreeWidgetItem* it = t->viewport()->rect().contains(vp) ? t->itemAt(vp) : nullptr;
    // flags ends as either TVHT_NOWHERE or TVHT_ONITEM. Finer hit parts are never reported.
    if (it && flags)
        *flags = TVHT_ONITEM;
    return reinterpret_cast<HTREEITEM>(it);
}

bool CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const {
    auto* t = As<TreeWidget>(this);
    QTreeWidgetItem* it = t ? t->Valid(item) : nullptr;
    if (!it)
        return false;
    image = it->data(0, kImageRole).toInt();
    selectedImage = it->data(0, kSelImageRole).toInt();
    return true;
}

} // namespace plat
