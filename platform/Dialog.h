// CDialog: a page or a modal dialog built from a DialogTemplate.
//
// A page (Create) is a plain child QWidget of its parent, hidden until ShowWindow: not a QDialog,
// which would hide itself on Esc. A modal dialog (DoModal) is a QDialog run with exec(): its owner
// is blocked and timers keep firing inside it; it returns the value given to EndDialog (IDOK,
// IDCANCEL, ...). The close box of a modal dialog calls OnCancel.
//
// Creation order, as in the framework: the widget and every control of the template are built
// (controls carry their id as object name, "id N" as accessible description and their caption or
// their label's caption as accessible name), then DoDataExchange binds members, then OnInitDialog
// runs, then Create returns (so anything the caller sets after Create is not there yet during
// OnInitDialog).
//
// Key filter: Enter and Esc key presses are swallowed in the dialog and every control in it (no
// QLineEdit returnPressed, no default button, no Esc reject), unless SetKeyFilter(false) (the About
// box). The filter does not reach into other windows (message boxes, file dialogs, combo lists), nor
// into a control that wants every key (SetWantsAllKeys, the framework's DLGC_WANTALLKEYS). A tree view
// gets Enter (not Esc), which it reports to its owner as NM_RETURN.
//
// Tests install a modal responder so no test opens a nested event loop (SetModalResponder).
#pragma once

#include "platform/Controls.h"
#include "platform/DialogTemplate.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QFont;
class QWidget;

namespace plat {

class CDialog;

struct CDataExchange {
    CDialog* m_pDlgWnd = nullptr;
    bool m_bSaveAndValidate = false;
};

// Binds a member wrapper to control `id` of the dialog (the framework's DDX_Control). The member
// then stands for the control (GetDlgItem and GetFocus return it) and gets its hooks.
void DDX_Control(CDataExchange* pDX, int id, CWnd& member);

class CDialog : public CWnd {
public:
    CDialog() = default;
    // The template is kept by pointer: templates are static tables.
    explicit CDialog(const DialogTemplate& tpl, CWnd* parent = nullptr)
        : m_template(&tpl), m_parent(parent) {}
    ~CDialog() override;

    // Builds a modeless child page inside `parent` (hidden). False when there is no template or
    // the dialog exists already.
    bool Create(const DialogTemplate& tpl, CWnd* parent);
    bool Create(const DialogTemplate& tpl, QWidget* parent);
    bool Create(CWnd* parent) { return m_template ? Create(*m_template, parent) : false; }

    // Builds the dialog from the template given at construction and runs it modally. With a modal
    // responder installed, the responder answers instead (see SetModalResponder). Returns -1 when
    // there is no template.
    int DoModal();
    // Ends a modal dialog with `result` (returned by DoModal); hides a page.
    void EndDialog(int result);
    bool IsModal() const { return m_modal; }
    int GetModalResult() const { return m_result; }
    const DialogTemplate* GetTemplate() const { return m_template; }

    // A control that wants every key (the framework's DLGC_WANTALLKEYS, such as the grid's in-place
    // editor) gets Enter and Esc itself; the dialog's filter leaves them to it.
    static void SetWantsAllKeys(QWidget* control, bool wants = true);

    // Enter/Esc filter (on by default). Set before or after creation.
    void SetKeyFilter(bool swallowEnterAndEsc);
    bool GetKeyFilter() const { return m_keyFilter; }

    // ---- controls ---------------------------------------------------------------------------------
    // The wrapper of control `id` (the bound member when there is one), also of a control created at
    // run time as a child of the dialog (CEdit::Create); null when there is none, as the framework's
    // answer to a question the caller checks.
    CWnd* GetDlgItem(int id) const;
    // Typed access; for an id that does not exist or is of another kind, a detached wrapper whose
    // calls do nothing, and a layer warning (platform/LayerLog.h) that fails a test. The same warning
    // for the other calls below that name a control that is not there, and for DDX_Control and
    // SubclassDlgItem.
    CEdit& Edit(int id);
    CComboBox& Combo(int id);
    CButton& Button(int id);
    CStatic& Static(int id);
    CListCtrl& List(int id);
    CTreeCtrl& Tree(int id);
    CRichEditCtrl& RichEdit(int id);
    CProgressCtrl& Progress(int id);
    CSpinButtonCtrl& Spin(int id);

    void SetDlgItemText(int id, const std::string& ansi);
    std::string GetDlgItemText(int id) const;
    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id) const;
    void GotoDlgCtrl(CWnd* control) {
        if (control)
            control->SetFocus();
    }

    // Puts `replacement` in place of control `id` (a custom control's placeholder or any control):
    // same geometry, visibility, enabled state, id, accessible texts and z-order; the old widget is
    // deleted. The replacement becomes a child of the dialog. Returns false when there is no such id.
    bool ReplaceDlgItem(int id, QWidget* replacement);

    // ---- handlers ---------------------------------------------------------------------------------
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual bool OnInitDialog(); // returns true
    virtual void OnOK();         // EndDialog(IDOK)
    virtual void OnCancel();     // EndDialog(IDCANCEL); also the close box
    // BN_CLICKED from IDOK / IDCANCEL calls OnOK / OnCancel; derived handlers call this for ids they
    // do not handle.
    void OnCommand(int id, int code) override;

private:
    friend class DialogBuilder;
    friend class CWnd;
    friend void DDX_Control(CDataExchange*, int, CWnd&);
    bool Build(const DialogTemplate& tpl, QWidget* parentWidget, bool modal);
    CWnd* RunTimeItem(int id) const; // a child created at run time that carries `id`
    int TemplateId() const { return m_template ? m_template->id : 0; }
    CWnd* ItemOrWarn(int id) const;
    void ApplyKeyFilterToButtons();

    const DialogTemplate* m_template = nullptr;
    CWnd* m_parent = nullptr;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = 0;
    bool m_keyFilter = true;
    std::map<int, std::unique_ptr<CWnd>> m_controls; // the layer's own wrapper per id
    std::vector<std::unique_ptr<CWnd>> m_extra;      // wrappers of repeated ids (labels)
};

// ---- modal runner -------------------------------------------------------------------------------
// A responder replaces the real modal run: DoModal builds the dialog (a QDialog that is never
// shown), runs DoDataExchange and OnInitDialog, then calls the responder with the dialog. When the
// responder ended the dialog (EndDialog, e.g. by clicking its buttons or closing it), DoModal returns
// that result; otherwise it returns the responder's value. An empty responder restores real modal
// runs. Returns the previous responder.
using ModalResponder = std::function<int(CDialog& dlg)>;
ModalResponder SetModalResponder(ModalResponder responder);

// ---- dialog font ----------------------------------------------------------------------------------
// The templates place controls in dialog units of 6 x 13 pixels, the metrics of the font the dialogs
// were designed with; a wider desktop font overflows labels and check boxes. Every dialog and page built
// from a template therefore gets a font that fits: the font it would have, made smaller one pixel at a
// time until its average Latin letter is at most about 6 pixels wide and its line at most 13 pixels high
// (never below 8 pixels). A font that fits already is returned unchanged, so a page inside a form built
// from a template keeps the form's font.
QFont FontForDialogUnits(const QFont& font);
// Gives `window` (the root of a dialog or page) that font when its own does not fit. Children take it
// over; a child built afterwards measures itself with it.
void FitFontToDialogUnits(QWidget* window);

// ---- custom control classes ---------------------------------------------------------------------
// A factory for a template's custom class name: the layer calls it to build a ControlKind::Custom
// control with that className (the result becomes a child of `parent`). Without a factory the
// layer builds a plain placeholder QWidget that the owner can host into or replace.
using ControlFactory = std::function<QWidget*(QWidget* parent)>;
void RegisterControlClass(const char* className, ControlFactory factory);

} // namespace plat
