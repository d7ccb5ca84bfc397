#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIRECEIVERINFORMATION_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIRECEIVERINFORMATION_H

#include <QWidget>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// Who a Hemisphere receiver is and which firmware it runs, with a light per
// kind of message arriving. Changes no setting; "Query" asks again for the
// boot loader version, model name and menu version. Values appear with the
// proxy's next update signals, not from its cache at construction.
class Q_DECL_EXPORT hemisphereUiReceiverInformation_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiReceiverInformation_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiReceiverInformation_t() override;

private slots:
    void query();
    void updateBootLoaderVersion();
    void updateReceiverInfo();
    void updateReceiverTypeInfo();
    void updateModelName();
    void updateMenuVersion();

private:
    struct private_t;
    private_t* d;
};

} // namespace vorn_common_qt_gui

#endif
