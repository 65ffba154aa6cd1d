// The about box.
#include "main/frm_about.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "shared/ui_services.h"

namespace tavrik::ui {
namespace {

// Builds a style-sheet colour from a value with red in the low byte, each byte as two lower-case
// hex digits: 0x0080FF gives "color: #ff8000;".
QString ColourCss(Long c) {
    return QStringLiteral("color: #%1%2%3;")
        .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

}  // namespace

// The window deletes itself when closed, and mouse tracking lets mouseMoveEvent see moves made
// with no button pressed.
FrmAbout::FrmAbout(Long titleColour, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmabout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About ") + QStringLiteral("Tavrik EC "));
    setMouseTracking(true);

    const QString title = ColourCss(titleColour);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    ab1_ = label("ab1", QStringLiteral("Tavrik EC "));
    ab1_->setStyleSheet(title + QStringLiteral("font-size: 20pt; font-weight: bold;"));
    ab2_ = label("ab2", QStringLiteral("Crane supporting Structures according to Eurocode 1993-6"));
    ab3_ = label("ab3", QStringLiteral("Version %1").arg(QStringLiteral(TAVRIK_VERSION)));
    ab4_ = label("ab4", QStringLiteral("Published by the Tavrik EC developers. The program checks "
                                       "what it is given; the responsible engineer checks "
                                       "the input and the results."));
    ab4_->setWordWrap(true);
    ab5_ = label("ab5", kWebAddress);
    ab6_ = label("ab6", kMailAddress);
    // The two links take the title colour and a hand cursor; their hover underline and their click
    // are handled in eventFilter.
    for (QLabel* l : {ab5_, ab6_}) {
        l->setStyleSheet(title);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    // A click on the title, subject or version label closes the box, as does a click on the small
    // icon below.
    for (QLabel* l : {ab1_, ab2_, ab3_}) l->installEventFilter(this);

    const QIcon icon(QStringLiteral(":/images/tavrik.svg"));
    picture1_ = label("Picture1", QString());
    picture1_->setPixmap(icon.pixmap(64, 64));
    picture5_ = label("Picture5", QString());
    picture5_->setPixmap(icon.pixmap(32, 32));
    picture5_->installEventFilter(this);

    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setFrameShadow(QFrame::Sunken);

    auto* grid = new QGridLayout(this);
    // The large icon spans the three rows of title, subject and version; column 1 takes all spare
    // width.
    grid->addWidget(picture1_, 0, 0, 3, 1, Qt::AlignTop);
    grid->addWidget(ab1_, 0, 1);
    grid->addWidget(ab2_, 1, 1);
    grid->addWidget(ab3_, 2, 1);
    grid->addWidget(line1, 3, 0, 1, 2);
    grid->addWidget(ab4_, 4, 0, 1, 2);
    grid->addWidget(ab5_, 5, 0, 1, 2);
    grid->addWidget(ab6_, 6, 0, 1, 2);
    grid->addWidget(picture5_, 7, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    // With the width fixed, adjustSize gives the box the height the wrapped publisher text needs.
    setFixedWidth(460);
    adjustSize();

    // Centred on the primary screen's full geometry; with no screen the window keeps its default
    // position.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
    }
}

void FrmAbout::SetUnderline(QLabel* label, bool on) {
    QFont f = label->font();
    f.setUnderline(on);
    label->setFont(f);
}

// Only a failed hand-over to the desktop is reported; success gives no message.
void FrmAbout::OpenLink(const QUrl& url) {
    if (!Services().OpenUrl(url))
        Services().Message(this,
                           QStringLiteral(" There was an error when trying to open a default browser "),
                           MsgIcon::Exclamation);
}

void FrmAbout::OpenWebLink() { OpenLink(QUrl(kWebAddress)); }

void FrmAbout::OpenMailLink() { OpenLink(QUrl(QStringLiteral("mailto:") + kMailAddress)); }

bool FrmAbout::eventFilter(QObject* watched, QEvent* e) {
    // A link is underlined while the pointer is over it and opens on button release; that release
    // is consumed.
    if (watched == ab5_ || watched == ab6_) {
        auto* l = static_cast<QLabel*>(watched);
        if (e->type() == QEvent::Enter) SetUnderline(l, true);
        else if (e->type() == QEvent::Leave) SetUnderline(l, false);
        else if (e->type() == QEvent::MouseButtonRelease) {
            if (watched == ab5_) OpenWebLink();
            else OpenMailLink();
            return true;
        }
    } else if (watched == ab1_ || watched == ab2_ || watched == ab3_ || watched == picture5_) {
        // Releasing the button on the title, subject, version or small icon closes the box, and
        // the event is consumed.
        if (e->type() == QEvent::MouseButtonRelease) {
            close();
            return true;
        }
    }
    // Every other event goes on to the label as usual.
    return QWidget::eventFilter(watched, e);
}

// A move that the window itself receives clears both underlines; an Enter on a link sets its
// underline again.
void FrmAbout::mouseMoveEvent(QMouseEvent* e) {
    SetUnderline(ab5_, false);
    SetUnderline(ab6_, false);
    QWidget::mouseMoveEvent(e);
}

}  // namespace tavrik::ui
