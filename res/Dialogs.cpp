#include "res/Dialogs.h"

namespace res {

using namespace plat;

namespace {

struct PageSize {
    int id, cx, cy;
};

// Sizes of the page templates, in dialog units.
constexpr PageSize kPageSizes[] = {
    {IDD_DLG07, 809, 465},
};

const std::vector<DialogTemplate>& Placeholders() {
    static const std::vector<DialogTemplate> templates = [] {
        std::vector<DialogTemplate> v;
        for (const PageSize& s : kPageSizes)
            v.push_back(DialogTemplate{s.id, s.cx, s.cy, nullptr, {}, WS_CHILD | DS_CONTROL});
        return v;
    }();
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
