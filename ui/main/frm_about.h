#pragma once
// The about box: the program's name and subject, version, publisher, and a
// web and a mail link handed to the desktop.
#include <QWidget>

#include "model/vb_types.h"

class QLabel;

namespace tavrik::ui {

inline const QString kWebAddress = QStringLiteral("https://tavrik-ec.example.org");
inline const QString kMailAddress = QStringLiteral("support@tavrik-ec.example.org");

class FrmAbout : public QWidget {
    Q_OBJECT
public:
    // `titleColour` is the program's title colour (RGB, red in the low byte).
    explicit FrmAbout(Long titleColour, QWidget* parent = nullptr);

    // Hands the link of ab5 or ab6 to the desktop; a failure is reported.
    void OpenWebLink();
    void OpenMailLink();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void SetUnderline(QLabel* label, bool on);
    void OpenLink(const QUrl& url);

    QLabel* ab1_;
    QLabel* ab2_;
    QLabel* ab3_;
    QLabel* ab4_;
    QLabel* ab5_;
    QLabel* ab6_;
    QLabel* picture1_;
    QLabel* picture5_;
};

}  // namespace tavrik::ui
