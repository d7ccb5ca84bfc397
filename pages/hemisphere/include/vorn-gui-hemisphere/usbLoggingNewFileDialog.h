#ifndef VORN_GUI_HEMISPHERE_USBLOGGINGNEWFILEDIALOG_H
#define VORN_GUI_HEMISPHERE_USBLOGGINGNEWFILEDIALOG_H

#include <QDialog>

#include <memory>
#include <string>

class Ui_usbLoggingNewFileDialog;

// How the receiver names a new log file on its USB drive: automatically
// (an empty name) or a typed 8.3 name that can travel in a receiver
// command. Accepted only through its "OK" button once the name passes.
class Q_DECL_EXPORT usbLoggingNewFileDialog_t : public QDialog {
    Q_OBJECT
public:
    explicit usbLoggingNewFileDialog_t(QWidget* parent);
    ~usbLoggingNewFileDialog_t() override;

    // Empty after an automatic choice.
    const std::string& fileName() const { return fileName_; }

private slots:
    void updateNameType();
    void validateInputs();

private:
    std::unique_ptr<Ui_usbLoggingNewFileDialog> form_;
    std::string fileName_;
};

// A short file name: 1 to 8 characters before the last full stop, 0 to 3
// after it, none of space and []<>:;",+=?/\ anywhere.
Q_DECL_EXPORT bool isValid83FileName(const std::string& name);

#endif
