#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

namespace vorn_common_qt_gui {

// Holds a dialog that a page owns and shows it without blocking. The page
// learns the outcome from the dialog's own finished/accepted signals. The
// holder never deletes the dialog: Qt's parent does, or the page.
class dialogPage_t : public QObject
{
    Q_OBJECT

public:
    explicit dialogPage_t(QDialog *dialog, QObject *parent = nullptr);
    ~dialogPage_t() override;

    QDialog *dialog() const;

public slots:
    // Shows the dialog (again) non-modally, raised and active.
    void show();
    void hide();

private:
    QPointer<QDialog> m_dialog;
};

} // namespace vorn_common_qt_gui
