/*
 * Builds a frameless splash window of fixed size that holds two SVG pictures and six labels, each
 * at a fixed rectangle whose four numbers pass through twips() one by one. The constructor creates
 * every child through the two local helpers, so the window owns them all. It keeps only the
 * start-up label, which setStartupText and startupText then write and read. Any key press closes
 * the window, and since it deletes itself on close, a pointer held to it must not be used
 * afterwards.
 */
#include "shell/frmSplash.h"

#include "core/ui/SvgPicture.h"
#include "core/ui/Twips.h"
#include "shell/ProgramVersion.h"

#include <QLabel>

namespace quobix::shell {

namespace {

// Returns the label so a caller can keep it; alignment defaults to left and vertically centred.
QLabel* text(QWidget* parent, const char* name, const QString& caption, QRect twipRect, double points, bool bold,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(twips(twipRect.x()), twips(twipRect.y()), twips(twipRect.width()), twips(twipRect.height()));
    QFont f(QStringLiteral("Arial"));
    // The hint lets Qt pick a sans-serif family where Arial is not installed.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(align);
    return l;
}

void picture(QWidget* parent, const char* name, const QString& svgPath, QRect twipRect) {
    auto* pic = new SvgPicture(QString::fromLatin1(name), svgPath, parent);
    pic->setGeometry(twips(twipRect.x()), twips(twipRect.y()), twips(twipRect.width()), twips(twipRect.height()));
}

}  // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Strong focus lets the window receive key presses, which keyPressEvent turns into a close.
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(twips(7680), twips(4245));
    picture(this, "Image1", QStringLiteral(":/icons/quobix6.svg"), {360, 360, 960, 960});
    picture(this, "Image2", QStringLiteral(":/icons/world3.svg"), {6240, 2760, 960, 960});
    text(this, "Label6", QStringLiteral("Quobix"), {1560, 360, 5400, 840}, 32.25, true);
    text(this, "Label1", QStringLiteral("for RF, microwave, and wireless applications"), {1500, 1260, 6120, 360}, 12,
         true);
    text(this, "Label2", QStringLiteral("Tolvane RF Applications Group"), {1560, 1800, 4560, 300}, 9.75, false);
    text(this, "lblCompanyProduct", QStringLiteral("Everyday RF design questions, answered at the bench."),
         {1560, 2160, 5900, 300}, 9.75, false);
    auto* lblVersion = text(this, "lblVersion", QStringLiteral("Version"), {1560, 2760, 4200, 360}, 12, true);
    lblStartup_ = text(this, "lblStartup", QStringLiteral("[message]"), {1560, 3480, 4560, 300}, 9.75, false);

    // The load step.
    setAutoFillBackground(true);
    // The window colour is painted only because auto-fill was switched on just above.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(248, 248, 255));
    setPalette(p);
    // With version constants 6, 0 and 12 the label would read "Version 6.0.12".
    lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
}

void frmSplash::setStartupText(const QString& text) { lblStartup_->setText(text); }
QString frmSplash::startupText() const { return lblStartup_->text(); }

void frmSplash::keyPressEvent(QKeyEvent*) { close(); }

}  // namespace quobix::shell
