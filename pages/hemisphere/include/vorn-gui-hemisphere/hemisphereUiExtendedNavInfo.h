#ifndef VORN_GUI_HEMISPHERE_HEMISPHEREUIEXTENDEDNAVINFO_H
#define VORN_GUI_HEMISPHERE_HEMISPHEREUIEXTENDEDNAVINFO_H

#include <QWidget>

namespace vorn_common_qt {
class remoteBramlet_t;
}

namespace vorn_common_qt_gui {

// GPS time and week, whether the receiver has a valid position, the
// differential source, its datum and the correction station, the
// residuals' standard deviation and the velocity of a Hemisphere receiver.
// Every value is blanked 2 s after the last extended navigation or
// differential-type report; positions and correction status alone do not
// keep the page filled.
class Q_DECL_EXPORT hemisphereUiExtendedNavInfo_t : public QWidget {
    Q_OBJECT
public:
    explicit hemisphereUiExtendedNavInfo_t(vorn_common_qt::remoteBramlet_t* proxy);
    ~hemisphereUiExtendedNavInfo_t() override;

private slots:
    void updateDiffType();
    void clearDiffType();
    void updateExtendedNavInfo();
    void clearExtendedNavInfo();
    void updateNavValid();
    void updateStationId();
    void clear();

private:
    struct private_t;
    private_t* d;
};

// Fixed notation with four decimals and no minimum width.
QString fixed4String(double value);

} // namespace vorn_common_qt_gui

#endif
