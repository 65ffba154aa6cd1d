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

    // The log (line breaks CR LF or CR) and the bar's value, 0 to 100.
    void SetLog(const std::string& text, int percent);
    const std::string& Log() const { return log_; }
    int Percent() const;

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
    bool busy_ = false;
    QPlainTextEdit* txt_;
    QPushButton* cmdOK_;
    QProgressBar* bar_;
    std::function<void()> onClosed_;
};

}  // namespace tavrik::ui
