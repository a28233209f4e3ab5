// Pop-up menus: the item model of CMenu, the registry of menu resources, and the popup shown as a
// QMenu (or answered by a test's responder).

#include "platform/Menu.h"
#include "platform/CodePage.h"
#include "platform/QtText.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <map>

namespace plat {

namespace {

// The "no such item" answer: all bits set, which is -1 read as UINT; GetMenuItemID also gives it
// for a submenu.
constexpr UINT kNoItem = static_cast<UINT>(-1);
// The item bits a caller may set or change; MF_SEPARATOR and MF_POPUP describe the item's kind and
// are handled separately.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED;

// Registered menu resources by id, kept by pointer; as a function-local static the map is built on
// first use, so registration from any point of the program finds it.
std::map<int, const MenuTemplate*>& Resources() {
    static std::map<int, const MenuTemplate*> r;
    return r;
}

// The installed test responder; while it is empty, TrackPopupMenu shows a real QMenu.
PopupMenuResponder& Responder() {
    static PopupMenuResponder r;
    return r;
}

} // namespace

// A second template with the same id overwrites the first; only the address is stored, so the
// template must outlive every LoadMenu that finds it.
void RegisterMenuResource(const MenuTemplate& tpl) {
    Resources()[tpl.id] = &tpl;
}

const MenuTemplate* FindMenuResource(int id) {
    auto it = Resources().find(id);
    return it == Resources().end() ? nullptr : it->second;
}

// ---- items ----------------------------------------------------------------------------------------

struct CMenu::Item {
    UINT id = 0;
    std::string text; // ANSI
    UINT flags = 0;   // MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR | MF_POPUP
    // Set only for MF_POPUP items; since the item owns it, DestroyMenu or ModifyMenu destroys the
    // submenu along with any CMenu* that GetSubMenu returned for it.
    std::unique_ptr<CMenu> sub;
};

CMenu::CMenu() = default;
CMenu::~CMenu() = default;

// Appends rather than replaces, so it relies on LoadMenu refusing a menu that already exists.
// Texts are converted from UTF-8 to ANSI once here, and a null text (a separator) becomes "".
void CMenu::Fill(const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& t : items) {
        auto item = std::make_unique<Item>();
        item->id = t.id;
        item->text = t.text ? cp::Utf8ToAnsi(t.text) : std::string();
        item->flags = t.flags & (kStateBits | MF_SEPARATOR | MF_POPUP);
        // An item counts as a submenu when flagged MF_POPUP or when it lists child items even
        // without the flag; its CMenu is marked existing so GetMenuItemCount and AppendMenu work
        // on it directly.
        if ((t.flags & MF_POPUP) || !t.popup.empty()) {
            item->flags |= MF_POPUP;
            item->sub = std::make_unique<CMenu>();
            item->sub->m_exists = true;
            item->sub->Fill(t.popup);
        }
        m_items.push_back(std::move(item));
    }
}

// The numeric id is looked up as int; a missing resource logs a warning and leaves this menu
// unchanged.
bool CMenu::LoadMenu(UINT id) {
    const MenuTemplate* tpl = FindMenuResource(static_cast<int>(id));
    if (!tpl) {
        qWarning("no menu resource with id %u", id);
        return false;
    }
    return LoadMenu(*tpl);
}

// Refuses a menu that already holds items, so a second load never appends to the first.
bool CMenu::LoadMenu(const MenuTemplate& tpl) {
    if (m_exists)
        return false;
    m_exists = true;
    Fill(tpl.items);
    return true;
}

bool CMenu::CreatePopupMenu() {
    if (m_exists)
        return false;
    m_exists = true;
    return true;
}

// Clears the items and with them every submenu; after this, LoadMenu or CreatePopupMenu may be
// called again.
bool CMenu::DestroyMenu() {
    if (!m_exists)
        return false;
    m_items.clear();
    m_exists = false;
    return true;
}

// Null for out-of-range positions and for plain commands or separators, whose sub is empty.
CMenu* CMenu::GetSubMenu(int pos) const {
    if (pos < 0 || pos >= static_cast<int>(m_items.size()))
        return nullptr;
    return m_items[static_cast<size_t>(pos)]->sub.get();
}

int CMenu::GetMenuItemCount() const {
    return m_exists ? static_cast<int>(m_items.size()) : -1;
}

// Example: items [command 100, separator, submenu] give 100, 0 and kNoItem at positions 0, 1 and
// 2.
UINT CMenu::GetMenuItemID(int pos) const {
    if (pos < 0 || pos >= static_cast<int>(m_items.size()))
        return kNoItem;
    const Item& it = *m_items[static_cast<size_t>(pos)];
    if (it.flags & MF_POPUP)
        return kNoItem;
    return (it.flags & MF_SEPARATOR) ? 0 : it.id;
}

// By position, item is an index, and a negative index cast to UINT fails the range check. By
// command, separators and submenu headers never match, so they can be reached only by position.
// The search is depth first: each item's submenu is searched before the items after it, and the
// first match wins when an id appears twice.
const CMenu::Item* CMenu::Find(UINT item, UINT flags) const {
    if (flags & MF_BYPOSITION) {
        if (item >= m_items.size())
            return nullptr;
        return m_items[item].get();
    }
    // By command: this menu's items first at each level, then into the submenus, in order.
    for (const auto& it : m_items) {
        if (!(it->flags & (MF_POPUP | MF_SEPARATOR)) && it->id == item)
            return it.get();
        if (it->sub)
            if (const Item* found = it->sub->Find(item, flags))
                return found;
    }
    return nullptr;
}

CMenu::Item* CMenu::Find(UINT item, UINT flags) {
    // Shares the const lookup; the const_cast only removes the const added for that call on an
    // object that is not const.
    return const_cast<Item*>(static_cast<const CMenu*>(this)->Find(item, flags));
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
    // Returns the raw flags, so MF_POPUP and MF_SEPARATOR appear alongside the state bits.
    const Item* it = Find(item, flags);
    return it ? it->flags : kNoItem;
}

std::string CMenu::GetMenuString(UINT item, UINT flags) const {
    const Item* it = Find(item, flags);
    return it ? it->text : std::string();
}

// The lookup mode travels in nEnable. Example: an item with MF_GRAYED|MF_CHECKED (0x9) and nEnable
// = MF_DISABLED|MF_BYPOSITION (0x402) ends as 0xA and returns 0x1; MF_CHECKED and the item's kind
// stay untouched.
UINT CMenu::EnableMenuItem(UINT item, UINT nEnable) {
    Item* it = Find(item, nEnable);
    if (!it)
        return kNoItem;
    const UINT old = it->flags & (MF_GRAYED | MF_DISABLED);
    it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    return old;
}

// Only the MF_CHECKED bit of nCheck is stored; MF_BYPOSITION in it selects the lookup.
UINT CMenu::CheckMenuItem(UINT item, UINT nCheck) {
    Item* it = Find(item, nCheck);
    if (!it)
        return kNoItem;
    const UINT old = it->flags & MF_CHECKED;
    it->flags = (it->flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    return old;
}

// The item becomes a plain command or a separator: its submenu is destroyed and MF_POPUP is
// dropped, while its position in m_items stays the same.
bool CMenu::ModifyMenu(UINT item, UINT flags, UINT_PTR newId, const std::string& text) {
    Item* it = Find(item, flags);
    if (!it)
        return false;
    it->sub.reset();
    it->id = static_cast<UINT>(newId);
    it->flags = flags & (kStateBits | MF_SEPARATOR);
    it->text = (flags & MF_SEPARATOR) ? std::string() : text;
    return true;
}

// Only a menu that exists takes items, and submenus cannot be appended this way; a separator keeps
// no text.
bool CMenu::AppendMenu(UINT flags, UINT_PTR newId, const std::string& text) {
    if (!m_exists || (flags & MF_POPUP))
        return false;
    auto item = std::make_unique<Item>();
    item->id = static_cast<UINT>(newId);
    item->flags = flags & (kStateBits | MF_SEPARATOR);
    item->text = (flags & MF_SEPARATOR) ? std::string() : text;
    m_items.push_back(std::move(item));
    return true;
}

// ---- tracking -------------------------------------------------------------------------------------

namespace {

bool Enabled(UINT flags) {
    return !(flags & (MF_GRAYED | MF_DISABLED));
}

// Depth first; separators and submenu headers never match.
const PopupMenuItem* FindIn(const std::vector<PopupMenuItem>& items, UINT id) {
    for (const PopupMenuItem& it : items) {
        if (!it.separator && it.popup.empty() && it.id == id)
            return &it;
        if (const PopupMenuItem* found = FindIn(it.popup, id))
            return found;
    }
    return nullptr;
}

// Whether `id` is an item the user can reach: enabled, inside enabled submenus.
bool Choosable(const std::vector<PopupMenuItem>& items, UINT id) {
    // A command counts when any of its occurrences is enabled and every submenu above that
    // occurrence is enabled, so an enabled command inside a disabled submenu is not choosable.
    for (const PopupMenuItem& it : items) {
        if (it.separator)
            continue;
        if (!it.popup.empty()) {
            if (it.enabled && Choosable(it.popup, id))
                return true;
        } else if (it.id == id && it.enabled) {
            return true;
        }
    }
    return false;
}

// The popup as a QMenu; each command's action carries its id.
void BuildQMenu(QMenu* menu, const std::vector<PopupMenuItem>& items) {
    for (const PopupMenuItem& it : items) {
        if (it.separator) {
            menu->addSeparator();
            continue;
        }
        if (!it.popup.empty()) {
            // The submenu becomes a child of menu and is destroyed with it.
            QMenu* sub = menu->addMenu(AnsiToQString(it.text));
            sub->setEnabled(it.enabled);
            BuildQMenu(sub, it.popup);
            continue;
        }
        // Only checked items are made checkable, so an unchecked item shows no check box. The id
        // stored in the action's data is how TrackPopupMenu maps the chosen action back to a
        // command.
        QAction* a = menu->addAction(AnsiToQString(it.text));
        a->setData(it.id);
        a->setEnabled(it.enabled);
        a->setCheckable(it.checked);
        a->setChecked(it.checked);
    }
}

} // namespace

const PopupMenuItem* PopupMenuCall::Find(UINT id) const {
    return FindIn(items, id);
}

namespace {
// Copies the menu through its getters into plain values for the responder or the QMenu. A submenu
// item keeps id 0 and carries its children instead, and so does a separator. For a menu that does
// not exist the count is -1, so the loop does not run.
std::vector<PopupMenuItem> Snapshot(const CMenu& menu) {
    std::vector<PopupMenuItem> out;
    for (int pos = 0; pos < menu.GetMenuItemCount(); ++pos) {
        const UINT state = menu.GetMenuState(static_cast<UINT>(pos), MF_BYPOSITION);
        PopupMenuItem item;
        item.separator = state & MF_SEPARATOR;
        item.enabled = Enabled(state);
        item.grayed = state & MF_GRAYED;
        item.checked = state & MF_CHECKED;
        item.text = menu.GetMenuString(static_cast<UINT>(pos), MF_BYPOSITION);
        if (const CMenu* sub = menu.GetSubMenu(pos))
            item.popup = Snapshot(*sub);
        else if (!item.separator)
            item.id = menu.GetMenuItemID(pos);
        out.push_back(std::move(item));
    }
    return out;
}
} // namespace

int CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* owner) {
    // A menu that does not exist shows nothing and returns 0.
    if (!m_exists)
        return 0;
    PopupMenuCall call;
    call.items = Snapshot(*this);
    call.point = CPoint(x, y);
    call.flags = flags;
    call.owner = owner;
    // The QPointer turns null if the owner widget is deleted while exec runs its nested event
    // loop, so the widget is never used after that.
    QPointer<QWidget> ownerWidget(owner ? owner->widget() : nullptr);

    UINT chosen = 0;
    // The reference tests the std::function for emptiness; an installed responder answers without
    // any Qt menu being shown.
    if (const PopupMenuResponder& responder = Responder()) {
        chosen = responder(call);
    } else {
        QMenu menu(ownerWidget ? ownerWidget.data() : QApplication::activeWindow());
        BuildQMenu(&menu, call.items);
        // Separators and submenu actions carry no data, so only command actions yield an id.
        if (QAction* a = menu.exec(QPoint(x, y)); a && a->data().isValid())
            chosen = a->data().toUInt();
    }
    // This check applies to both sources, so a responder that names a disabled item, an item
    // inside a disabled submenu, or an id absent from the menu gets the same result as a
    // dismissal.
    if (chosen != 0 && !Choosable(call.items, chosen))
        chosen = 0;

    // With TPM_RETURNCMD nothing is posted, even when there is an owner.
    if (flags & TPM_RETURNCMD)
        return static_cast<int>(chosen);
    if (chosen != 0 && ownerWidget) {
        // The framework's menu loop posts the command to the owner: it arrives after the handler
        // that tracked the menu has returned. The owner is found again from its widget then, so a
        // wrapper destroyed meanwhile is never called.
        QMetaObject::invokeMethod(
            ownerWidget.data(),
            [w = ownerWidget, chosen] {
                // Qt drops a queued call whose context object has been deleted, and w is checked
                // again before FromHandle looks up the wrapper.
                if (CWnd* target = w ? CWnd::FromHandle(w) : nullptr)
                    target->OnCommand(static_cast<int>(chosen), BN_CLICKED);
            },
            Qt::QueuedConnection);
    }
    // Returned whenever no command id was asked for, whether or not a command was chosen and
    // posted.
    return 1;
}

PopupMenuResponder SetPopupMenuResponder(PopupMenuResponder responder) {
    // Moving the static out hands the caller the previous responder, so the caller can restore it
    // later.
    PopupMenuResponder old = std::move(Responder());
    Responder() = std::move(responder);
    return old;
}

} // namespace plat
