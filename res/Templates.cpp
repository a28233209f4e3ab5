/*
 * Gathers every dialog template into one list, built once on first use, and resolves a dialog id
 * by a linear search of that list. The named templates come first, then any placeholder pages.
 * FindDialogTemplate returns the first match, so an id listed twice resolves to the earlier entry.
 */
#include "res/Templates.h"

#include "res/Dialogs.h"
#include "res/dialogs/ChannelListDialogs.h"
#include "res/dialogs/ContactDialogs.h"
#include "res/dialogs/Dlg318.h"
#include "res/dialogs/Dlg319.h"
#include "res/dialogs/LinkDialogs.h"
#include "res/dialogs/LogKeyDialogs.h"
#include "res/dialogs/MainDialogs.h"
#include "res/dialogs/MessageDialogs.h"
#include "res/dialogs/SettingsDialogs.h"

namespace res {

const std::vector<const plat::DialogTemplate*>& AllDialogTemplates() {
    // The lambda fills a function-local static, so the list is assembled once, and each accessor
    // it calls builds its own static template before its address is taken.
    static const std::vector<const plat::DialogTemplate*> all = [] {
        std::vector<const plat::DialogTemplate*> v = {
            &MainFormTemplate(),       &AboutBoxTemplate(),      &SystemSettingsTemplate(),
            &MachineInfoTemplate(),    &SetComPortTemplate(),    &PasswordTemplate(),
            &DigitalChannelTemplate(), &AnalogChannelTemplate(), &CallLogTemplate(),
            &EncryptKeyTemplate(),     &RemoteControlTemplate(), &ButtonTemplate(),
            &ZonePageTemplate(),       &ChannelPickerTemplate(), &ScanListPageTemplate(),
            &RoamListPageTemplate(),   &ContactsTemplate(),      &RxGroupTemplate(),
            &SetRcvGroupTemplate(),    &ShortMessageTemplate(),
        };
        // Pages not built yet stand here with their empty templates until they get their own.
        for (const plat::DialogTemplate* t : PlaceholderPageTemplates())
            v.push_back(t);
        return v;
    }();
    return all;
}

// Linear search over the twenty named entries plus any placeholders; an unknown id gives null.
const plat::DialogTemplate* FindDialogTemplate(int id) {
    for (const plat::DialogTemplate* t : AllDialogTemplates()) {
        if (t->id == id)
            return t;
    }
    return nullptr;
}

} // namespace res
