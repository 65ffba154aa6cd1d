#pragma once
// The progress window of a calculation: the run's log and a bar. It is made
// on first use and fed whether or not it is shown; Close unloads it, so the
// next run starts with a fresh window.
#include <QWidget>
#include <functional>
#include <string>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace tavrik::ui {

class FrmProgress : public QWidget {
    Q_OBJECT
public:
    explicit FrmProgress(QWidget* parent = nullptr);

    // The log (line breaks CR LF or CR) and the bar's value, 0 to 100,
    // shown at once.
    void SetLog(const std::string& text, int percent);
    // Keeps the log and the value without showing them (Log() has them);
    // ShowLog shows what is kept. A run that reports at every crane position
    // keeps every report but shows only a few.
    void KeepLog(const std::string& text, int percent);
    void ShowLog();
    const std::string& Log() const { return log_; }
    // The bar's value as shown.
    int Percent() const;

    // Shows the window in front of the others; a window not shown before
    // opens centred over `over` (the main window).
    void OpenOver(const QWidget* over);

    // While a run works on the window, neither Close nor the window's close
    // box may take it away.
    void SetBusy(bool busy);
    bool Busy() const { return busy_; }

    // Told when the window was closed by the user (it deletes itself then).
    void SetClosedHandler(std::function<void()> f) { onClosed_ = std::move(f); }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    std::string log_;
    int percent_ = 0;
    bool busy_ = false;
    bool placed_ = false;
    QPlainTextEdit* txt_;
    QPushButton* cmdOK_;
    QProgressBar* bar_;
    std::function<void()> onClosed_;
};

}  // namespace tavrik::ui
