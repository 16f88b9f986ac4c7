#pragma once
// CalculatorWindow: the frame every calculator window shares.
//
// A subclass adds only its own inputs, results and calculation
// (docs/window-pattern.md walks through a whole window):
//
//   namespace {
//   const std::vector<Placement> kControls = {
//       {"", Ctl::Caption, 300, 1020, 1560, 300, "Vcc ="},
//       {"txtVcc", Ctl::Edit, 1950, 1020, 1140, 300, "12", "Enter supply voltage"},
//       {"txtIcc", Ctl::Edit, 1950, 1425, 1140, 300, "0.5", "Enter supply current", {"txtVcc"}},
//       {"lblPdiss", Ctl::Result, 7920, 1020, 1500, 300, "", "", {}, Bold},
//       {"cmdCalculate", Ctl::Button, 1950, 2200, 2000, 420, "&Calculate  [F4]"},
//   };
//   }
//
//   frmThermal::frmThermal(QWidget* parent) : CalculatorWindow({.statusPanels = 3}, parent) {
//       setObjectName("frmThermal");                // its help topic comes from the topic table
//       const PlacedControls c = place(kControls);  // builds, names, whitening partners
//       txtVcc_ = c.get<QLineEdit>("txtVcc");
//       lblPdiss_ = c.get<QLabel>("lblPdiss");
//       connect(c.get<QPushButton>("cmdCalculate"), &QPushButton::clicked, this, [this] { calculate(); });
//   }
//
//   void frmThermal::calculate() {                  // F4 and the Calculate button
//       if (!CheckInput(txtVcc_->text(), txtVcc_, false)) return;
//       const ThermalResult r = CalcThermal({boxNumber(txtVcc_).value_or(0.0), ...});
//       lblPdiss_->setText(fittedNumber(lblPdiss_, r.pdissW, "  0.00"));  // result -> control, pattern, fitted
//       showVerdicts(r.verdicts);                   // lamps, banner and sounds, in order
//   }
//
// The list bar creates the window through its factory and shows it as a frameless
// maximised child of the main window; the load step (frame steps, loadWindow(),
// then the banner timer) runs once, when the window is first shown, or earlier
// through load(). Verdicts: a green lamp on panel 1 ("Normal") reveals the
// banner; any other lamp hides it; an empty verdict hides its panel. F8,
// cmdReturnMainMenu and "&Return to Main Menu" call ReturnToMainMenu(), which
// destroys the window, so the next opening starts from the defaults. Built alone
// (no main window, as in tests) the window shows its own menu bar, its own timer
// reveals the banner, and returning closes and deletes it.
#include "core/Verdict.h"
#include "core/ui/Placement.h"
#include "shell/StatusImages.h"

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QTimer;
class QAction;

namespace quobix::shell {

class StatusInfoBar;
class WebBanner;

// A control with this property set follows the client area's size (a body
// laid out by the window itself): it does not count towards the layout's
// extent, so it never makes the client scroll.
inline constexpr const char* kFillsClient = "fillsClient";

struct FrameOptions {
    // Every window of the program takes its topic from the topic table
    // (HelpTopics.h) by its class name; a window the table does not list
    // (a probe in tests) may name one here.
    int helpTopic = 0;
    int statusPanels = 2;     // panels of sbrInfo made by the load step (1 to 3)
    bool maximised = true;    // false: shown in the normal state at its own size
    // The File menu's exit item (menFileExitProgram); several windows say only "E&xit".
    const char* exitText = "E&xit Quobix";
};

class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorWindow(const FrameOptions& options = {}, QWidget* parent = nullptr);
    ~CalculatorWindow() override;

    // The area the window's own controls are placed on (twips from its top left).
    // It fills the room between the menu bar and the status bar and grows past it
    // to hold every shown control; the scroll area around it then scrolls.
    QWidget* client() const { return client_; }
    QScrollArea* clientScrollArea() const { return scroll_; }
    void setBackground(const QColor& colour);

    // Runs the load step once: frame steps, loadWindow(), then the banner timer.
    void load();

    int helpTopic() const { return helpTopic_; }
    // Sets the help topic and opens the help at it.
    void OpenHelpTopic(int topic);

    // Status panels, from 1. A lamp other than None shows the panel with its
    // picture; Grn reveals the banner, the other lamps hide it.
    void setStatusLamp(int panel, Lamp lamp, const QString& text);
    void setStatusText(int panel, const QString& text);   // shown, no picture, banner unchanged
    void emptyStatusPanel(int panel);                      // hidden, text and picture cleared
    // Applies a calculation's verdicts in order: each plays its sound, then
    // writes its panel (a later verdict on a panel replaces an earlier one)
    // or, for a box verdict, shows its message box.
    void showVerdicts(const Verdicts& verdicts);
    StatusInfoBar* statusBar() const { return sbrInfo_; }

    // The banner (picWeb with lblWeb inside).
    WebBanner* banner() const { return picWeb_; }
    void setBannerVisible(bool visible);
    bool isBannerShown() const;

    // Input boxes turn white again when edited; partners turn white with them.
    void watchInput(QLineEdit* box, std::initializer_list<QLineEdit*> partners = {});
    void watchInput(QLineEdit* box, const std::vector<QLineEdit*>& partners);

    // Builds a placement table on client() and watches every edit box of it
    // with the partners its row names.
    PlacedControls place(const std::vector<Placement>& table);

    // Menus. The bar reads File, the subclass menus, Options, Help.
    QMenuBar* menuBar() const { return menuBar_; }
    QMenu* menuFile() const { return menFile_; }
    QMenu* menuOptions() const { return mnuCustomize_; }
    QMenu* menuHelp() const { return menHelp_; }
    // A menu named "mnuCalculate..." holds calculation commands: each of its
    // items, like F4, first writes an open cell edit into its cell.
    QMenu* addMenu(const QString& objectName, const QString& title);
    // A help item above the About separator; opening it sets the topic the
    // topic table gives the item (the window's topic when the table names no
    // topic for it) as the window's help topic.
    QAction* addHelpItem(const QString& objectName, const QString& text);
    // Opens the topic the topic table gives this window's item (a command
    // outside the Help menu that opens a help page).
    void openItemTopic(const QString& item);

    bool opensMaximised() const { return maximised_; }

    // Commands of the frame.
    void ReturnToMainMenu();
    void ShowAboutBox();

protected:
    // The window's own part of the load step (defaults).
    virtual void loadWindow() {}
    // The calculation command (F4).
    virtual void calculate() {}
    // Keys of the window's own (such as F3); return true when handled. Called
    // before the frame's F1, F4 and F8.
    virtual bool windowKey(int key, Qt::KeyboardModifiers modifiers);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus(const QString& exitText);
    void placeFrameControls();
    QSize layoutExtent() const;
    void fitClientToLayout();
    void updateOwnMenuBar();
    bool handleFrameKey(int key, Qt::KeyboardModifiers modifiers);
    void commitOpenEdits();
    void webLinkClicked();

    int helpTopic_;
    int designedPanels_;
    bool maximised_;
    bool loaded_ = false;
    QMenuBar* menuBar_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* client_ = nullptr;
    StatusInfoBar* sbrInfo_ = nullptr;
    WebBanner* picWeb_ = nullptr;
    QPushButton* cmdReturnMainMenu_ = nullptr;
    QMenu* menFile_ = nullptr;
    QMenu* mnuCustomize_ = nullptr;
    QMenu* menHelp_ = nullptr;
    QAction* aboutSeparator_ = nullptr;
    QTimer* ownSpamTimer_ = nullptr;
};

}  // namespace quobix::shell
