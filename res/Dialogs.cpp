#include "res/Dialogs.h"

namespace res {

using namespace plat;

namespace {

// Pages not built yet would stand here with empty templates of their size; every page has its own
// template now, so the list is empty.
const std::vector<DialogTemplate>& Placeholders() {
    static const std::vector<DialogTemplate> templates;
    return templates;
}

} // namespace

std::vector<const DialogTemplate*> PlaceholderPageTemplates() {
    std::vector<const DialogTemplate*> all;
    for (const DialogTemplate& t : Placeholders())
        all.push_back(&t);
    return all;
}

const DialogTemplate* PlaceholderPageTemplate(int id) {
    for (const DialogTemplate& t : Placeholders()) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

} // namespace res
