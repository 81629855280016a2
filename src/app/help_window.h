#pragma once
// The manual in a window of the program's own, so that F1 shows it whatever
// browser the desktop has or lacks: the help page read by a QTextBrowser, a
// button that hands the page to the user's browser, and the page's path
// named in the window when the page is missing or no browser starts.

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace pv {

class FormKit;

class frmHelp : public QDialog {
    Q_OBJECT
public:
    // Texts and skin come from `kit` each time the window is shown. A window
    // of its own: no other is held above or below it, and an open manual
    // does not keep the program running.
    explicit frmHelp(const FormKit& kit);

    // Shows `page` (a local HTML file) and brings the window to the front;
    // the first time beside `beside` (the main window) where the screen has
    // room for it.
    void showPage(const QString& page, const QWidget* beside = nullptr);
    const QString& page() const { return m_page; }

    // "Open in Browser": the page in the user's browser, and this window
    // closes; where no browser starts, the window stays and names the file.
    void cmdBrowser_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void place(const QWidget* beside);
    void dress();
    void showContents();
    // The language's note `key`, then the page's path on a line of its own.
    QString note(const char* key, const char* english) const;

    const FormKit& m_kit;
    QString m_page;
    QTextBrowser* txtManual = nullptr;
    QLabel* lblNote = nullptr; // why the page is not in the browser, and where it is
    QPushButton* cmdBrowser = nullptr;
};

} // namespace pv
